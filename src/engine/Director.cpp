/*
 * Runs the frame loop's two halves, `advance` and `draw`, and keeps the global pointer through
 * which nodes find their director. Scenes that are replaced go to `removed_` and are destroyed at
 * the end of `advance`, so code still running inside them keeps its objects. Drawing collects the
 * scene's quads in the painter, whose answer about what changed decides how much is presented.
 */
#include "engine/Director.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/Assets.h"
#include "engine/Canvas.h"
#include "engine/EditBox.h"
#include "engine/FramePainter.h"
#include "engine/LayoutLibrary.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

namespace vesk {
namespace {

Director* current = nullptr;

Size designSizeFor(Size output) {
    constexpr float kShortest = 427, kTallest = 700;
    // An output of 1000 by 1500 gives 1.5 times the design width. Shapes beyond the two limits are
    // letterboxed by `Viewport`.
    const float height = std::round(kDesignWidth * output.height / std::max(output.width, 1.f));
    return {kDesignWidth, std::clamp(height, kShortest, kTallest)};
}

}  // namespace

Director& director() {
    if (!current) throw Error("no director is running");
    return *current;
}

Director::Director(const Setup& setup)
    : renderer_(setup.renderer),
      keyboard_(setup.keyboard),
      host_(setup.host),
      designSize_(designSizeFor(setup.renderer.outputSize())),
      assets_(std::make_unique<Assets>(setup.assetFolder, setup.renderer)),
      layouts_(std::make_unique<LayoutLibrary>(*assets_)),
      scheduler_(std::make_unique<Scheduler>()),
      touches_(std::make_unique<TouchDispatcher>()),
      effectsRandom_(std::make_unique<Random>()),
      painter_(std::make_unique<FramePainter>()) {
    makeCurrent();
}

Director::~Director() {
    shutDown();
    if (current == this) current = nullptr;
}

void Director::makeCurrent() {
    current = this;
}

void Director::shutDown() {
    // What the scenes and tasks call while they are destroyed must reach this director, even when
    // another one is current; that one is put back afterwards.
    Director* const before = std::exchange(current, this);
    scheduler_->clear();
    scene_.reset();
    nextScene_.reset();
    removed_.clear();
    current = before;
}

Vec2 Director::pointAtPixel(Vec2 pixel) const {
    return Viewport(designSize_, renderer_.outputSize()).toPoint(pixel);
}

void Director::replaceScene(std::unique_ptr<Node> scene) {
    // A scene still waiting was never entered, so it gets no `exit`. Passing null only drops the
    // waiting scene, and the running one stays.
    if (nextScene_) {
        nextScene_->markRemoved();
        removed_.push_back(std::move(nextScene_));
    }
    nextScene_ = std::move(scene);
}

void Director::changeScene() {
    // Touches are cancelled while the old scene is still in place. Moving `nextScene_` out before
    // `enter` lets the new scene ask for another replacement, which then waits for the next frame.
    touches_->cancel();
    if (scene_) {
        scene_->exit();
        scene_->markRemoved();
        removed_.push_back(std::move(scene_));
    }
    scene_ = std::move(nextScene_);
    scene_->enter();
    scene_->finishEntering();
    assets_->trimPictureCache();
}

void Director::advance(double seconds) {
    if (nextScene_) changeScene();
    scheduler_->advance(seconds);
    // Catches an edit box that was hidden or destroyed without giving up the focus. `focused_` may
    // be empty by then, so `textInputOn_` is what tells that the keyboard must be stopped.
    if (textInputOn_ && !(focused_ && focused_->isShown())) focus(nullptr);
    while (!removed_.empty()) std::exchange(removed_, {});
}

Damage Director::paint() {
    Canvas canvas(designSize_, renderer_.outputSize(), painter_->nextFrame());
    if (scene_) scene_->visit(canvas, {}, 1);
    return painter_->paint(renderer_, canvas.viewport().pixels);
}

void Director::draw() {
    // A frame like the last is not shown again: the window still shows it.
    if (const Damage drawn = paint(); drawn.everything || std::exchange(unshown_, false)) {
        // After `saveImage` the window is behind by changes that these boxes don't list, so the
        // whole frame is presented.
        renderer_.present();
    } else if (!drawn.boxes.empty()) {
        renderer_.presentChanged(drawn.boxes);
    }
}

void Director::forgetDrawnFrame() {
    painter_->forget();
}

void Director::saveImage(const std::string& path, float scale) {
    const Damage drawn = paint();
    // Painting here uses up the changes that the next `draw` would have found; the flag keeps them
    // from being lost to the window.
    unshown_ = unshown_ || drawn.everything || !drawn.boxes.empty();
    renderer_.saveImage(path, Viewport(designSize_, renderer_.outputSize()).pixels, scale);
}

EditBox* Director::focusedEditBox() const {
    return focused_.get();
}

void Director::focus(EditBox* box) {
    if (box && box == focused_.get()) return;
    // `focused_` is emptied first because `setFocused` fires an event whose callback may call
    // `focus` itself. For the same reason the new box is told last, once the focus and the
    // keyboard are set.
    if (EditBox* before = std::exchange(focused_, {}).get()) before->setFocused(false);
    if (std::exchange(textInputOn_, box != nullptr) && keyboard_) keyboard_->stopTextInput();
    if (!box) return;

    focused_ = *box;
    if (keyboard_) keyboard_->startTextInput(Viewport(designSize_, renderer_.outputSize()).toPixels(box->worldBox()));
    box->setFocused(true);
}

void Director::guard(const Callback& callback) {
    try {
        if (callback) callback();
    } catch (const std::exception& error) {
        report(error.what());
    }
}

void Director::report(const std::string& message) {
    if (onError) return onError(message);
    log::error("{}", message);
}

}  // namespace vesk

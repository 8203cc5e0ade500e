/*
 * Turns touches into a pressed look and button events, over three state sprites and an optional
 * caption. The touch handler feeds `pressAt`, `dragTo` and `release`, which update `pressed_`, let
 * `showState` bring sprites, scale and caption colour in line, and only then `fire` the event, so
 * that a callback meets the finished state. The size follows the normal picture until something
 * else sets it.
 */
#include "engine/Button.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace vesk {
namespace {

constexpr int kStateZ = -1, kCaptionZ = 1;
constexpr float kCaptionMargin = 4;

}  // namespace

Button::Button(std::string_view picture) {
    setAnchor(anchor::kCentre);
    for (auto& state : sprites_) {
        state = add<Sprite>();
        state->setZ(kStateZ);
    }
    setPicture(picture);
    showState();
    setTouchHandler({
        .priority = kMenuPriority,
        .began = [this](const Touch& touch) { return pressAt(touch.position); },
        .moved = [this](const Touch& touch) { dragTo(touch.position); },
        .ended = [this](const Touch& touch) { release(hits(touch.position) ? Event::UpInside : Event::UpOutside); },
        .cancelled = [this](const Touch&) { release(Event::Cancel); },
    });
}

Button& Button::setPicture(std::string_view name) {
    const std::string normal(withoutFileEnding(name));
    // "ui/ok.png" becomes "ui/ok"; where there is no picture "ui/ok_pressed", the pressed state
    // shows "ui/ok" too. An empty name is passed on without a search.
    const auto variant = [&normal](const char* ending) {
        return !normal.empty() && director().assets().hasPicture(normal + ending) ? normal + ending : normal;
    };
    return setPictures(normal, variant("_pressed"), variant("_disabled"));
}

Button& Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    sprite(State::Normal).setPicture(normal);
    sprite(State::Pressed).setPicture(pressed);
    sprite(State::Disabled).setPicture(disabled);
    if (followsPicture_) {
        // `resized` takes a new size as the caller's choice and clears the flag, so it is set
        // again here. Otherwise a later change of picture would keep this one's size.
        setSize(Sprite(normal).size());
        followsPicture_ = true;
    }
    return *this;
}

void Button::resized() {
    followsPicture_ = false;
    for (const auto& state : sprites_) state->setSize(size()).setPosition(size().centre());
    // A button 100 wide leaves its caption 92, with 4 free on each side.
    if (caption_) caption_->setLimit({size().width - 2 * kCaptionMargin, 0}).setPosition(size().centre());
}

Label& Button::caption() {
    if (!caption_ && !isRemoved()) {
        // Made on first use, so `resized` may already have run without it: limit and position are
        // set here as well, and `showState` adds the colour.
        caption_ = add<Label>("", 12);
        caption_->setAlign(Align::Centre).setLimit({size().width - 2 * kCaptionMargin, 0});
        caption_->setPosition(size().centre()).setZ(kCaptionZ);
        showState();
    }
    return *caption_;
}

Button& Button::setText(std::string text) {
    if (!isRemoved()) caption().setText(std::move(text));
    return *this;
}

std::string Button::text() const {
    return caption_ ? caption_->text() : "";
}

Button& Button::setCaptionColors(Color normal, Color disabled) {
    captionColor_ = normal;
    disabledCaptionColor_ = disabled;
    showState();
    return *this;
}

Button& Button::setPressedScale(float scale) {
    pressedScale_ = scale;
    return *this;
}

Button& Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling drops a press without an event. While the button stays disabled, `dragTo` and
    // `release` fire nothing for a touch that is still down.
    pressed_ &= enabled;
    showState();
    return *this;
}

Button& Button::on(Event event, Callback callback) {
    callbacks_[static_cast<int>(event)] = std::move(callback);
    return *this;
}

bool Button::hasListener() const {
    return std::ranges::any_of(callbacks_, [](const Callback& callback) { return callback != nullptr; });
}

bool Button::pressAt(Vec2 point) {
    if (!enabled_ || !hits(point)) return false;
    pressed_ = true;
    showState();
    fire(Event::Down);
    return true;
}

void Button::dragTo(Vec2 point) {
    // Acts only when the touch crosses the edge: moves that stay inside or stay outside change
    // nothing and fire nothing.
    if (!enabled_ || pressed_ == hits(point)) return;
    pressed_ = !pressed_;
    showState();
    fire(pressed_ ? Event::DragBack : Event::DragOff);
}

void Button::release(Event event) {
    pressed_ = false;
    showState();
    // A button that was disabled or hidden while held still loses its pressed look, but its
    // listeners hear nothing.
    if (enabled_ && isShown()) fire(event);
}

void Button::showState() {
    const State shown = !enabled_ ? State::Disabled : pressed_ ? State::Pressed : State::Normal;
    for (const State state : {State::Normal, State::Pressed, State::Disabled}) sprite(state).setVisible(state == shown);
    setDrawnScale(pressed_ ? pressedScale_ : 1);
    if (caption_) caption_->setColor(enabled_ ? captionColor_ : disabledCaptionColor_);
}

void Button::fire(Event event) {
    const Callback callback = callbacks_[static_cast<int>(event)];  // a copy: it may replace itself
    director().guard(callback);
}

}  // namespace vesk

/*
 * Holds the scene tree together: who owns whom, in what order children draw, when nodes enter and
 * leave, and where they lie on the screen. A child comes in through adopt, which catches it up
 * with its new parent by sending the events already due. On removal, exit runs while the node is
 * still attached, then the director's list takes over ownership and the life mark turns, which
 * silences bound callbacks. Actions and timers go to the scheduler with the node as their owner.
 * Drawing walks down from parent to child in visit, multiplying transforms and opacities.
 */
#include "engine/Node.h"

#include <algorithm>
#include <numbers>

#include "base/Error.h"
#include "engine/Action.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace vesk {
namespace {

// Takes a copy, because a listener may add another.
void notify(std::vector<Callback> listeners) {
    for (const Callback& listener : listeners) director().guard(listener);
}

}  // namespace

struct Node::Listeners {
    std::vector<Callback> enter, entered, exit;
};

void failOnDestroyedNode() {
    throw Error("a handle was used after its node was destroyed");
}

Size windowSize() {
    return director().designSize();
}

Node::Node() : life_(std::make_shared<Life>(Life::Alive)) {}

Node::~Node() {
    *life_ = Life::Destroyed;
}

// A removed parent passes its mark to the newcomer instead of starting it. The entered_ flag is
// read only after enter() has run, since a listener may have changed it meanwhile.
void Node::adopt(std::unique_ptr<Node> child) {
    Node& added = *child;
    insertByZ(std::move(child));
    if (isRemoved()) return added.markRemoved();
    if (running_) added.enter();
    if (entered_) added.finishEntering();
}

// Sends no events, which lets setZ reorder a running node without an exit and enter. The child
// goes after its equals: with z of 0, 0 and 5, a new 0 becomes third.
void Node::insertByZ(std::unique_ptr<Node> child) {
    child->parent_ = this;
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const auto& node) { return node->z_; });
    children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::takeFromParent() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::removeFromParent() {
    if (!parent_) return;
    exit();
    if (!parent_) return;  // an exit listener has removed it already
    // The director's list keeps the node in memory while callers further up, perhaps one of its
    // own listeners, still use it. The marks must be set before the scheduler is asked, because it
    // looks for tasks whose owner handle has gone empty.
    director().removed_.push_back(takeFromParent());
    markRemoved();
    director().scheduler().stopTasksOfRemovedNodes();
}

void Node::removeAllChildren() {
    for (Node* child : children()) child->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::moveToParent(Node& parent) {
    if (&parent == this || parent.isInside(*this)) throw Error("node \"{}\" cannot be moved into itself", name_);
    exit();
    // The life mark is left alone, so the node's tasks stay. Without a parent, perhaps because an
    // exit listener removed the node, there is no owning pointer to hand over and nothing moves.
    if (parent_) parent.adopt(takeFromParent());
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_) nodes.push_back(child.get());
    return nodes;
}

Node* Node::childByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

// Goes depth first, so a match deep under the first child wins over a direct child that comes
// second. The node itself is not tested.
Node* Node::findDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Node* found = child->findDescendant(name)) return found;
    }
    return nullptr;
}

bool Node::isInside(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isInside(ancestor));
}

Node& Node::setPosition(Vec2 position) {
    position_ = position;
    return *this;
}
Node& Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    return *this;
}
Node& Node::setScale(float x, float y) {
    scale_ = {x, y};
    return *this;
}
Node& Node::setRotation(float clockwiseDegrees) {
    rotation_ = clockwiseDegrees;
    return *this;
}
Node& Node::setVisible(bool visible) {
    visible_ = visible;
    return *this;
}
Node& Node::setOpacity(float opacity) {
    opacity_ = std::clamp(opacity, 0.f, 255.f);
    return *this;
}
Node& Node::setColor(Color color) {
    color_ = color;
    return *this;
}
Node& Node::setClips(bool clipsChildrenToBox) {
    clips_ = clipsChildrenToBox;
    return *this;
}
Node& Node::setTag(int tag) {
    tag_ = tag;
    return *this;
}
Node& Node::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Node& Node::setSize(Size size) {
    size_ = size;
    resized();
    return *this;
}

Node& Node::setZ(int z) {
    if (z == z_) return *this;
    z_ = z;
    // The parent is copied first because takeFromParent clears parent_. The node lands last among
    // those of its new z.
    if (Node* parent = parent_) parent->insertByZ(takeFromParent());
    return *this;
}

Transform Node::localTransform() const {
    Transform t{scale_.x, 0, 0, scale_.y, 0, 0};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians), sin = std::sin(radians);
        t = {cos * scale_.x, -sin * scale_.x, sin * scale_.y, cos * scale_.y, 0, 0};
    }
    // With no shift in t yet, this turns and scales the anchor's offset alone. For an unturned 100
    // by 40 box at scale 2, anchored at its centre on (200, 100), the offset is (100, 40) and the
    // origin lands at (100, 60).
    const Vec2 origin = position_ - t.apply({anchor_.x * size_.width, anchor_.y * size_.height});
    t.tx = origin.x;
    t.ty = origin.y;
    return t;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

// Each box is tested in its own coordinates, so turning and scaling are allowed for. Ancestors
// count only where they clip, and visibility is not looked at.
bool Node::hits(Vec2 world) const {
    for (const Node* node = this; node; node = node->parent_) {
        const Rect box{0, 0, node->size_.width, node->size_.height};
        if ((node == this || node->clips_) && !box.contains(node->toLocal(world))) return false;
    }
    return true;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

Node::Listeners& Node::listeners() {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return *listeners_;
}

void Node::onEnter(Callback listener) {
    listeners().enter.push_back(std::move(listener));
}
void Node::onEntered(Callback listener) {
    listeners().entered.push_back(std::move(listener));
}
void Node::onExit(Callback listener) {
    listeners().exit.push_back(std::move(listener));
}

// Listeners may add and remove nodes, so the three walks go over a copy of the children and check each one's state.
void Node::enter() {
    if (running_ || isRemoved()) return;
    // Set before the walk, so that a child added by a listener is entered through adopt. Children
    // hear enter before their parent does, but entered and exit after it.
    running_ = true;
    for (Node* child : children()) {
        if (running_) child->enter();
    }
    if (listeners_ && running_) notify(listeners_->enter);
}

void Node::finishEntering() {
    if (entered_ || !running_) return;
    entered_ = true;
    if (listeners_) notify(listeners_->entered);
    for (Node* child : children()) child->finishEntering();
}

void Node::exit() {
    if (!running_) return;
    // Cleared first, so a listener that removes the node again does not set off a second round of
    // exit events.
    running_ = entered_ = false;
    if (listeners_) notify(listeners_->exit);
    for (Node* child : children()) child->exit();
}

void Node::markRemoved() {
    *life_ = Life::Removed;
    for (const auto& child : children_) child->markRemoved();
}

TaskId Node::run(const Action& action) {
    auto step = [this, action, player = Action::Player(), elapsed = 0.0](double seconds, const bool& stopped) mutable {
        // Started on the first step, not in run(), so the action meets the node once it is
        // running.
        if (!player) player = action.start({*this, stopped});
        elapsed += seconds;
        // The last call gets the exact duration, whatever the frame times: with 0.8 of 1 second
        // gone, a frame of 0.5 passes on 1, not 1.3.
        const bool finished = elapsed >= action.duration() - kTimeTolerance;
        player(finished ? action.duration() : elapsed);
        return !finished;
    };
    return director().scheduler().add(this, Scheduler::Kind::Action, std::move(step),
                                      action.ends() ? Scheduler::Span::Ends : Scheduler::Span::Lasts);
}

TaskId Node::after(double seconds, Callback callback) {
    return director().scheduler().after(this, seconds, std::move(callback));
}

TaskId Node::every(double seconds, Callback callback) {
    return director().scheduler().every(this, seconds, std::move(callback));
}

TaskId Node::onUpdate(std::function<void(double)> callback) {
    auto step = [callback = std::move(callback)](double seconds, const bool&) {
        director().guard([&] { callback(seconds); });
        return true;
    };
    return director().scheduler().add(this, Scheduler::Kind::Timer, std::move(step));
}

void Node::stop(TaskId task) {
    director().scheduler().stop(task);
}
void Node::stopAllActions() {
    director().scheduler().stopActionsOf(*this);
}
bool Node::hasActions() const {
    return director().scheduler().hasActions(*this);
}

// The new handler brings its own priority and swallowing, so the two setters must be called after
// this. Without a handler they do nothing.
void Node::setTouchHandler(TouchHandler handler) {
    touchHandler_ = std::make_shared<TouchHandler>(std::move(handler));
}
void Node::removeTouchHandler() {
    touchHandler_.reset();
}

Node& Node::setTouchPriority(int priority) {
    if (touchHandler_) touchHandler_->priority = priority;
    return *this;
}

Node& Node::setSwallowsTouches(bool swallows) {
    if (touchHandler_) touchHandler_->swallows = swallows;
    return *this;
}

void Node::setControlsPriority(int priority) {
    // Plain layers keep their own priority, but the walk still goes down through them to the
    // controls inside.
    if (touchRole() != TouchRole::Layer) setTouchPriority(priority);
    for (const auto& child : children_) child->setControlsPriority(priority);
}

void Node::visit(Canvas& canvas, const Transform& parentToWorld, float parentOpacity) {
    if (!visible_ || opacity_ <= 0) return;
    const float opacity = parentOpacity * opacity_ / 255;
    Transform toWorld = parentToWorld * localTransform();
    if (drawnScale_ != 1) {
        // Shifting by half of what the scale takes off keeps the centre still: at 0.9, a 100 by 40
        // box moves by (5, 2), which brings its centre back to (50, 20).
        const Vec2 shift = size_.centre() * (1 - drawnScale_);
        toWorld = toWorld * Transform{drawnScale_, 0, 0, drawnScale_, shift.x, shift.y};
    }

    // The clip is a plain rectangle in world coordinates, so a turned node clips to the bounds
    // around it. It covers the node's own drawing too.
    if (clips_) canvas.pushClip(toWorld.bounds({0, 0, size_.width, size_.height}));
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas, toWorld, opacity);
    draw(canvas, toWorld, opacity);
    for (; child != children_.end(); ++child) (*child)->visit(canvas, toWorld, opacity);
    if (clips_) canvas.popClip();
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, windowSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    setColor(color).setSize(size);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toWorld, float opacity) {
    canvas.quad(nullptr, toWorld, {0, 0, size().width, size().height}, Canvas::kWhole, faded(color(), opacity));
}

}  // namespace vesk

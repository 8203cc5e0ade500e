// The scene graph. A node owns its children; anything else that remembers a node holds a Handle.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Handle.h"

namespace vesk {

class Action;
class Canvas;

using Callback = std::function<void()>;

// Names a running action or timer, for `Node::stop`.
enum class TaskId : std::uint64_t { None = 0 };

// The default touch priority of buttons, edit boxes and lists. Lower numbers go first; plain layers default to 0.
constexpr int kMenuPriority = -128;

// One touch, in world coordinates.
struct Touch {
    Vec2 position;
    Vec2 previous;
    Vec2 start;
    bool moved = false;  // some move arrived since it went down

    Vec2 delta() const { return position - previous; }
    Vec2 travel() const { return position - start; }
};

// Makes a node take touches anywhere on the screen while it is visible. Every callback is optional.
struct TouchHandler {
    int priority = 0;
    bool swallows = true;                     // hide a claimed touch from the handlers after this one
    std::function<bool(const Touch&)> began;  // true claims the touch; without it every touch is claimed
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

class Node {
public:
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. Children draw by ascending z, equal z in insertion order; negative z draws behind the node itself.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        T& added = *child;
        adopt(std::unique_ptr<Node>(child.release()));
        return added;
    }
    // The node leaves the scene at once, with its actions and timers, and is destroyed when the frame ends.
    void removeFromParent();
    void removeAllChildren();
    void removeChildByTag(int tag);
    // Hands the node to another parent. It gets exit and enter events, and keeps its actions.
    void moveToParent(Node& parent);

    Node* parent() const { return parent_; }
    std::vector<Node*> children() const;  // in drawing order; a copy, so that a loop may change the tree
    Node* childByTag(int tag) const;
    Node* findDescendant(std::string_view name) const;
    bool isInside(const Node& ancestor) const;

    // Geometry. `position` is where the anchor lies in the parent; a child's origin is its parent's bottom-left corner.
    Vec2 position() const { return position_; }
    Vec2 anchor() const { return anchor_; }
    Size size() const { return size_; }
    Vec2 scale() const { return scale_; }
    float rotation() const { return rotation_; }
    Node& setPosition(Vec2 position);
    Node& setPosition(float x, float y) { return setPosition({x, y}); }
    Node& setAnchor(Vec2 anchor);
    Node& setSize(Size size);
    Node& setScale(float scale) { return setScale(scale, scale); }
    Node& setScale(float x, float y);
    Node& setRotation(float clockwiseDegrees);

    Transform localTransform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    Rect boxInParent() const { return localTransform().bounds({0, 0, size_.width, size_.height}); }
    Rect worldBox() const { return worldTransform().bounds({0, 0, size_.width, size_.height}); }
    // True when the point is inside this node's box and no ancestor clips it away.
    bool hits(Vec2 world) const;

    // Appearance. Opacity, 0 to 255, passes on to the children; the colour tints this node alone.
    bool isVisible() const { return visible_; }
    bool isShown() const;  // visible, and so is every ancestor
    float opacity() const { return opacity_; }
    Color color() const { return color_; }
    int z() const { return z_; }
    bool clips() const { return clips_; }
    Node& setVisible(bool visible);
    Node& setOpacity(float opacity);
    Node& setColor(Color color);
    Node& setZ(int z);
    Node& setClips(bool clipsChildrenToBox);

    int tag() const { return tag_; }
    const std::string& name() const { return name_; }
    Node& setTag(int tag);
    Node& setName(std::string name);
    virtual std::string_view kind() const { return "node"; }

    // Events. Each call adds a listener. A node added to a running scene gets enter and entered at once.
    bool isRunning() const { return running_; }
    bool isRemoved() const { return *life_ != Life::Alive; }
    void onEnter(Callback listener);
    void onEntered(Callback listener);  // the enter transition has finished
    void onExit(Callback listener);

    // Actions and timers wait until the node is running, never fire inside these calls, and die with the node.
    TaskId run(const Action& action);
    TaskId after(double seconds, Callback callback);
    TaskId every(double seconds, Callback callback);
    TaskId onUpdate(std::function<void(double seconds)> callback);  // once a frame; the seconds follow the time scale
    void stop(TaskId task);
    void stopAllActions();  // timers and updates go on
    bool hasActions() const;

    // Wraps a callback so that it does nothing once this node is removed.
    template <class Function>
    auto bound(Function function) {
        return [life = life_, function = std::move(function)](auto&&... args) {
            if (*life == Life::Alive) function(std::forward<decltype(args)>(args)...);
        };
    }

    // Touch.
    void setTouchHandler(TouchHandler handler);
    void removeTouchHandler();
    bool hasTouchHandler() const { return touchHandler_ != nullptr; }
    int touchPriority() const { return touchHandler_ ? touchHandler_->priority : 0; }
    Node& setTouchPriority(int priority);
    Node& setSwallowsTouches(bool swallows);
    // Sets the priority of every button, edit box and list at or below this node.
    void setControlsPriority(int priority);

    std::shared_ptr<const Life> life() const { return life_; }

protected:
    enum class TouchRole { Layer, Control, List };

    virtual TouchRole touchRole() const { return TouchRole::Layer; }
    virtual void resized() {}
    // `toWorld` maps this node's own coordinates; `opacity` runs from 0 to 1 and includes the ancestors'.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWorld*/, float /*opacity*/) {}
    // An extra scale about the centre for drawing only, as a pressed button shrinks without moving its touch area.
    void setDrawnScale(float scale) { drawnScale_ = scale; }

private:
    friend class Director;
    friend class TouchDispatcher;
    struct Listeners;

    void adopt(std::unique_ptr<Node> child);
    void insertByZ(std::unique_ptr<Node> child);
    std::unique_ptr<Node> takeFromParent();
    Listeners& listeners();
    void enter();
    void finishEntering();
    void exit();
    void markRemoved();
    void visit(Canvas& canvas, const Transform& parentToWorld, float parentOpacity);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;  // kept in drawing order
    std::shared_ptr<Life> life_;
    std::unique_ptr<Listeners> listeners_;
    std::shared_ptr<TouchHandler> touchHandler_;
    std::string name_;
    Vec2 position_, anchor_, scale_{1, 1};
    Size size_;
    float rotation_ = 0, opacity_ = 255, drawnScale_ = 1;
    Color color_;
    int z_ = 0, tag_ = kNoTag;
    bool visible_ = true, clips_ = false, running_ = false, entered_ = false;
};

// A box of plain colour, the size of the window unless it is given one.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

    std::string_view kind() const override { return "layer"; }

private:
    void draw(Canvas& canvas, const Transform& toWorld, float opacity) override;
};

// The design size: 320 points wide, 427 to 700 high.
Size windowSize();

}  // namespace vesk

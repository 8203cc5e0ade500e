// Flies a node towards a point, faster at every step. It has no timer: its owner calls `update`.
#pragma once

#include <any>

#include "dormant/mVector.h"
#include "engine/Node.h"

namespace vesk::dormant {

class FlyThing {
public:
    // Arriving does not stop the flight: the call is repeated at every step until it pauses or marks the projectile.
    using ArriveCall = std::function<void(FlyThing&, const std::any& args)>;

    Node* getFlyThing() const { return flything_.get(); }
    void setFlyThing(Node& node) { flything_ = node; }
    void setSpeed(mVector speed) { speed_ = speed; }
    void setAddSpeed(double addSpeed) { addSpeed_ = addSpeed; }
    void setTargetPoint(Vec2 target) { target_ = target; }
    void setArgs(std::any args) { args_ = std::move(args); }
    void setArriveCall(ArriveCall call) { call_ = std::move(call); }
    void setPause(bool isStop) { isStop_ = isStop; }

    // The owner drops a marked projectile from its list.
    bool isRemove() const { return remove_; }
    void setIsRemove(bool remove) { remove_ = remove; }
    void removeNode() { flything_.remove(); }

    void update();

private:
    Handle<Node> flything_;
    mVector speed_;
    double addSpeed_ = 0;
    Vec2 target_;
    std::any args_;
    ArriveCall call_;
    bool remove_ = false, isStop_ = false;
};

}  // namespace vesk::dormant

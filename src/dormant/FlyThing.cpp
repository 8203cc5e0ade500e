/*
 * Each update lengthens the velocity without turning it, moves the node by it, and on arrival puts
 * the node exactly on the target and makes the call.
 */
#include "dormant/FlyThing.h"

#include "dormant/Animation.h"

namespace vesk::dormant {
namespace {

constexpr double kStepFactor = 1.5 * kBattleSpeed;

// Passing the target counts too, since one step may jump over it: at speed 4, 102 has reached 100.
bool hasReached(double speed, float place, float target) {
    return speed > 0 ? std::floor(place) >= std::floor(target) : std::floor(place) <= std::floor(target);
}

}  // namespace

void FlyThing::update() {
    if (isStop_ || !flything_) return;
    speed_.setLength(speed_.getLength() + addSpeed_);
    const Vec2 step{static_cast<float>(speed_.xValue * kStepFactor), static_cast<float>(speed_.yValue * kStepFactor)};
    const Vec2 place = flything_->position() + step;
    const bool arrived = hasReached(speed_.xValue, place.x, target_.x) && hasReached(speed_.yValue, place.y, target_.y);
    flything_->setPosition(arrived ? target_ : place);
    if (arrived && call_) call_(*this, args_);
}

}  // namespace vesk::dormant

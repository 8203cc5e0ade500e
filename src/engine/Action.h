// Actions: descriptions of a change over time, which any number of nodes can run.
//
//     toast.run(act::sequence({act::moveBy(0.5, {0, 30}).eased(Ease::BackOut), act::delay(2), act::remove()}));
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace vesk {

class Node;

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticOut,
    BounceOut,
    Step
};

float ease(Ease curve, float t);
std::optional<Ease> easeNamed(std::string_view name);  // "backOut"

class Action {
public:
    // One node's run of an action. `stopped` turns true when a step stops the run or removes the node.
    struct Run {
        Node& node;
        const bool& stopped;
    };
    // Called with the seconds since the start, the last time with exactly the duration.
    using Player = std::function<void(double elapsed)>;

    Action(double duration, std::function<Player(Run)> start);

    double duration() const { return duration_; }
    Player start(Run run) const { return start_(run); }
    // Whether one may wait for the action to end: not for a loop, nor for a notice that leaves by itself.
    bool ends() const { return duration_ < std::numeric_limits<double>::infinity() && !passing_; }

    Action eased(Ease curve) const;  // for a single change or a spawn of them, not for sequences
    // Marks a notice that stays a while and then leaves by itself, such as a toast, as nothing to wait for.
    Action passing() const;

private:
    double duration_;
    std::function<Player(Run)> start_;
    bool passing_ = false;
};

namespace act {

// Calls `apply` with t running from 0 to 1.
Action tween(double seconds, std::function<void(float t)> apply);

Action moveTo(double seconds, Vec2 position);
Action moveBy(double seconds, Vec2 offset);
Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action jumpBy(double seconds, Vec2 offset, float height, int jumps = 1);
Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, float scaleX, float scaleY);
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
Action fadeTo(double seconds, float opacity);
Action fadeIn(double seconds);  // from 0
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);

Action delay(double seconds);
Action call(std::function<void()> function);
Action show();
Action hide();
Action remove();

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> together);
Action repeat(Action action, int times);
Action forever(Action action);

}  // namespace act
}  // namespace vesk

/*
 * Builds actions and plays them over time. Starting an action on a node yields a player, which is
 * called with the elapsed seconds and sets the node accordingly. Single changes go through
 * `change`, which reads the node when the run starts and not when the action is described, so one
 * action can serve many nodes. Sequences and loops share `inTurn`, which starts a step only when
 * its turn comes, while a spawn starts its members together. These composites watch the run's
 * `stopped` flag, because a step may remove the node that later ones would touch.
 */
#include "engine/Action.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace vesk {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr double kForever = std::numeric_limits<double>::infinity();

// Dips below 0 before it rises: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.09. The
// changes must therefore cope with progress outside 0 to 1.
float backIn(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas of shrinking height.
float bounceOut(float t) {
    // `peak` places an arc's lowest point and `floor` is its height there. As 7.5625 is 2.75
    // squared, neighbouring arcs meet at 1: at t = 1 / 2.75 the first has reached 1, and the
    // second begins with 0.25 + 0.75.
    const auto arc = [t](float peak, float floor) { return 7.5625f * (t - peak / 2.75f) * (t - peak / 2.75f) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// An action that reads its node's starting value when it starts, and then applies the progress from 0 to 1.
template <class Prepare>
Action change(double seconds, Prepare prepare) {
    seconds = std::max(seconds, 0.0);
    return {seconds, [seconds, prepare](Action::Run run) -> Action::Player {
                return [seconds, apply = prepare(run.node)](double elapsed) mutable {
                    // Without a duration the progress is 1 at once, which also avoids dividing by
                    // zero. It is not clamped, so an ease can overshoot.
                    apply(seconds > 0 ? static_cast<float>(elapsed / seconds) : 1.f);
                };
            }};
}

Action atOnce(std::function<void(Node&)> effect) {
    // The effect runs at each call of the player. `inTurn` calls a player of zero duration once
    // and then drops it.
    return change(0, [effect = std::move(effect)](Node& node) { return [effect, &node](float) { effect(node); }; });
}

// Plays `count` steps one after another; the time that one leaves over goes to the next.
template <class StepAt>
Action::Player inTurn(Action::Run run, std::size_t count, StepAt stepAt) {
    return
        [run, count, stepAt, index = std::size_t{0}, begun = 0.0, player = Action::Player()](double elapsed) mutable {
            // One call may finish several steps: with steps of 0.1 and 0.2 seconds and 0.15
            // elapsed, the first gets 0.1 and the second starts and gets 0.05. The flag is tested
            // before each step, as the one before may have ended the run.
            while (index < count && !run.stopped) {
                const Action& step = stepAt(index);
                // Started only now, so that the step reads the node as the previous one left it.
                if (!player) player = step.start(run);
                // Subtracting summed durations rounds, and a step could look a hair too short at
                // the last call. The tolerance counts it as finished.
                const bool finished = elapsed - begun >= step.duration() - kTimeTolerance;
                // A finished step gets exactly its duration and so ends at progress 1. Because of
                // the tolerance `begun` can lie slightly ahead of `elapsed`, hence the 0.
                player(finished ? step.duration() : std::max(0.0, elapsed - begun));
                if (!finished) return;
                begun += step.duration();
                player = nullptr;
                ++index;
            }
        };
}

}  // namespace

float ease(Ease curve, float t) {
    // The ends are pinned because some formulas miss them: ExponentialIn would give 2^-10 at t =
    // 0, and Step reaches 1 only through the next line.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut: return std::sin(t * kPi / 2);
        case Ease::SineInOut: return (1 - std::cos(t * kPi)) / 2;
        case Ease::ExponentialIn: return std::exp2(10 * (t - 1));
        case Ease::ExponentialOut: return 1 - std::exp2(-10 * t);
        case Ease::BackIn: return backIn(t);
        case Ease::BackOut: return 1 - backIn(1 - t);
        case Ease::BackInOut: return t < 0.5f ? backIn(2 * t) / 2 : 1 - backIn(2 - 2 * t) / 2;
        // Swings around 1 with a period of 0.3 while dying down; at t = 0.15 it is 1 + 2^-1.5,
        // about 1.35.
        case Ease::ElasticOut: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
        case Ease::BounceOut: return bounceOut(t);
        case Ease::Step: return 0;
    }
    return t;
}

std::optional<Ease> easeNamed(std::string_view name) {
    // In the order of the enum.
    constexpr std::string_view kNames[] = {"linear",  "in",        "out",           "inOut",          "sineIn",
                                           "sineOut", "sineInOut", "exponentialIn", "exponentialOut", "backIn",
                                           "backOut", "backInOut", "elasticOut",    "bounceOut",      "step"};
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    // The index is the enum's value, so a new curve needs the same place in both lists: "backOut"
    // at 10 gives BackOut.
    return static_cast<Ease>(found - kNames);
}

Action::Action(double duration, std::function<Player(Run)> start) : duration_(duration), start_(std::move(start)) {}

Action Action::eased(Ease curve) const {
    if (duration_ <= 0) return *this;
    return {duration_, [inner = *this, curve](Run run) -> Player {
                return [player = inner.start(run), curve, duration = inner.duration()](double elapsed) {
                    // The ease bends the time and not the result: halfway through 2 seconds, Out
                    // gives 0.75 and the inner player gets 1.5. Such time may run backwards or
                    // past the end, which a sequence cannot follow, since it does not return to
                    // finished steps.
                    player(duration * ease(curve, static_cast<float>(elapsed / duration)));
                };
            }};
}

// The mark belongs to this copy alone. A sequence or spawn built from it starts unmarked, so mark
// the outermost action.
Action Action::passing() const {
    Action marked = *this;
    marked.passing_ = true;
    return marked;
}

namespace act {

Action tween(double seconds, std::function<void(float)> apply) {
    return change(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action moveTo(double seconds, Vec2 position) {
    return change(seconds, [position](Node& node) {
        return [&node, from = node.position(), position](float t) { node.setPosition(mix(from, position, t)); };
    });
}

Action moveBy(double seconds, Vec2 offset) {
    // A jump without height is a straight move.
    return jumpBy(seconds, offset, 0);
}

Action jumpBy(double seconds, Vec2 offset, float height, int jumps) {
    return change(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            const float phase = std::fmod(t * jumps, 1.f);
            // 4p(1 - p) is 1 in the middle of a jump: with two jumps, t = 0.25 gives phase 0.5 and
            // the full height. At t = 1 the phase wraps to 0, and the node lands on the offset.
            // The place is worked out from the start each time, so two moves running on one node
            // overwrite each other.
            node.setPosition(mix(from, from + offset, t) + Vec2{0, height * 4 * phase * (1 - phase)});
        };
    });
}

Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return change(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            const Vec2 middle = mix(control1, control2, t);
            // Mixing neighbouring points three times evaluates the cubic curve. The control points
            // are positions, not offsets from the start.
            node.setPosition(mix(mix(mix(from, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t));
        };
    });
}

Action scaleTo(double seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, float scaleX, float scaleY) {
    return change(seconds, [=](Node& node) {
        return
            [=, &node, from = node.scale()](float t) { node.setScale(mix(from.x, scaleX, t), mix(from.y, scaleY, t)); };
    });
}

Action rotateTo(double seconds, float degrees) {
    return change(seconds, [degrees](Node& node) {
        return [&node, from = node.rotation(), degrees](float t) { node.setRotation(mix(from, degrees, t)); };
    });
}

Action rotateBy(double seconds, float degrees) {
    return change(seconds, [degrees](Node& node) {
        return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(double seconds, float opacity) {
    return change(seconds, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float t) { node.setOpacity(mix(from, opacity, t)); };
    });
}

Action fadeIn(double seconds) {
    // Ends at 255, whatever opacity the node had before.
    return change(seconds, [](Node& node) { return [&node](float t) { node.setOpacity(255 * t); }; });
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return change(seconds, [color](Node& node) {
        return [&node, from = node.color(), color](float t) { node.setColor(mix(from, color, t)); };
    });
}

Action delay(double seconds) {
    return tween(seconds, [](float) {});
}
Action show() {
    return atOnce([](Node& node) { node.setVisible(true); });
}
Action hide() {
    return atOnce([](Node& node) { node.setVisible(false); });
}
Action remove() {
    // Removing the node also stops the run, so later steps of a sequence do not play.
    return atOnce([](Node& node) { node.removeFromParent(); });
}

Action call(std::function<void()> function) {
    return atOnce([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Action sequence(std::vector<Action> steps) {
    double total = 0;
    for (const Action& step : steps) total += step.duration();
    // The steps are shared and constant: runs need no copies, and the references handed to
    // `inTurn` stay valid as long as its player lives.
    return {total, [shared = std::make_shared<const std::vector<Action>>(std::move(steps))](Action::Run run) {
                return inTurn(run, shared->size(), [shared](std::size_t i) -> const Action& { return (*shared)[i]; });
            }};
}

Action spawn(std::vector<Action> together) {
    double longest = 0;
    for (const Action& action : together) longest = std::max(longest, action.duration());
    return {longest, [together = std::move(together), longest](Action::Run run) -> Action::Player {
                // The longest pass the time on as it is, so that an ease may overshoot; the others end by themselves.
                std::vector<Action::Player> players;
                for (const Action& action : together) {
                    // Exact comparison works, as `longest` is a copy of one of the durations. A
                    // shorter action is wrapped in a sequence, which drops it once finished; bare,
                    // a `call` next to a long move would run its function again at every frame.
                    const bool lastsThroughout = action.duration() == longest;
                    players.push_back((lastsThroughout ? action : sequence({action})).start(run));
                }
                return [players = std::move(players), run](double elapsed) {
                    for (const auto& player : players) {
                        if (!run.stopped) player(elapsed);
                    }
                };
            }};
}

Action repeat(Action action, int times) {
    // A count of zero or less gives an empty sequence, which does nothing.
    return sequence(std::vector<Action>(std::max(times, 0), action));
}

Action forever(Action action) {
    constexpr double kShortestRound = 1.0 / 60;
    // Rounds without duration would keep `inTurn` looping within a single call, so a short round
    // is stretched to a sixtieth of a second.
    if (action.duration() < kShortestRound) action = spawn({action, delay(kShortestRound)});
    // The infinite duration means that steps placed after this in a sequence never get their turn.
    return {kForever, [action = std::move(action)](Action::Run run) {
                return inTurn(run, std::numeric_limits<std::size_t>::max(),
                              [action](std::size_t) -> const Action& { return action; });
            }};
}

}  // namespace act
}  // namespace vesk

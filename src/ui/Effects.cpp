/*
 * Runs short-lived effects through the nodes' own actions, timers and children. The toast and the
 * delayed call are action sequences, and the touch blocker is a tagged child that one call adds
 * and another removes. Only the shake keeps state, in one record held by the client, so that a new
 * shake can first undo the one still running.
 */
#include "ui/Effects.h"

#include "base/Random.h"
#include "engine/Action.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

constexpr int kBlockerTag = 2000, kBlockerZ = 20000, kBlockerPriority = -2000;

// `end` empties the handle, so a second `end` does nothing, and neither does one whose node is
// already gone.
struct RunningShake {
    Handle<Node> target;
    Vec2 home;
    TaskId timer = TaskId::None;

    void end() {
        if (target) target->setPosition(home).stop(timer);
        target.reset();
    }
};

Vec2 jolt(int fromX, int toX, int fromY, int toY) {
    Random& random = director().effectsRandom();
    return {static_cast<float>(random.between(fromX, toX)), static_cast<float>(random.between(fromY, toY))};
}

}  // namespace

void autoDialogNode(Node& parent, std::unique_ptr<Node> node) {
    constexpr Vec2 kRise{0, 30};
    playSound(sound::kToast);
    node->setZ(kToastLayer).setTag(kToastLayer).setPosition(parent.toLocal(windowSize().centre()));
    // Rises until 0.5 s, rests until 2.0 s and rises again until 2.5 s; the sequence below fades
    // it from 2.2 s to 2.5 s and removes it at 2.6 s.
    node->run(act::sequence({act::moveBy(0.5, kRise).eased(Ease::BackOut), act::delay(1.5), act::moveBy(0.5, kRise)})
                  .passing());
    node->run(act::sequence({act::delay(2.2), act::fadeOut(0.3), act::delay(0.1), act::remove()}).passing());
    parent.addChild(std::move(node));
}

void createLayer(Node& parent) {
    parent.add()
        .setName("touchBlocker")
        .setTag(kBlockerTag)
        .setZ(kBlockerZ)
        .setTouchHandler({.priority = kBlockerPriority});
}

void clearLayer(Node& parent) {
    parent.removeChildByTag(kBlockerTag);
}

void Shake(Node& target, int strengthX, int strengthY, double time) {
    constexpr double kTimePerTick = 0.1, kTickSeconds = 0.05, kRoundingSlack = 1e-6;
    auto& shake = client().state<RunningShake>();
    shake.end();
    shake.target = target;
    // Read only after `end`: a node shaken again in mid-shake would otherwise take a jolted
    // position for its home.
    shake.home = target.position();
    target.setPosition(shake.home + jolt(-strengthX, strengthX, -strengthY, strengthY));

    // A `time` of 0.3 gives 3: the jolt above, two more at 0.05 s and 0.10 s, and the return at
    // 0.15 s. The slack keeps a quotient a hair above 3 from becoming 4.
    int ticksLeft = static_cast<int>(std::ceil(time / kTimePerTick - kRoundingSlack));
    shake.timer = target.every(time < kTimePerTick ? time : kTickSeconds, [=, &shake]() mutable {
        if (--ticksLeft <= 0) return shake.end();
        shake.target->setPosition(shake.home + jolt(0, strengthX, 0, strengthY));
    });
}

void delayDoAction(Node& node, Callback callback, double sixtieths) {
    node.run(act::sequence({act::delay(sixtieths / 60), act::call(std::move(callback))}));
}

std::string screenShot() {
    constexpr float kHalfSize = 0.5f;
    std::string path = client().settings.home + "/screenshot.JPG";
    director().saveImage(path, kHalfSize);
    return path;
}

}  // namespace vesk

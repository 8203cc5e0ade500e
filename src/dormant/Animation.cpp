/*
 * Turns an animation cell into a container node whose one child plays the effect. The cell's last
 * piece picks the way: a layout with its own timeline, or a sprite stepped through numbered
 * pictures. Either way the end call receives the container, and the Animation class keeps a handle
 * on what it passes to its caller.
 */
#include "dormant/Animation.h"

#include "base/Error.h"
#include "base/Text.h"
#include "data/Cells.h"
#include "engine/Action.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Layout.h"
#include "screens/battle/Skill.h"

namespace vesk::dormant {
namespace {

constexpr std::string_view kLayoutKind = "xml";
constexpr double kFrameSeconds = 0.03 / kBattleSpeed;

std::unique_ptr<Node> generateSheetAnimation(const FrameSheet& sheet, EffectEnded endCall) {
    const auto frame = [&sheet](int number) { return fmt::format("{}_{}.{}", sheet.path, number, sheet.suffix); };
    auto container = std::make_unique<Node>();
    Sprite& sprite = container->add<Sprite>(frame(1));

    std::vector<Action> steps;
    // No frame count is stored: the first number without a picture ends the sheet. Ten frames at
    // 0.03 s play for 0.3 s.
    for (int number = 1; director().assets().hasPicture(frame(number)); ++number) {
        // The picture's name is built now, since the sheet may be a temporary that is gone when
        // the action runs.
        steps.push_back(act::call([&sprite, picture = frame(number)] { sprite.setPicture(picture); }));
        steps.push_back(act::delay(kFrameSeconds));
    }
    if (endCall) steps.push_back(act::call([&effect = *container, endCall] { endCall(effect); }));
    sprite.run(act::sequence(std::move(steps)));
    return container;
}

}  // namespace

FrameSheet frameSheetOf(std::string_view name, std::string_view kind) {
    return {"battle/effect/" + std::string(name), kind == "pvr" ? "pvr.gz" : std::string(kind)};
}

std::unique_ptr<Node> generateLayoutAnimation(std::string_view file, EffectEnded endCall) {
    auto container = std::make_unique<Node>();
    Layout& layout = container->add<Layout>(file);
    if (endCall) layout.onTimelineEnd([&effect = *container, endCall](const std::string&) { endCall(effect); });
    return container;
}

std::unique_ptr<Node> generateAnimation(std::string_view cell, EffectEnded endCall) {
    const std::vector<std::string> pieces = split_string(cell, "*");
    // An empty list must leave before back() is called.
    if (pieces.empty() || cell == kNullCell) return nullptr;
    if (pieces.back() == kLayoutKind) return generateLayoutAnimation(battle::animationLayout(cell), std::move(endCall));
    return generateSheetAnimation(frameSheetOf(pieces.front(), pieces.back()), std::move(endCall));
}

std::unique_ptr<Node> Animation::generateAnimation(std::string_view cell, EffectEnded endCall) {
    // Without the qualifier the name would find this method, and it would call itself.
    std::unique_ptr<Node> effect = dormant::generateAnimation(cell, std::move(endCall));
    if (effect) effect_ = *effect;
    return effect;
}

}  // namespace vesk::dormant

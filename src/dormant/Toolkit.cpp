/*
 * Fits drawn layouts to the window, shows plain text popups, shakes nodes and dresses the sprites
 * of a button's states. The layout routines move and stretch nodes by a shared resolution offset,
 * in places capped by a maximum. The button routines mark what they hang with two child tags and
 * take away children with those tags before adding new ones, so that repeated calls do not pile
 * up. The small shake keeps a client-wide record of the node it is moving, through which a new
 * shake ends the old one.
 */
#include "dormant/Toolkit.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/Action.h"
#include "ui/Screen.h"

namespace vesk::dormant {
namespace {

using enum Button::State;

constexpr int kCaptionTag = 98, kAddedTag = 1001;
constexpr float kPressedScale = 0.9f;

void raise(Node* node, float points) {
    // Adds to the current position, so a second call moves the node again. Null, from a lookup
    // that found nothing, is skipped.
    if (node) node->setPosition(node->position() + Vec2{0, points});
}

float adjustment(float factor, float max) {
    // With an offset of 60, a factor of 1.5 and a max of 40 this gives 0.5 * 60 + 40 = 70. A
    // factor of 1 leaves just the capped offset.
    return (factor - 1) * ResolutionAdjustmentValue() + getXiamianResolutionAdjustmentValue(max);
}

void showNote(Popup& note, const std::string& text, std::initializer_list<std::string_view> closers) {
    note.setText("text", text);
    for (std::string_view closer : closers) note.button(closer).onTap([&note] { note.close(); });
}

// The shake in progress. `end` runs when the move has finished and also when another shake begins;
// the emptied handle turns a further call into nothing.
struct SmallShake {
    Handle<Node> node;
    Vec2 home;
    TaskId move = TaskId::None;

    void end() {
        if (node) node->setPosition(home).stop(move);
        node.reset();
    }
};

void undress(const Button& button, std::initializer_list<int> tags) {
    for (Button::State state : {Normal, Pressed, Disabled}) {
        for (int tag : tags) button.sprite(state).removeChildByTag(tag);
    }
}

void addPictures(Button& button, std::string_view picture, std::string_view pressed, bool noPress, Vec2 corner) {
    undress(button, {kCaptionTag, kAddedTag});
    button.setPressedScale(noPress ? 1 : kPressedScale);
    // An empty name still clears the button, because the old children are already gone here.
    if (picture.empty()) return;
    for (const auto& [state, name] : {std::pair{Normal, picture}, {Pressed, pressed.empty() ? picture : pressed}}) {
        Node& added = button.sprite(state).add<Sprite>(name).setTag(kAddedTag).setAnchor(corner);
        // `corner` serves both as the picture's anchor and as a fraction of the button's size: on
        // a button of 100 by 40, {0.5, 0.5} puts the picture's middle at (50, 20).
        added.setPosition(button.size().width * corner.x, button.size().height * corner.y);
    }
}

}  // namespace

void AutoAdaptation(Layout& layout, float bottomLimit, bool isnotshowhead) {
    constexpr float kHeadHeight = 107 * kArtScale;
    const float offset = ResolutionAdjustmentValue();
    // Counts only when the offset is negative. The top blocks then move by the head's height less
    // the shortfall.
    const float head = isnotshowhead && offset < 0 ? kHeadHeight : 0;
    log::info("{}", offset);
    raise(layout.find("shangmiande"), offset + head);
    raise(layout.find("shangmiannode"), offset + head);
    raise(layout.find("xiamiande"), -offset);
    raise(layout.find("xiamiannode"), -getXiamianResolutionAdjustmentValue(bottomLimit));
    for (const char* name : {"Pic_BoxHome_Left", "Pic_BoxHome_right"}) {
        Node* frame = layout.find(name);
        // The top and bottom blocks move apart by one offset each, so a frame takes both: an
        // offset of 30 without the head adds 60 to its height.
        if (frame) frame->setSize({frame->size().width, frame->size().height + 2 * offset + head});
    }
}

float getXiamianResolutionAdjustmentValue(float max) {
    // Only large offsets are capped: with a max of 100, 130 gives 100, while -20 stays -20.
    return std::min(max, ResolutionAdjustmentValue());
}

void upResolutionAdjustmentValue(Node& node, float factor, float max) {
    raise(&node, adjustment(factor, max));
}

void downResolutionAdjustmentValue(Node& node, float factor, float max) {
    raise(&node, -adjustment(factor, max));
}

std::optional<Vec2> Align(Node& layer, Size size, std::string_view mode, float scale) {
    if (mode != "top" && mode != "bottom") {
        log::warning("暂无此对齐方式，请检查");
        return std::nullopt;
    }
    const Size window = windowSize();
    const float y = mode == "top" ? window.height - size.height / 2 * scale : 0;
    // Halving turns the doubled points into design points. In a window of 800 by 480, a size of
    // 400 by 200 at scale 1 gives x = (800 - 200) / 2 = 300 and, at the top, y = 480 - 100 = 380.
    return layer.setPosition((window.width - size.width / 2 * scale) / 2, y).position();
}

std::unique_ptr<Node> readLayoutFile(std::string_view name) {
    return std::make_unique<Layout>(name);
}

// The order carries the meaning: "GlobalUI" at index 35 belongs to key part 36, and a name
// inserted before it would shift that. The names have static storage, so the span outlives the
// call.
std::span<const std::string_view> sceneTable() {
    // clang-format off
    static constexpr std::string_view kNames[] = {
        "LoginIndexScence", "mainMenuScene", "mapSelectScene", "mapDetailScene", "ShopScene",
        "FateScene", "HeroScene", "FamousSoldierScene", "EquipScene", "activitiesScene",
        "FriendScene", "EquipRefineScene", "EquipStrengthenScene", "FamousSoldierCampScene", "ConstellationScene",
        "SignReward", "LevelReward", "KaifuReward", "MailScene", "IncreaseScene",
        "AddRankScene", "MessageSend", "CampScene", "ResolveScene", "SellScene",
        "battleScene", "BagScene", "TreasuresStrengthenScene", "TreasuresRankScene", "GrabScene",
        "RingScene", "CeateNewRole", "CheckPlayer", "Chat", "PvpScene",
        "GlobalUI", "ProGlumnScene", "Global", "TowerScene"};
    // clang-format on
    return kNames;
}

void showDialog(Node& parent, const std::string& text) {
    constexpr int kAboveMenus = kMenuPriority - 999;
    showNote(parent.add<Popup>("dormant/dialog", kAboveMenus), text, {"back"});
}

void popup(Node& parent, const std::string& text) {
    showNote(parent.add<Popup>("dormant/popup", kMenuPriority), text, {"close", "buyagane"});
}

void ShakeSmall(Node& target, int strengthX, int strengthY, double seconds) {
    SmallShake& shake = client().state<SmallShake>();
    // Must come before the position is read: if the same node is still shaking, its home would
    // otherwise be taken from the middle of the jolt.
    shake.end();
    Random& random = director().effectsRandom();
    const Vec2 jolt{static_cast<float>(random.between(-strengthX, strengthX)),
                    static_cast<float>(random.between(-strengthY, strengthY))};
    // Braces evaluate from left to right, so the home position is read before the move starts.
    shake = {target, target.position(),
             target.run(act::sequence({act::moveBy(seconds, jolt), act::call([&shake] { shake.end(); })}))};
}

void shakeNode(Node& node, Vec2 touch) {
    constexpr float kPush = 50;
    constexpr double kPushSeconds = 0.05, kHoldSeconds = 0.1, kTickSeconds = 0.01;
    constexpr int kTrembles = 5;
    const Vec2 home = node.position(), away = home - touch;
    // The push is 50 points long however far the touch was: home (100, 100) touched at (97, 96)
    // gives (3, 4) with length 5, and so (130, 140). A touch exactly at home has no direction, and
    // the test avoids dividing by its zero length.
    const Vec2 pushed = away == Vec2{} ? home : home + away * (kPush / away.length());
    // The ticks go to absolute places around home, so the trembling adds no drift. One round is
    // four ticks or 0.04 seconds, and five rounds take 0.2.
    const auto tick = [&](float sideways) { return act::moveTo(kTickSeconds, home + Vec2{sideways, 0}); };
    node.run(
        act::sequence({act::moveTo(kPushSeconds, pushed), act::delay(kHoldSeconds), act::moveTo(kPushSeconds, home),
                       act::repeat(act::sequence({tick(1), tick(0), tick(-1), tick(0)}), kTrembles)}));
}

std::string loadFile() {
    return readFile(client().settings.home + "/test.txt").value_or("");
}

std::unique_ptr<Node> getSmallFriendHeadIcon() {
    auto icon = std::make_unique<Node>();
    icon->add<Sprite>("icon_role_02");
    return icon;
}

void createStrokeLabel(const Label& label, int tag) {
    if (label.parent()) label.parent()->removeChildByTag(tag);
}

void setbtnScale(Button& button, const std::string& caption, const std::string& disabledCaption) {
    constexpr float kCaptionSize = 30 * kArtScale;
    // Only captions go; pictures hung under the other tag stay.
    undress(button, {kCaptionTag});
    button.setPressedScale(kPressedScale);
    if (caption.empty()) return;
    for (Button::State state : {Normal, Pressed, Disabled}) {
        const std::string& text = state == Disabled && !disabledCaption.empty() ? disabledCaption : caption;
        button.sprite(state).add<Label>(text, kCaptionSize).setTag(kCaptionTag).setPosition(button.size().centre());
    }
}

void setbtnScalePic(Button& button, std::string_view normal, std::string_view pressed, std::string_view disabled) {
    undress(button, {kCaptionTag});
    if (normal.empty()) return;
    undress(button, {kAddedTag});
    // Without a pressed picture the normal one serves all three states, even if a disabled one is
    // named. With just a normal and a pressed picture, the disabled state shows the pressed one.
    if (pressed.empty()) pressed = disabled = normal;
    button.setPictures(normal, pressed, disabled.empty() ? pressed : disabled).setPressedScale(1);
}

void setbtnScaleAddPic(Button& button, std::string_view picture, std::string_view pressed, bool noPress) {
    addPictures(button, picture, pressed, noPress, anchor::kCentre);
}

void setbtnScaleAddPicTab(Button& button, std::string_view picture, std::string_view pressed, bool noPress) {
    addPictures(button, picture, pressed, noPress, anchor::kTopRight);
}

void setbtnScaleSpr(Button& button, std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed,
                    std::unique_ptr<Node> disabled, bool keepPosition) {
    const auto hang = [&](Button::State state, std::unique_ptr<Node> node) {
        // With `keepPosition` the node stays where the caller placed it in the button's sprite.
        if (!keepPosition) node->setPosition(button.size().centre());
        button.sprite(state).addChild(std::move(node)).setTag(kAddedTag);
    };
    undress(button, {kCaptionTag, kAddedTag});
    button.setPressedScale(kPressedScale);
    // These two are hung only as a pair. If just one is given, it is destroyed when the function
    // returns.
    if (normal && pressed) {
        hang(Normal, std::move(normal));
        hang(Pressed, std::move(pressed));
    }
    if (disabled) hang(Disabled, std::move(disabled));
}

}  // namespace vesk::dormant

// The panels of a stage and of a star chest.
#include "screens/map/MapPanels.h"
#include "ui/Effects.h"
#include "ui/Icons.h"
#include "ui/RewardCells.h"
#include "ui/Tutorial.h"
#include "ui/Widgets.h"

namespace vesk::campaign {
namespace {

constexpr int kMostSweptFights = 10;
constexpr std::int64_t kSweepPauseSeconds = 3600;

// The popup of one stage: its stars, drops and a row for each difficulty tier, with buttons to
// fight and sweep. It keeps a reference to the config row, which must outlive the panel.
class LevelPanel : public Popup {
public:
    LevelPanel(Node& map, const ConfigRow& stage, TierActions actions)
        : Popup("map/ui_p3_06", kMenuPriority), stage_(stage), actions_(std::move(actions)) {
        showStageHead(*this, stage);
        showStars(node("starParent"), stars_, {.places = tiers_, .pitch = 16});
        setText("countText", fmt::format("今日挑战次数:{}/{}", attemptsLeft(stage), stage.text("maxCount")));
        setNumber("stageExp", stage.integer("exp") * global().playerInfo.getLevel());  // every tier pays it, per level
        // Runs over all possible tiers, not just the stage's own, because `showTier` also hides
        // the surplus rows.
        for (int tier = 1; tier <= kMostTiers; ++tier) showTier(tier);
        // The drops are laid out first, since the frame grows by the height that they return.
        fitFrame(showDrops());
        closeOnTapBeside();

        // This layer stays until the "in" timeline ends, when the callback clears it and only then
        // points at the fight button.
        createLayer(*this);
        play("in", [this, &map] {
            clearLayer(*this);
            if (!tutorial::atAny({{1, 8}, {2, 8}, {3, 2}, {4, 20}, {5, 2}})) return;
            highLight(map, tierRow(1).button("fightBtn"));
            tutorial::finish();
        });
    }

    void close() override {
        playSound(sound::kButton);
        Popup::close();
    }

private:
    Layout& tierRow(int tier) const { return layout(fmt::format("item_{}", tier)); }

    void showTier(int tier) {
        Layout& row = tierRow(tier);
        // A tier opens once the one below is won: no stars open tier 1, one star opens tier 2.
        const bool isOpen = tier <= stars_ + 1;
        // Tiers above the first pay half as much again, rounded down: 15 becomes 22.
        const auto scaled = [tier](std::int64_t amount) { return tier == 1 ? amount : amount * 3 / 2; };
        row.setVisible(tier <= tiers_);
        // Timelines "01" to "03" show open tiers and "04" to "06" locked ones, so a locked tier 2
        // plays "05".
        row.play(fmt::format("0{}", isOpen ? tier : tier + kMostTiers));
        row.setNumber("tierMoney", scaled(stage_.integer("money")));
        row.setNumber("tierExpPoint", scaled(stage_.integer("expPoint")));
        row.setText("sweepBtn", fmt::format("战{}次", sweepLength(stage_)));
        for (const auto& [name, action] : {std::pair{"fightBtn", actions_.fight}, {"sweepBtn", actions_.sweep}}) {
            // The handler copies the action, because the list of pairs ends with the loop.
            row.button(name).onTap([tier, action = action] {
                playSound(sound::kButton);
                action(tier);
            });
        }
        // Sweeping needs a star already earned on this tier; being open to fight is not enough.
        if (tier <= stars_) offerSweep(row);
    }

    // The last sweep's time is in milliseconds. A sweep at 1000500 ms gives 1000 + 3600 - 1, so
    // the button is free again from second 4599.
    static void offerSweep(Layout& row) {
        // The second that is running counts as over.
        const std::int64_t freeAt = global().levelInfos.lastComboTime / 1000 + kSweepPauseSeconds - 1;
        // Shows exactly one of the two buttons. The same function serves the first display and the
        // end of the countdown.
        const auto setFree = [&row](bool isFree) {
            row.show("sweepBtn", isFree);
            row.show("cooldownBtn", !isFree);
        };
        setFree(freeAt <= getServerTime());
        if (freeAt <= getServerTime()) return;
        showCountdown(row.label("cooldown"), {.until = freeAt, .ended = [setFree] { setFree(true); }});
    }

    // Gives the height that they take. More than two rows of them scroll.
    float showDrops() {
        constexpr float kScale = 0.92f, kHeadingHeight = 22;
        constexpr std::size_t kInARow = 5;
        const auto drops = dropsOf(stage_);
        show("rewardNode", !drops.empty());
        if (drops.empty()) return 0;

        // Room for one row up to five drops, and for two rows beyond that, however many there are.
        const float height = kRewardCellSize.height * kScale * (drops.size() > kInARow ? 2 : 1);
        Node &holder = node("rewardParent"), &plate = node("rewardBg");
        plate.setSize({plate.size().width, height + kHeadingHeight});
        holder.setSize({holder.size().width, height});
        showRewardGrid(holder, drops, {.centred = true, .scale = kScale, .priority = kMenuPriority - 1});
        return height + kHeadingHeight + 2;
    }

    // The panel hangs from its top edge; the layout shows it without drops or tiers.
    void fitFrame(float dropsHeight) {
        Node &frame = node("backGround"), &tiers = node("tiers");
        // A frame of 100 with drops of 80 and three tiers of 50 becomes 330 high, and "top" then
        // goes to 165.
        const float height = frame.size().height + dropsHeight + tierRow(1).size().height * tiers_;
        frame.setSize({frame.size().width, height});
        // Moves the tiers down to make room for the drops above them.
        tiers.setPosition(tiers.position() - Vec2{0, dropsHeight});
        node("top").setPosition(0, height / 2);
    }

    const ConfigRow& stage_;
    const TierActions actions_;
    // Both initialisers read `stage_`, so it must stay declared before them.
    const int tiers_ = static_cast<int>(stage_.integer("difficulty")), stars_ = starsOf(stage_);
};

}  // namespace

// Both actions are bound to the owner before the panel stores them.
Popup& showSelectPanel(PopupOwner owner, const ConfigRow& stage, TierActions actions) {
    actions.fight = owner.bind(std::move(actions.fight));
    actions.sweep = owner.bind(std::move(actions.sweep));
    return owner.parent.add<LevelPanel>(owner.parent, stage, std::move(actions));
}

// The button's text and the count sent to the server both come from here, so they agree. It is 0
// when no attempts are left.
int sweepLength(const ConfigRow& stage) {
    return std::min(kMostSweptFights, attemptsLeft(stage));
}

// Gives the same chests in two orders. The second sort is stable and starts from the first, so
// chests with equal stars stay in the order of their ids.
WorldChests chestsOf(const ConfigTable& chestRows, std::int64_t worldId) {
    WorldChests chests;
    for (const ConfigRow& chest : chestRows.rows()) {
        if (chest.integer("worldId") == worldId) chests.byId.push_back(&chest);
    }
    std::ranges::stable_sort(chests.byId, {}, [](const ConfigRow* row) { return row->integer("id"); });
    chests.byStar = chests.byId;
    std::ranges::stable_sort(chests.byStar, {}, [](const ConfigRow* row) { return row->integer("star"); });
    return chests;
}

namespace {

// One row in the chest's own order, the first at the holder's origin. The holder moves so that the row is centred
// where the layout put it.
void showChestRewards(Node& holder, const std::vector<IdCount>& rewards) {
    constexpr float kPitch = 60;
    // The `max` keeps the unsigned subtraction from wrapping on an empty list. Three rewards span
    // 120, so the holder moves 60 to the left.
    const float rowLength = kPitch * static_cast<float>(std::max<std::size_t>(rewards.size(), 1) - 1);
    holder.removeAllChildren();
    // The shift is relative to where the holder stands, so a second call on the same holder would
    // move it again.
    holder.setPosition(holder.position() - Vec2{rowLength / 2, 0});
    float x = 0;
    for (const IdCount& reward : rewards) {
        holder.add<RewardCell>(reward, RewardLook{.abbreviate = true}).setPosition(x, 0);
        x += kPitch;
    }
}

}  // namespace

Popup& showBoxRewardPanel(PopupOwner owner, const ConfigRow& chest, ChestState state, Callback claim) {
    Node& map = owner.parent;
    Popup& panel = map.add<Popup>("map/ui_p3_07", kMenuPriority);
    panel.closeOnTapBeside();
    panel.setText("starNumText", chest.text("star"));
    showChestRewards(panel.node("rewardParent"), parseRewards(chest.text("reward")));
    panel.show("taken", state == ChestState::Taken);

    Button& sure = panel.onTap("sureBtn", owner.bind(std::move(claim)));
    // A locked chest shows a disabled button, a claimable one an enabled button, and a taken one
    // none, with the "taken" mark instead.
    sure.setEnabled(state == ChestState::Claimable).setVisible(state != ChestState::Taken);
    // The spotlight waits for the panel's timeline, so that it is not aimed at a button still in
    // motion.
    panel.onTimelineEnd([&map, &sure](const std::string&) { tutorial::spotlightAt({6, 2}, map, sure); });
    return panel;
}

}  // namespace vesk::campaign

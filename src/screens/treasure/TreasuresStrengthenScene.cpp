// Strengthening a treasure by feeding it others of its kind.
#include <set>

#include "base/Text.h"
#include "engine/Action.h"
#include "screens/treasure/TreasureViews.h"
#include "screens/treasure/Treasures.h"
#include "ui/Bars.h"
#include "ui/Format.h"
#include "ui/GrowthScreen.h"
#include "ui/Icons.h"
#include "ui/ObjectRow.h"
#include "ui/RowList.h"
#include "ui/SellKinds.h"

namespace vesk {
namespace {

using namespace treasure;
using Fodder = std::vector<Treasure>;

constexpr HandleKey kStrengthen = replyKey("TreasuresStrengthenScene", 1);
// The layout numbers its slots to match, from `itemBtn1`, `head1` and `tips_1` up to 5, and the
// picker's refusal text spells out the 5 too, so a change here has to reach all of them.
constexpr std::size_t kFodderSlots = 5;
constexpr int kPickerPriority = -255;
constexpr double kFadeSeconds = 0.7;

std::int64_t worthOf(const Fodder& fodder) {
    std::int64_t worth = 0;
    for (const Treasure& food : fodder) worth += food.getAllExp();
    return worth;
}

// Pays for one level after another out of the present exp plus the fed exp, until the rest falls
// below zero, the table has no row, or the maximum is reached. With level 3, 20 exp, 200 fed, and
// needs of 100 at level 3 and 150 at level 4, the rest goes 220, 120, -30, so the gain is 1. An
// exact payment still counts as a level, and a row without the treasure's column costs nothing.
int levelsGained(const Treasure& target, std::int64_t fedExp) {
    const std::string column = "exp" + target.getTreasure().text("levelTable");
    std::int64_t left = target.getExp() + fedExp;
    int level = target.getLevel();
    for (; level < kMaxTreasureLevel; ++level) {
        const ConfigRow* needs = tables()["treasureLevelExps_config"].find(level);
        if (!needs) break;
        if (needs->has(column)) left -= needs->integer(column);
        if (left < 0) break;
    }
    return level - target.getLevel();
}

// At the maximum level the bar is full whatever the exp, and the need for a next level is not
// asked for.
double barPercent(const Treasure& target, std::int64_t fedExp = 0) {
    return target.getLevel() >= kMaxTreasureLevel ? 100 : percentOf(target.getExp() + fedExp, target.getNeedEXP());
}

class FodderPicker : public Popup {
public:
    FodderPicker(Fodder candidates, const Fodder& chosen, std::function<void(Fodder)> closed)
        : Popup("panels/ui_p902_01", kPickerPriority), candidates_(std::move(candidates)) {
        for (const Treasure& food : chosen) ticked_.insert(food.getId());
        // Both buttons run this, so leaving by the back button keeps the ticks just as confirming
        // does.
        const auto finish = [this, closed = std::move(closed)] {
            close();
            closed(fodder());
        };
        setText("title", "选择宝物");
        show("nothing", candidates_.empty());
        onTap("sureBtn", finish, sound::kClose);
        onTap("backBtn", finish, sound::kClose);
        // A tapped index is looked up in `candidates_`, which has to keep the order and length
        // that the rows were built from.
        showRows(tableView("cardParent"), kObjectRowLayout, candidates_,
                 [this](View& row, const Treasure& candidate) { fillRow(row, candidate); },
                 {.tapped = [this](int index) { toggle(candidates_[index].getId()); }});
        fitPickerToRows(*this);
        showTotals();
    }

private:
    // In the order of the list, not of the taps.
    Fodder fodder() const {
        Fodder chosen = candidates_;
        std::erase_if(chosen, [this](const Treasure& candidate) { return !ticked_.contains(candidate.getId()); });
        return chosen;
    }

    void fillRow(View& row, const Treasure& candidate) {
        ObjectRow entry(candidate, "品级 ");
        entry.price = candidate.getAllExp();
        showObjectRow(row, entry, ticked_.contains(candidate.getId()));
        row.sprite("priceMark").setPicture("theme/mark_exp");
    }

    void toggle(InstanceId id) {
        // `erase` returns 0 when the treasure was not ticked, and only then is one added. The
        // limit is therefore checked on adding alone: with five ticked, a sixth is refused, while
        // any of the five can still be unticked.
        if (ticked_.erase(id) == 0) {
            if (ticked_.size() == kFodderSlots) return autoDialog(*this, "最多选择5个宝物");
            ticked_.insert(id);
        }
        // The rows take their tick marks from `ticked_` in `fillRow()`, so they must be filled
        // again after a change.
        tableView("cardParent").reloadInPlace();
        showTotals();
    }

    void showTotals() {
        setText("roleNumText", fmt::format("已选择:{}", ticked_.size()));
        setText("expText", fmt::format("经验:{}", worthOf(fodder())));
    }

    Fodder candidates_;
    std::set<InstanceId> ticked_;
};

class TreasuresStrengthenScene : public GrowthScreen {
public:
    TreasuresStrengthenScene(InstanceId treasureId, std::string backScene)
        : GrowthScreen("treasure/ui_p1101", std::move(backScene)), treasureId_(treasureId) {
        // Bound before the target is looked up, so that the player can leave even when the
        // treasure is gone.
        onTap("backBtn", [this] { goBack(scene::kBag, sellKind::kTreasures); });
        // The buttons below lead to methods that dereference `target_`, so they are bound only
        // once it holds a treasure.
        if (!showTarget()) return;
        for (std::size_t slot = 1; slot <= kFodderSlots; ++slot) {
            onTap(fmt::format("itemBtn{}", slot), [this] { pickFodder(); });
        }
        onTap("autoAdd_1", [this] { autoAdd(); });
        onTap("strengthBtn_1", [this] { strengthen(); });
    }

private:
    // The exp of the fodder times the target's price for each point: 300 exp at 2 a point cost
    // 600.
    std::int64_t cost() const { return worthOf(fodder_) * target_->getXMoeny(); }

    // False when the treasure is gone; what was shown of it then stays.
    bool showTarget() {
        const std::optional<Treasure> target = findTarget(*this, treasureId_);
        if (!target) return false;
        // Assigned only after a successful lookup, so a failed one leaves the earlier treasure in
        // place for the methods that dereference it.
        target_ = target;
        showCard(*target_);
        showAttributes(*this, *target_);
        setText("talentText", fmt::format("品级: {}", target_->getTalent()));
        showLevel(" lv:", 0);
        TopInit();
        return true;
    }

    void showLevel(std::string_view caption, std::int64_t fedExp) {
        const int level = target_->getLevel() + (fedExp > 0 ? levelsGained(*target_, fedExp) : 0);
        setText("levelText", fmt::format("{}{}", caption, level));
        bar("progress").setPercent(barPercent(*target_, fedExp));
    }

    void pickFodder() {
        // The present choice goes along, so that the picker opens with it ticked.
        add<FodderPicker>(global().playerTreasuresInfo.getCanEatByType(target_->getType(), target_->getId()), fodder_,
                          [this](Fodder chosen) { setFodder(std::move(chosen)); });
    }

    void autoAdd() {
        Fodder pure = global().playerTreasuresInfo.getAutoCanEatByType(target_->getType(), target_->getId());
        while (pure.size() > kFodderSlots) pure.pop_back();
        setFodder(std::move(pure));
    }

    void setFodder(Fodder fodder) {
        // Must come first, because `cost()` and the slots below read `fodder_`. An empty list
        // clears the slots, shows their tips again and ends the preview.
        fodder_ = std::move(fodder);
        for (std::size_t slot = 0; slot < kFodderSlots; ++slot) {
            Node& holder = emptied(fmt::format("head{}", slot + 1));
            if (slot < fodder_.size()) showIcon(holder, fodder_[slot].getTid());
            show(fmt::format("tips_{}", slot + 1), slot >= fodder_.size());
        }
        setText("getExpText", std::to_string(worthOf(fodder_)));
        setText("payText", std::to_string(cost()));
        preview(worthOf(fodder_));
    }

    // The bar blinks between the present state and the one that the fodder would bring.
    void preview(std::int64_t fedExp) {
        // An earlier preview repeats forever and holds its own `fedExp`, so it is stopped before a
        // new one starts. It may have been halfway through a fade, hence the opacity.
        for (const char* blinking : {"progress", "levelText", "addshuxing"}) {
            node(blinking).stopAllActions();
            node(blinking).setOpacity(255);
        }
        showLevel("Lv.", 0);
        const int gained = levelsGained(*target_, fedExp);
        // `grow` is counted in hundredths for each level: two levels at a `grow` of 50 give a
        // bonus of 1.
        const double bonus = gained * target_->getTreasure().number("grow") / 100;
        setText("addshuxing", gained > 0 ? "+" + numberText(bonus) + "%" : "");
        if (fedExp == 0) return;

        // One blink takes 1.4 seconds, and the bar's cycle is two of them. Each call that swaps
        // the state comes right after a fade-out, when the bar cannot be seen. The level and the
        // bonus repeat the same blink, so the level text also changes while it is faded out.
        const Action blink = act::sequence({act::fadeIn(kFadeSeconds), act::fadeOut(kFadeSeconds)});
        node("progress")
            .run(act::forever(act::sequence({blink, act::call([this, fedExp] { showLevel("Lv:", fedExp); }), blink,
                                             act::call([this] { showLevel("Lv:", 0); })})));
        // Without a new level the text would be the same in both states, so only the bar blinks.
        if (gained == 0) return;
        node("levelText").run(act::forever(blink));
        node("addshuxing").run(act::forever(blink));
    }

    void strengthen() {
        // The order decides which message appears: a treasure at its maximum is reported as such
        // even when no fodder is chosen.
        if (target_->getLevel() >= kMaxTreasureLevel) return autoDialog(*this, "宝物已到最高等级");
        if (fodder_.empty()) return autoDialog(*this, "至少选一件宝物");
        if (cost() > global().playerInfo.money) return autoDialog(*this, "银币不足！");

        std::vector<InstanceId> eaten;
        for (const Treasure& food : fodder_) eaten.push_back(food.getId());
        request(*this, endpoint::updateTreasureLevel, growthQuery(treasureId_, eaten), kStrengthen,
                [this](const ReplyEnvelope& reply) {
                    // Without an object in the reply nothing is merged, and the chosen fodder
                    // stays in its slots.
                    if (!reply.data.isObject()) return;
                    // The order matters: `showTarget()` looks the treasure up again after the
                    // merge, and `setFodder({})` then previews against that new level and exp,
                    // which also stops the old blinking.
                    mergeReply(reply);
                    showTarget();
                    setFodder({});
                    playSound("qianghuachenggong");
                });
    }

    const InstanceId treasureId_;
    std::optional<Treasure> target_;
    Fodder fodder_;
};

}  // namespace

// The treasure and the way back come from the global state, so both must be set before this scene
// is opened.
void TreasuresStrengthenSceneInit(Node& parent) {
    parent.add<TreasuresStrengthenScene>(global().selectedTreasuresId, global().backScene);
}

const SceneEntry entry{scene::kTreasureStrengthen, TreasuresStrengthenSceneInit};

}  // namespace vesk

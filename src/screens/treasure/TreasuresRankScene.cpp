// Refining a treasure by one rank, for silver and other treasures.
#include "engine/ScrollView.h"
#include "screens/treasure/TreasureViews.h"
#include "screens/treasure/Treasures.h"
#include "ui/Bars.h"
#include "ui/Format.h"
#include "ui/GrowthScreen.h"
#include "ui/Icons.h"
#include "ui/RowList.h"
#include "ui/SellKinds.h"

namespace vesk {
namespace {

using namespace treasure;

// A refinement is the one request this scene sends.
constexpr HandleKey kRefine = replyKey("TreasuresRankScene", 1);
constexpr Color kEnough{37, 235, 43}, kTooFew{147, 0, 2};

struct Material {
    Tid tid = 0;
    std::int64_t owned = 0, needed = 0;

    bool isMet() const { return owned >= needed; }
};

struct RefineCost {
    // Set by the first cost entry, so it also stays false when the table has no cost for this
    // treasure.
    bool hasStep = false;  // false at the top rank
    std::int64_t silver = 0;
    std::vector<Material> materials;
    std::vector<InstanceId> handedIn;
};

RefineCost costOf(const Treasure& target) {
    // The row of the current rank holds the price of the step to the next one.
    const ConfigRow* costs = tables()["treasureRankCosts_config"].find(target.getRank());
    const ConfigRow& row = target.getTreasure();
    // A treasure whose `rankTable` is "2" reads the column "cost2"; one without that field reads
    // plain "cost".
    const std::string column = "cost" + (row.has("rankTable") ? row.text("rankTable") : "");
    RefineCost cost;
    if (target.getRank() >= kMaxTreasureRank || !costs || !costs->has(column)) return cost;

    for (const auto& [tid, count] : parseCost(costs->text(column), target.getTid())) {
        cost.hasStep = true;
        // Silver is shown and checked apart from the materials, so it gets no row in the list.
        if (tid == CurrencyTid::kMoney) {
            cost.silver = count;
            continue;
        }
        const std::vector<Collectible> spare = global().rolesManager().getCanEatByTid(tid, target.getId());
        // The material is listed even when there are too few, so the player sees what is lacking.
        // Being met also guards the loop below: with 5 spare and 3 needed the first three ids are
        // handed in, with 2 spare none are, and spare[i] stays in range.
        if (!cost.materials.emplace_back(Material{tid, std::ssize(spare), count}).isMet()) continue;
        for (std::int64_t i = 0; i < count; ++i) cost.handedIn.push_back(spare[i].getId());
    }
    return cost;
}

class TreasuresRankScene : public GrowthScreen {
public:
    TreasuresRankScene(InstanceId treasureId, std::string backScene)
        : GrowthScreen("treasure/ui_p1102", std::move(backScene)), treasureId_(treasureId) {
        onTap("rankBtn", [this] { refine(); });
        onTap(
            "backBtn", [this] { goBack(scene::kBag, sellKind::kTreasures); }, sound::kClose);
        onTimelineEnd([this](const std::string&) { layout("arrow").play("Default Timeline"); });
        redraw();
    }

private:
    void redraw() {
        const std::optional<Treasure> target = findTarget(*this, treasureId_);
        // Without a target the cost is empty: the list clears, the silver reads 0, and refine()
        // refuses because there is no step.
        cost_ = target ? costOf(*target) : RefineCost{};
        setText("needMoneyText", std::to_string(cost_.silver));
        showRows(tableView("needItemParent"), "treasure/material", cost_.materials, showMaterial);
        if (!target) return;

        // Side 0 shows the treasure as it is, side 1 after one more rank: at rank 2 they light two
        // and three lamps. At the top rank lightLamps() caps the second side.
        for (const int step : {0, 1}) {
            const std::string side = fmt::format("_{}", step);
            showCard(*target, side);
            setText("rankText" + side, fmt::format("Lv.{}", target->getLevel()));
            setText("hpText" + side, target->getRankAttribute(step));
            lightLamps(layout("lamps" + side), target->getRank() + step);
        }
    }

    static void showMaterial(View& cell, const Material& material) {
        showIcon(cell.node("icon"), material.tid);
        cell.label("count")
            .setText(outOf(material.owned, material.needed))
            .setColor(material.isMet() ? kEnough : kTooFew);
        // Each colour needs its own ground to be read.
        cell.show("darkPlate", material.isMet());
        cell.show("lightPlate", !material.isMet());
    }

    void refine() {
        // This has to come first. An empty cost asks for 0 silver and no materials, so it would
        // pass both checks below.
        if (!cost_.hasStep) return autoDialog(*this, "该宝物精炼次数已达上限");
        if (global().playerInfo.money < cost_.silver) return autoDialog(*this, "你的银币不够");
        if (!std::ranges::all_of(cost_.materials, &Material::isMet)) return autoDialog(*this, "你所需要的物品不足");

        // Disabled until the answer, so a second tap cannot send the same materials again. Both
        // the reply and the failure path turn it back on.
        button("rankBtn").setEnabled(false);
        request(*this, endpoint::updateTreasureRank, growthQuery(treasureId_, cost_.handedIn), kRefine,
                [this](const ReplyEnvelope& reply) { refined(reply); },
                {.failed = [this] { button("rankBtn").setEnabled(true); }});
    }

    void refined(const ReplyEnvelope& reply) {
        // Done before the data is checked, so a reply without an object still leaves a working
        // button.
        button("rankBtn").setEnabled(true);
        if (!reply.data.isObject()) return;
        // The merge comes before the redraw, which looks the treasure up again and gathers new ids
        // to hand in. Otherwise `cost_` would still name the treasures just used up.
        mergeReply(reply);
        TopInit();
        redraw();
        play("start");
        playSound("qianghuachenggong");
    }

    // The id is kept, not the treasure, so every redraw sees the owned one as it now stands.
    const InstanceId treasureId_;
    RefineCost cost_;
};

}  // namespace

void treasuresRankSceneInit(Node& parent) {
    // Both globals are read once, here, so whoever switches to this scene must set them
    // beforehand.
    parent.add<TreasuresRankScene>(global().selectedTreasuresId, global().backScene);
}

const SceneEntry entry{scene::kTreasureRefine, treasuresRankSceneInit};

}  // namespace vesk

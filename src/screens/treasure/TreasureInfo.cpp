// The treasure detail popup.
#include <utility>

#include "engine/ScrollView.h"
#include "screens/treasure/TreasureViews.h"
#include "screens/treasure/Treasures.h"
#include "ui/DetailPopup.h"
#include "ui/Icons.h"
#include "ui/SellKinds.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

// The height of one bond row, and of the heading above the rows.
constexpr float kBondPitch = 50, kBondHeading = 22;

class TreasureInfo : public DetailPopup {
public:
    TreasureInfo(Node& host, const Treasure& treasure, Callback closed)
        : DetailPopup(host, "treasure/ui_tc_baowu_01", treasure), closed_(std::move(closed)) {
        setText("level", "Lv." + std::to_string(treasure.getLevel()));
        setText("jinglianshuxing", treasure.getRankAttribute());
        treasure::lightLamps(layout("lamps"), treasure.getRank());
        treasure::showAttributes(*this, treasure);
        showBonds(treasure);
    }

    void offerLineupOptions(const WornCallback& choose) {
        // Each button keeps its own copy of the callback, and they differ only in the option they
        // report.
        offer("genghuan", [choose] { choose(WornOption::Replace); });
        offer("xiexia", [choose] { choose(WornOption::TakeOff); });
    }

    void offerGrowth(const Treasure& treasure, bool isCamp) {
        // The growth screen needs to know where to return: to the camp by `backScene`, or to the
        // treasures in the bag by `sellType`. Only the one that applies is written.
        const auto markWayBack = [isCamp] {
            if (isCamp) {
                global().backScene = "CampScene";
            } else {
                global().sellType = sellKind::kTreasures;
            }
        };
        // The treasure is captured by value. The caller's object is a local that is gone by the
        // time the button is tapped.
        offer("qianghua", [this, treasure, markWayBack] {
            if (!canBeStrengthened(treasure)) return toast("此宝物无法强化");
            // The next scene learns its treasure from this global, so it must be set before the
            // switch.
            global().selectedTreasuresId = treasure.getId();
            markWayBack();
            switchScene(scene::kTreasureStrengthen);
        });
        offer("jinglian", [this, treasure, markWayBack] {
            markWayBack();
            if (!treasure.isRankable()) return toast("该宝物无法进阶");
            global().selectedTreasuresId = treasure.getId();
            switchScene(scene::kTreasureRefine);
        });
    }

    void close() override {
        clearHelpResource();
        DetailPopup::close();
        // The callback is emptied before it runs, so a second close() cannot run it again.
        if (closed_) std::exchange(closed_, {})();
    }

private:
    void opened() override {
        if (!tutorial::at({8, 9})) return;
        clearHelpResource();
        tutorial::advance();
    }

    // The rows stack up from the bottom of the scroll area, and push the rest up.
    void showBonds(const Treasure& treasure) {
        // Meant to run once, from the constructor: a second call would add the rows again and
        // lengthen the scroll area once more.
        const std::vector<TreasureBond> bonds = treasure.getJiBan();
        show("jibanParent", !bonds.empty());
        if (bonds.empty()) return;

        float height = 0;
        for (const TreasureBond& bond : bonds) {
            Layout& row = node("jibanParent").add<Layout>("treasure/ui_tc_baowu_04");
            row.setPosition(0, height);
            row.setText("heroName", bond.roleName);
            row.setText("bondName", bond.bondName);
            row.setText("bonus", "装备" + treasure.getName() + bond.bonus);
            showIcon(row.node("head"), bond.roleTid);
            height += kBondPitch;
        }
        // Two bonds sit at 0 and 50, which puts the heading at 100 and everything above it at 122.
        // The scroll content grows by the same 122.
        node("jibanNode").setPosition(0, height);
        height += kBondHeading;
        node("upperNode").setPosition(0, height);

        ScrollView& scroll = scrollView("scroll");
        scroll.setContentLength(scroll.contentLength() + height);
        // The length has just changed, so the offset is set again to begin at the start.
        scroll.setOffset(scroll.startOffset());
    }

    Callback closed_;
};

}  // namespace

void showTreasuresInfo(PopupOwner owner, Tid tid, InstanceId id, WornCallback campCallBack, Callback callback) {
    const bool isOwned = id != kNoId;
    // An id takes precedence over `tid`. With neither, or with an id that is not found, no popup
    // opens and `callback` does not run.
    if (!isOwned && tid == 0) return;
    const std::optional<Treasure> treasure =
        isOwned ? global().playerTreasuresInfo.getTreasureById(id) : Treasure(global(), tid);
    if (!treasure) return;

    TreasureInfo& popup = owner.parent.add<TreasureInfo>(owner.parent, *treasure, owner.bind(std::move(callback)));
    // Passed as a copy, not moved, because the next line still tests it to tell the camp from the
    // bag.
    if (campCallBack) popup.offerLineupOptions(owner.bind(campCallBack));
    if (isOwned) popup.offerGrowth(*treasure, campCallBack != nullptr);
}

}  // namespace vesk

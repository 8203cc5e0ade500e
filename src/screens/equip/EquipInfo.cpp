// The equipment detail popup.
#include "base/Text.h"
#include "data/Cells.h"
#include "engine/ScrollView.h"
#include "screens/equip/Equipment.h"
#include "ui/DetailPopup.h"
#include "ui/Format.h"
#include "ui/Icons.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

constexpr Color kLit{255, 218, 0};
// Also the distance between a stat's two labels: "shuxing1" and "shuxing2" show totals, "shuxing3"
// and "shuxing4" the growth of the same stats.
constexpr std::size_t kStatLines = 2;

// Shows one piece of equipment, with or without a suit; the suit decides the layout, and
// `showSuit` follows the same distinction. The constructor only fills in texts and icons. The
// buttons get their actions afterwards, from either `offerLineupOptions` or `offerGrowth`, as
// `showEquipInfo` chooses.
class EquipInfo : public DetailPopup {
public:
    EquipInfo(Node& host, const Equip& equip)
        : DetailPopup(host, equip.getSuit() ? "equip/ui_tc_zhuangbei" : "equip/equip_plain", equip) {
        // The upper bound depends on the player's level, so the same piece shows a higher one as
        // the player advances.
        setText("level", "Lv." + outOf(equip.getLevel(), kEquipLevelsPerPlayerLevel * global().playerInfo.getLevel()));
        showStats(equip);
        showSuit(equip);
    }

    // Each button only reports the option chosen, and the caller acts on it. A piece known by
    // template alone gets just replace and take off.
    void offerLineupOptions(bool isOwned, const WornCallback& choose) {
        offerOption("tihuan", [choose] { choose(WornOption::Replace); });
        offerOption("xiexia", [choose] { choose(WornOption::TakeOff); });
        if (!isOwned) return;
        offerOption("qianghua", [choose] { choose(WornOption::Strengthen); });
        offerOption("fumo", [choose] { choose(WornOption::Enchant); });
    }

    void offerGrowth(const Equip& equip) {
        offerOption("qianghua", [id = equip.getId()] {
            // The selection is passed through the global state, so it has to be set before the
            // scene is switched.
            global().selectedEquipId = id;
            switchScene(scene::kEquipStrengthen);
        });
        // Captures a copy, because the tap comes after `showEquipInfo` has returned and its local
        // piece is gone. A piece that cannot be refined gives a message, and neither the selection
        // nor the scene changes.
        offerOption("fumo", [this, equip] {
            if (!equip.isCanRefine()) return toast("该装备无法附魔");
            global().selectedEquipId = equip.getId();
            switchScene(scene::kEquipEnchant);
        });
    }

private:
    void opened() override { tutorial::spotlightAt({7, 4}, *this, button("qianghua")); }

    // The spotlight goes first, so that one which the action sets up stays.
    void offerOption(std::string_view buttonName, Callback action) {
        offer(buttonName, [action = std::move(action)] {
            clearHelpResource();
            action();
        });
    }

    void showStats(const Equip& equip) {
        std::vector<EquipStatRow> rows = equip.getAlladd();
        // Cuts a longer list to two, so that `line` cannot run past the labels.
        rows.resize(kStatLines);
        std::size_t line = 0;
        for (const EquipStatRow& row : rows) {
            // Skipped rows do not advance `line`, so no gap appears: if only the second row grows,
            // it goes to "shuxing1" and "shuxing3".
            if (row.grow <= 0) continue;
            ++line;
            setText("shuxing" + std::to_string(line), row.label + numberText(row.total));
            setText("shuxing" + std::to_string(line + kStatLines), row.label + numberText(row.grow));
        }
    }

    void showSuit(const Equip& equip) {
        const ConfigRow* suit = equip.getSuit();
        if (!suit) {
            ScrollView& scroll = scrollView("scroll");
            hide("tzParentNode");
            // Without a suit the content is exactly as long as the view, and the description moves
            // to its upper edge. The offset is set last, since the length has changed by then.
            scroll.setContentLength(scroll.size().height);
            node("descNode").setPosition(0, scroll.size().height);
            scroll.setOffset(scroll.startOffset());
            return;
        }
        setText("tzTitle1", equip.getSuitName() + "套装");
        // The flags count from 0 and the config columns and labels from 1: `worn[0]` belongs to
        // "item1", "tzName1" and "tzNode1".
        const std::array<bool, 4> worn = equip.getSuitInfo();
        int wornCount = 0;
        for (std::size_t member = 0; member < worn.size(); ++member) {
            const std::string number = std::to_string(member + 1);
            const Tid tid = suit->integer("item" + number);
            // A template that is not found leaves the label's text alone; the icon and the count
            // go on regardless.
            if (const ConfigRow* row = tables().findTemplate(tid)) setText("tzName" + number, row->text("name"));
            showIcon(node("tzNode" + number), tid, true, !worn[member]);
            if (!worn[member]) continue;
            label("tzName" + number).setColor(kLit);
            ++wornCount;
        }
        // A tier is lit once at least that many pieces are worn, so the tiers add up: with three
        // worn, tier 3 and those below it light up, and tier 4 does not.
        for (int tier = kSmallestSuit; tier <= kFullSuit; ++tier) showTier(*suit, tier, wornCount >= tier);
    }

    void showTier(const ConfigRow& suit, int tier, bool isLit) {
        const std::string number = std::to_string(tier);
        if (isLit) label("tzTitle" + number).setColor(kLit);
        int place = 0;
        for (const IdCount& effect : parseEffects(suit.text("effect" + number))) {
            // The name joins tier and place, so the second effect of tier 3 goes to "tz32". The
            // place advances even when the property is unknown, so later effects keep their own
            // labels. Effects without a label are left out.
            Label* line = find<Label>("tz" + number + std::to_string(++place));
            const ConfigRow* property = tables()["rolePoints_config"].find(effect.id);
            if (!line || !property) continue;
            line->setText(property->text("name") + ":+" + std::to_string(effect.count));
            if (isLit) line->setColor(kLit);
        }
    }
};

}  // namespace

// An instance id takes precedence, and the template id matters only without one. With neither, or
// with an id the player does not have, no popup opens.
void showEquipInfo(PopupOwner owner, Tid tid, InstanceId id, WornCallback campCallBack) {
    const bool isOwned = id != kNoId;
    if (!isOwned && tid == 0) return;
    const std::optional<Equip> equip = isOwned ? global().playerEquipInfo.getEquipById(id) : Equip(global(), tid);
    if (!equip) return;

    EquipInfo& popup = owner.parent.add<EquipInfo>(owner.parent, *equip);
    // A callback selects the lineup's options even for a piece that is not owned. Without one, an
    // owned piece gets the growth buttons and a bare template none from here.
    if (campCallBack) {
        popup.offerLineupOptions(isOwned, owner.bind(std::move(campCallBack)));
    } else if (isOwned) {
        popup.offerGrowth(*equip);
    }
}

}  // namespace vesk

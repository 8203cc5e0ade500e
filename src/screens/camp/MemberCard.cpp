/*
 * Fills the card of one position from the player state: the icons on the slot buttons, then the
 * hero's name, stats and bonds. The two public methods are independent of each other and look the
 * position up anew on each call. Between calls the card remembers only the last hero drawn and
 * that hero's totals, from which it tells what has changed. Nodes are reused from page to page, so
 * old texts are blanked before new ones go in.
 */
#include "screens/camp/MemberCard.h"

#include "screens/camp/BuddiesPage.h"
#include "screens/camp/LineupRules.h"
#include "ui/Effects.h"
#include "ui/Icons.h"

namespace vesk::lineup {
namespace {

// Each slot button has a child tagged `kWornTag`, which in turn holds the child tagged `kIconTag`
// that receives the icon.
constexpr int kIconTag = 1, kWornTag = 2;
constexpr std::size_t kBondLabels = 6;

struct StatLine {
    std::string_view label, changeCaption;
};
// The order must match that of `Totals` as `showTotals` fills it, because one index serves both
// arrays.
constexpr StatLine kStatLines[] = {
    {"hpText", "血量:"}, {"atkText", "攻击:"}, {"pdefText", "物防:"}, {"mdefText", "魔防:"}};

// Null for an empty slot.
std::unique_ptr<Node> wornIcon(const PlayerState& owner, int position, WearSlot slot) {
    const InstanceId id = wornId(owner, position, slot);
    // Treasures and equipment are kept in separate collections, so the kind of slot decides where
    // the id is looked up. An id that is not found there also ends in null.
    if (isTreasureSlot(slot)) {
        if (const auto worn = owner.playerTreasuresInfo.getTreasureById(id)) {
            return getIconByTidLevelRankName(worn->getTid(), worn->getLevel(), worn->getRank(), worn->getName());
        }
    } else if (const auto worn = owner.playerEquipInfo.getEquipById(id)) {
        // Equipment passes 0 where a treasure passes its rank.
        return getIconByTidLevelRankName(worn->getTid(), worn->getLevel(), 0, worn->getName());
    }
    return nullptr;
}

}  // namespace

void MemberCard::equipAllClotes(int position) {
    for (const auto& [slot, name] : kSlotButtons) {
        std::unique_ptr<Node> icon = wornIcon(owner_, position, slot);
        // Hiding the outer node is enough for an empty slot: an icon from an earlier position goes
        // out of sight with it.
        const Node& worn = pages_.button(name).childByTag(kWornTag)->setVisible(icon != nullptr);
        if (icon) showIn(*worn.childByTag(kIconTag), std::move(icon));
    }
}

// Stat and bond texts are handled before the early return, so an empty position shows nothing of
// the previous hero. That return also skips `showTotals`, so the remembered hero and totals
// survive a look at an empty position.
void MemberCard::displayCardInfoText(int position) {
    const RoleInfo member = owner_.playerTeamInfo.getRoleAt(position);
    pages_.show("cardInfoParent", member.getRole() != nullptr);
    for (const StatLine& stat : kStatLines) pages_.setText(stat.label, "");
    showBonds(member);
    if (!member.getRole()) return;
    showIdentity(member);
    showTotals(member);
}

void MemberCard::showIdentity(const RoleInfo& member) {
    constexpr float kRankGap = 4;
    const Node& name = pages_.label("cardName").setText(member.getName()).setColor(member.getNameColor());
    // The rank's place depends on the width of the name, so the name must have its text first. A
    // name 60 wide puts the rank at 30 + 4 = 34.
    pages_.label("rank")
        .setText(member.getRank() > 0 ? fmt::format("+{}", member.getRank()) : "")
        .setPosition(name.size().width / 2 + kRankGap, 0);
    pages_.sprite("school").setPicture(member.getSchool() > 0 ? "ui_3/Text_Camp_" + member.getTypeNum() : "");
    pages_.setText("levelText", member.getShowLevel());
    pages_.setNumber("talentText", member.getTalent());
    showStars(pages_.node("starParent"), member.getStar(), {.anchor = anchor::kCentre});
}

void MemberCard::showBonds(const RoleInfo& member) {
    const std::vector<const ConfigRow*> bonds = member.getTemplateJiBans();
    const BondContext context = member.getBondContext();
    // Runs over the labels and not the bonds, so that labels without a bond are blanked. Bonds
    // after the sixth are not shown.
    for (std::size_t index = 0; index < kBondLabels; ++index) {
        Label& label = pages_.label(fmt::format("jiban{}", index + 1)).setText("");
        if (index < bonds.size()) showBondName(label, *bonds[index], context);
    }
}

void MemberCard::showTotals(const RoleInfo& member) {
    const Battler stats(member);
    const Totals totals{stats.getTotalHp(), stats.getTotalAtk(), stats.getTotalPdef(), stats.getTotalMdef()};
    for (std::size_t stat = 0; stat < totals.size(); ++stat) {
        pages_.setText(kStatLines[stat].label, std::to_string(totals[stat]));
    }
    // The comparison must come before the two assignments below, which overwrite the old totals. A
    // different hero only replaces them, since a difference between two heroes is no change.
    if (member.getId() == lastHero_) floatChanges(totals);
    lastHero_ = member.getId();
    lastTotals_ = totals;
}

// Stacks one line per changed stat downwards from 0. If attack goes from 100 to 120 and health
// stays the same, the only line is "攻击: +20", in the gain colour.
void MemberCard::floatChanges(const Totals& totals) {
    constexpr Color kGain{50, 235, 129}, kLoss{255, 51, 153};
    constexpr float kFontSize = 16.8f, kOutline = 0.8f;
    constexpr Size kPlaque{132, 14};  // its height is added to that of the lines
    auto changes = std::make_unique<Node>();
    float y = 0;
    for (std::size_t stat = 0; stat < totals.size(); ++stat) {
        const std::int64_t change = totals[stat] - lastTotals_[stat];
        if (change == 0) continue;
        Label& line = changes->add<Label>(fmt::format("{} {:+}", kStatLines[stat].changeCaption, change), kFontSize);
        line.setOutline(kOutline).setColor(change > 0 ? kGain : kLoss).setPosition(0, y);
        y -= line.size().height;
    }
    if (y < 0) {
        Node& plaque = changes->add<Sprite>("theme/toast").setSize({kPlaque.width, kPlaque.height - y}).setZ(-1);
        plaque.setPosition(0, (y + kFontSize * kLineSpacing) / 2);
    }
    autoDialogNode(pages_, std::move(changes));
}

}  // namespace vesk::lineup

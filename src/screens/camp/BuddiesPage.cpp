/*
 * Fills the buddy slots and the scrolling list of the team's bonds. The constructor locks the
 * slots above the player's level and only then draws, because showBuddies tells a locked slot by
 * its disabled button. Later changes come through resetJiBanPanel, which reads the player state
 * afresh, so that state must be up to date before the call.
 */
#include "screens/camp/BuddiesPage.h"

#include "engine/ScrollView.h"
#include "ui/Icons.h"

namespace vesk::lineup {
namespace {

constexpr Color kActiveBond{255, 218, 0};
constexpr int kIconTag = 1;
constexpr float kLineGap = 2, kBlockGap = 6;

std::string slotName(int slot) {
    return fmt::format("buddy{}", slot + 1);
}

// Hangs one member's bonds from `top`, and gives the y at which they end.
float addBondBlock(Node& list, const RoleInfo& member, float top) {
    Layout& heading = list.add<Layout>("camp/bond_heading");
    heading.setText("member", member.getName());
    heading.setPosition(0, top);
    float y = top - heading.size().height;

    // Places a line at `y`, then lowers `y` by the height its description takes, so a longer text
    // pushes the following lines down.
    const auto addLine = [&](const std::string& description) -> Layout& {
        Layout& line = list.add<Layout>("camp/bond_line");
        line.setPosition(0, y);
        y -= line.label("bondText").setText(description).size().height + kLineGap;
        return line;
    };
    const std::vector<const ConfigRow*> bonds = member.getTemplateJiBans();
    if (bonds.empty()) addLine(" ").setText("bondName", "[没有羁绊]");
    const BondContext context = member.getBondContext();
    for (const ConfigRow* bond : bonds) {
        const Layout& line = addLine(member.createJiBanDesc(*bond));
        // The name gets its colour first, because the next statement copies that colour to the
        // description.
        showBondName(line.label("bondName"), *bond, context);
        line.label("bondText").setColor(line.label("bondName").color());
    }
    return y - kBlockGap;
}

}  // namespace

void showBondName(Label& label, const ConfigRow& bond, const BondContext& context) {
    label.setText("[" + bond.text("name") + "]").setColor(RoleInfo::isJiBanOn(context, bond) ? kActiveBond : kWhite);
}

BuddiesPage::BuddiesPage(const PlayerState& owner) : View("camp/buddies"), owner_(owner) {
    for (int slot = 0; slot < kLineupSize; ++slot) {
        const std::int64_t level = owner.tables()["buddies_config"].at(slot + 1).integer("level");
        // A slot whose level equals the player's is open: at level 30 a slot asking for 30 is
        // passed over, one asking for 31 is locked.
        if (level <= owner.playerInfo.getLevel()) continue;
        button(slotName(slot)).setText(fmt::format("{}级开启\n小伙伴", level)).setEnabled(false);
    }
    resetJiBanPanel();
}

void BuddiesPage::onSlotTap(const std::function<void(int)>& tapped) {
    for (int slot = 0; slot < kLineupSize; ++slot) onTap(slotName(slot), [tapped, slot] { tapped(slot); });
}

void BuddiesPage::resetJiBanPanel() {
    showBuddies();
    showBonds();
}

void BuddiesPage::showBuddies() {
    for (int slot = 0; slot < kLineupSize; ++slot) {
        const Button& place = button(slotName(slot));
        if (!place.isEnabled()) continue;
        const RoleInfo buddy = owner_.playerTeamInfo.getBuddyAt(slot);
        showIn(*place.childByTag(kIconTag),
               buddy.isEmpty()
                   ? getAddIcon()
                   : getIconByTidLevelRankName(buddy.getTid(), buddy.getLevel(), buddy.getRank(), buddy.getName()));
    }
}

void BuddiesPage::showBonds() {
    ScrollView& scroll = scrollView("bondList");
    scroll.content().removeAllChildren();
    Node& list = scroll.content().add();
    float y = 0;
    for (const RoleInfo& member : owner_.playerTeamInfo.getTeamRoles()) {
        if (!member.isEmpty()) y = addBondBlock(list, member, y);
    }
    // `y` has run downwards from 0, so raising the list by its length puts its foot at 0: with `y`
    // at -300 the list stands at 300 and the content is 300 long.
    list.setPosition(0, -y);
    scroll.setContentLength(-y);
}

}  // namespace vesk::lineup

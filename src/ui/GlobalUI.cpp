/*
 * Builds the player panel, the banner before a fight and two small parts for other screens. The
 * panel reads the player's figures once, in its constructor; after that only the energies and
 * their waits are redrawn, by a timer that calls `showEnergies`. The banner compares the two
 * powers only to place its sign.
 */
#include "ui/GlobalUI.h"

#include "frame/PowerManager.h"
#include "ui/Bars.h"
#include "ui/Format.h"
#include "ui/Icons.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

constexpr int kPlayerInfoPriority = -300;

// "3/4": the positions that are filled, and those that the player's level has opened.
std::string lineupFill() {
    // A team place without a hero holds a role whose template id is 0.
    const auto isHero = [](const RoleInfo& role) { return role.getTid() != 0; };
    // Each row stands for one position: at player level 10, rows that ask for levels 1, 5 and 12
    // count as 2.
    const auto isOpen = [](const ConfigRow& row) { return row.integer("level") <= global().playerInfo.getLevel(); };
    return outOf(std::ranges::count_if(global().playerTeamInfo.getTeamRoles(), isHero),
                 std::ranges::count_if(tables()["team_config"].rows(), isOpen));
}

class PlayerInfoPanel : public Popup {
public:
    PlayerInfoPanel() : Popup("panels/ui_tc_juese", kPlayerInfoPriority) {
        const PlayerInfo& player = global().playerInfo;
        showIcon(node("iconnode"), player.playerTid, false);
        setText("name", player.name);
        showDigitsIn(*this, "vipTextParent", player.vip);
        showDigitsIn(*this, "levelTextParent", player.getLevel());
        setNumber("fight", player.fight);
        setNumber("xiuwei", player.expPoint);
        setNumber("jifen", player.shopPoint);
        setNumber("money", player.money);
        setNumber("gold", player.gold);
        setText("onteam", lineupFill());
        setText("exp", outOf(player.exp, expForNextLevel()));
        fillBarIn(*this, "expprogress", player.exp, expForNextLevel());

        closeOnTapBeside();
        showEnergies();
        // With both energies at their caps there is nothing to count down, so no timer starts.
        // This is decided once, as the panel opens.
        if (player.energy1 < PowerManager::kStaminaCap || player.energy2 < PowerManager::energyCap()) {
            every(1, [this] { showEnergies(); });
        }
    }

private:
    void showEnergies() {
        setText("energy1", staminaText());
        setText("energy2", energyText());
        showWait("energy1time1", PowerManager::getCuurentPhisicalRecoverTime());
        showWait("energy1time2", PowerManager::getTotalPhisicalRecoverTime());
        showWait("energy2time1", PowerManager::getCuurentEnergyTime());
        showWait("energy2time2", PowerManager::getTotalEnergyTime());
    }

    // The division drops the part of a second: 1999 ms reads as "00:00:01".
    void showWait(std::string_view name, std::int64_t ms) { setText(name, getTimeString(ms / 1000)); }
};

}  // namespace

void showPlayerInfo(Node& parent) {
    parent.add<PlayerInfoPanel>();
}

void showPVPFirst(Node& root, std::int64_t force1, std::int64_t force2) {
    constexpr Vec2 kSignOffset{0, 20};
    Layout& banner = root.add<Layout>("panels/war_first_02");
    banner.setPosition(root.toLocal(windowSize().centre()));
    showDigitsIn(banner, "force1TextParent", force1);
    showDigitsIn(banner, "force2TextParent", force2);
    // The sign stands 20 points below the foe's side or 20 above the player's own. Powers of 500
    // and 500 fail the test, which puts it on the own side.
    banner.node("signForFirst")
        .setPosition(force1 < force2 ? banner.node("foeSide").position() - kSignOffset
                                     : banner.node("ownSide").position() + kSignOffset);
}

// The caller owns the node until it hands it to a parent.
std::unique_ptr<Layout> createIcon() {
    return std::make_unique<Layout>("panels/icon_slot");
}

std::unique_ptr<Sprite> getPoint() {
    return std::make_unique<Sprite>("Btn_Activity_Point");
}

}  // namespace vesk

/*
 * Builds two popups straight from the config tables and the player's data, without a request. The
 * dig popup gathers the prizes of all table rows into one grid. The VIP popup shows the player's
 * progress once and then turns pages: both buttons go through browse, which alone changes the
 * shown level.
 */
#include "ui/Previews.h"

#include "data/RowOrder.h"
#include "data/Tables.h"
#include "engine/ScrollView.h"
#include "ui/Format.h"
#include "ui/RewardCells.h"

namespace vesk {
namespace {

class VipBrowser : public Popup {
public:
    VipBrowser() : Popup("panels/ui_VipPermission", kPriority) {
        closeOnTapBeside();
        // Reads level_ as the player's own level, so it has to run before a button turns the page.
        showProgress();
        browse(level_);
        onTap("btn1", [this] { browse(level_ - 1); });
        onTap("btn2", [this] { browse(level_ + 1); });
    }

private:
    static constexpr int kPriority = -200;

    // Both VIP tables are keyed by the level plus one.
    static const ConfigRow* rowOf(std::string_view table, int level) { return tables()[table].find(level + 1); }

    void showProgress() {
        constexpr double kBarSeconds = 0.1;
        const PlayerInfo& player = global().playerInfo;
        const ConfigRow* next = rowOf("vipLevels_config", level_ + 1);
        // At the highest level there is no next row: the player's own row gives the amount, and
        // the bar is simply full.
        const std::int64_t needed = (next ? next : rowOf("vipLevels_config", level_))->integer("rmb");
        setNumber("vipText", player.vip);
        setText("ProgressStrengttf", outOf(player.pay, needed));
        bar("expProgress").runTo(kBarSeconds, next ? percentOf(player.pay, needed) : 100);
    }

    void browse(int level) {
        const ConfigRow* pack = rowOf("vipGoods_config", level);
        // A level missing from either table leaves page and level_ as they are, so the buttons do
        // nothing at both ends.
        if (!pack || !rowOf("vipLevels_config", level)) return;
        level_ = level;
        setText("showVipTTF", fmt::format("VIP {}", level));
        setText("viplibaottf", pack->text("name"));

        // The text goes in first, since its height decides how far the view scrolls.
        Label& privileges = label("privileges").setText(pack->text("dec"));
        ScrollView& view = scrollView("privilegeView");
        view.setContentLength(privileges.size().height);
        privileges.setPosition(0, view.contentLength());

        const ConfigRow* item = tables()["items_config"].find(pack->text("item"));
        // An unknown item gives an empty grid. The grid clears its holder first, so the packs of
        // earlier pages do not pile up.
        showRewardGrid(node("packParent"), parseRewards(item ? item->text("reward") : ""),
                       {.abbreviate = true, .centred = true});
    }

    // Set before the constructor's body uses it. The clamp keeps the level within the table: with
    // 13 rows, a player at 20 starts at 12.
    int level_ = std::clamp<int>(global().playerInfo.vip, 0, std::ssize(tables()["vipLevels_config"].rows()) - 1);
};

}  // namespace

void showDigReward(Node& parent) {
    constexpr float kFiveToARow = 0.935f;
    std::vector<IdCount> prizes;
    for (const ConfigRow* row : rowsById(tables()["rewardDig_config"])) {
        for (const IdCount& prize : shownRewards(row->text("reward"))) prizes.push_back(prize);
    }
    Popup& popup = parent.add<Popup>("panels/ui_p16_02_01", kMenuPriority - 1);
    popup.closeOnTapBeside();
    showRewardGrid(popup.node("listParent"), prizes, {.scale = kFiveToARow});
}

void showVipPermission(Node& parent) {
    parent.add<VipBrowser>();
}

}  // namespace vesk

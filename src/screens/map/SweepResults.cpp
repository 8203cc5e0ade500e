// What fights have brought: the list of a sweep, the extra drops, and the level-up notice.
#include "engine/Scheduler.h"
#include "screens/battle/Battle.h"
#include "screens/map/MapPanels.h"
#include "ui/Bars.h"
#include "ui/Icons.h"
#include "ui/ListFit.h"
#include "ui/RewardCells.h"
#include "ui/RowList.h"

namespace vesk::campaign {
namespace {

// Fills the single drop's view and also serves as the row painter of the longer list.
void fillDrop(View& entry, const IdCount& drop) {
    showIcon(entry.node("icon"), drop.id);
    showName(entry.label("dropName"), drop.id);
    entry.setText("dropCount", fmt::format("数量:{}", drop.count));
    entry.setText("dropDesc", global().iconManager().getInfoByTid(drop.id).desc);
}

void checkUpgrade(Node& map) {
    director().scheduler().setTimeScale(1);
    if (global().playerInfo.LevelIsChange()) showUplevel(map);
    // Cleared whether or not the notice was shown, and only after the test above has read it.
    global().playerInfo.resetLevelIsChange();
}

// The player's level as it rises fight by fight, by one at most for each.
struct LevelPreview {
    int level = global().playerInfo.getLevel();
    std::int64_t exp = global().playerInfo.exp;

    // Depends on the present level, so its answer changes as soon as `level` rises. A level
    // without a row gives 0.
    std::int64_t needed() const {
        const ConfigRow* row = tables()["roleLevelExps_config"].find(level);
        return row ? row->integer("exp0") : 0;
    }

    // Gives the experience gained.
    std::int64_t addFight(std::int64_t expPerLevel) {
        // The gain uses the level before the rise. At level 10 with 90 experience, 100 needed and
        // 5 per level, it is 50: 140 - 100 leaves 40 at level 11, and the next such fight gives
        // 55.
        const std::int64_t gain = expPerLevel * level;
        exp += gain;
        if (level < kMaxPlayerLevel && exp >= needed()) {
            // Must come before the level rises, because needed() would then give the next level's
            // amount.
            exp -= needed();
            ++level;
        }
        return gain;
    }
};

// The row hangs from its origin. Gives its height.
float fillFight(Layout& row, const Json& fight, LevelPreview& preview) {
    const auto line = [](const char* caption, std::int64_t amount) {
        return fmt::format("{}{:10}{}", caption, "", amount);
    };
    row.setText("rewardMoney", line("获得银币", fight["money"].integer()));
    row.setText("rewardexpPoint", line("获得修为", fight["expPoint"].integer()));
    // addFight() moves the preview on, so this line must stay above the level and the bar, which
    // show the state after this fight.
    row.setText("rewardexp", line("获得经验", preview.addFight(fight["exp"].smallInteger())));
    row.setText("rewardLevel", fmt::format("LV.{}", preview.level));
    fillBarIn(row, "expParent", preview.exp, preview.needed());

    auto items = parseRewards(fight["reward"].text());
    // Entries with id 0 are not shown as rewards.
    std::erase_if(items, [](const IdCount& item) { return item.id == 0; });
    Node& plate = row.node("plate");
    // The plate grows by the height that the rewards take: 120 with 80 of rewards gives 200, which
    // is also what the caller stacks by.
    const float height = plate.size().height + showRewards(row.node("rewardNode"), items);
    plate.setSize({plate.size().width, height});
    return height;
}

}  // namespace

void showBonusPanel(PopupOwner owner, std::string_view dropText, Callback then) {
    then = owner.bind(std::move(then));
    const auto drops = parseEffects(dropText);
    // Without drops no panel is added, and `then` runs at once instead of on closing.
    if (drops.empty()) {
        if (then) then();
        return;
    }
    Popup& panel =
        owner.parent.add<Popup>(drops.size() == 1 ? "map/ui_tc_libao_02" : "map/ui_tc_libao_03", kMenuPriority);
    if (drops.size() == 1) {
        fillDrop(panel.node("bonusItemParent").add<View>("map/ui_tc_libao_04"), drops.front());
    } else {
        // The panel is as high as its drops, as far as the window allows, and says so when more lie below.
        constexpr float kWindowMargin = 130;
        TableView& list = panel.tableView("bonusItemParent");
        showRows(list, "map/ui_tc_libao_04", drops, fillDrop, {.firstAtBottom = true});
        // Kept from before the fit, to know how far the frame has grown.
        const float frameBefore = panel.node("frame").size().height;
        fitFrameToList(panel, list, list.contentLength(), {.largest = panel.size().height - kWindowMargin});
        Node& halo = panel.node("halo");
        // The halo rises by half the growth: a frame that goes from 300 to 420 lifts it by 60.
        halo.setPosition(halo.position() + Vec2{0, (panel.node("frame").size().height - frameBefore) / 2});
        // Comes after the fit, so that the rows are laid out again for the list's new size.
        list.reload();
        keepLinesWhole(list);
    }
    blackBg(panel, kMenuPriority, [&panel, then = std::move(then)] {
        panel.close();
        if (then) then();
    });
}

void showNReward(Node& map, const ConfigRow& stage, int tier, const Json& pveRewards, std::string drops) {
    constexpr float kRowGap = 3;
    Popup& panel = map.add<Popup>("map/ui_p3_10", kMenuPriority);
    panel.setText("titleName", stage.text("name"));
    panel.sprite("tier").setPicture(fmt::format("Text_Difficulty_01_0{}", tier));

    ScrollView& list = panel.scrollView("scroll");
    Node& rows = list.content().add();
    // One preview runs through the whole list, so a row starts from the level and experience where
    // the row above ended.
    LevelPreview preview;
    float height = 0;
    for (int number = 1; const Json& fight : pveRewards.items()) {
        Layout& row = rows.add<Layout>("map/ui_p3_11");
        row.setPosition(list.size().width / 2, -height);
        row.setText("title", fmt::format("第{}次", number++));
        height += fillFight(row, fight, preview) + kRowGap;
    }
    // Rows are hung downward from 0 while the total is unknown, then lifted together. Heights of
    // 100 and 150 put them at 0 and -103 with a total of 256, so they end up at 256 and 153.
    rows.setPosition(0, height);
    list.setContentLength(height);

    // The handler runs long after this call, so it takes the string over instead of referring to
    // the parameter.
    panel.onTap("sureBtn", [&map, &panel, drops = std::move(drops)] {
        panel.close();
        showBonusPanel(map, drops);
        // Runs straight after the bonus panel is added, without waiting for it to close. It reads
        // the player's real data, not the preview.
        checkUpgrade(map);
    });
}

}  // namespace vesk::campaign

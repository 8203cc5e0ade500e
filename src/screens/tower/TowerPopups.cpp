/*
 * Opens the tower's two list popups, each closed by a tap beside it. One is built from the local
 * floor table, the other from a server reply. Both give showRows() a row layout and a function
 * that fills one row, so whatever that function uses must outlast the call that opened the popup.
 */
#include "screens/tower/TowerPopups.h"

#include "data/Tables.h"
#include "ui/Icons.h"
#include "ui/RewardCells.h"
#include "ui/RowList.h"

namespace vesk {

void TowerRewardShow(Node& parent) {
    std::vector<const ConfigRow*> floors;
    for (const ConfigRow& floor : tables()["tower_config"].rows()) {
        if (!floor.isNull("reward")) floors.push_back(&floor);
    }
    // Sorted by the number, so floor 10 comes after floor 9 whatever order the table yields.
    std::ranges::sort(floors, {}, [](const ConfigRow* floor) { return floor->integer("id"); });

    playSound(sound::kPopup);
    Popup& popup = parent.add<Popup>("tower/reward_list", kMenuPriority);
    popup.closeOnTapBeside();
    showRows(popup.tableView("list"), "tower/reward_row", std::move(floors), [](View& row, const ConfigRow* floor) {
        row.setText("floorTitle", "第" + floor->key() + "层奖励");
        showRewardStrip(row.node("items"), parseRewards(floor->text("reward")), {.abbreviate = true});
    });
}

void top50(Node& parent, const Json& data) {
    constexpr int kRankingPriority = kMenuPriority - 3;
    static constexpr int kPlainRow = 4;
    Popup& popup = parent.add<Popup>("tower/ranking", kRankingPriority);
    popup.closeOnTapBeside();
    popup.setText("towerRank", data["towerRank"].text());
    popup.setText("towerMax", data["towerMax"].text());

    const Json::Array& climbers = data["towerPlayers"].items();
    // Captures a copy of the array, because rows may be filled after the reply is gone.
    const auto fill = [climbers](View& row, int index) {
        const Json& climber = climbers[index];
        // The first three ranks have plates of their own and the rest share the fourth: index 1
        // takes 02, index 9 takes 04.
        row.sprite("plate").setPicture(fmt::format("Pic_ListBgTower_0{}", std::min(index + 1, kPlainRow)));
        row.setNumber("rank", index + 1);
        showIcon(row.node("icon"), climber["tid"].integer());
        row.setText("climberLevel", "Lv." + climber["level"].text());
        row.setText("climberName", climber["name"].text());
        row.setText("progress", "登塔进度:\n" + climber["towerMax"].text());
    };
    showRows(popup.tableView("list"), "tower/ranking_row", static_cast<int>(climbers.size()), fill);
}

}  // namespace vesk

/*
 * Gives the activity pages their shared helpers for event dates, reward panels and VIP limits.
 */
#include "screens/activities/Pages.h"

#include "data/Tables.h"
#include "ui/Format.h"
#include "ui/GlobalUI.h"

namespace vesk::activities {

std::string eventDates(const Json& data) {
    // Both times are divided by 1000 before formatting: 1500000 becomes 1500.
    return getFormatDate(data["beginTime"].integer() / 1000) + "至" + getFormatDate(data["endTime"].integer() / 1000);
}

void showGrantedRewards(Node& screen, const Json& rewardText) {
    if (!rewardText.text().empty()) showRewardPanel(screen, rewardText.text());
}

std::int64_t vipAllowance(std::string_view column) {
    // Rows are keyed one above the level, so VIP 0 reads row 1.
    const ConfigRow* row = tables()["vipLevels_config"].find(global().playerInfo.vip + 1);
    return row ? row->integer(column) : 0;
}

}  // namespace vesk::activities

// The pages of the activities screen. Each opens its popups and toasts on `screen`, and refreshes only itself.
#pragma once

#include "ui/Screen.h"

namespace vesk::activities {

using Page = std::unique_ptr<Node>;

Page createActivitieFirstPay(Node& screen);
Page createActivitieGrow(Node& screen);
Page createActivitieEat(Node& screen);
Page createActivitieMystery(Node& screen);
Page createActivitieConsume(Node& screen);
Page createActivitiePay(Node& screen);
Page createActivitieDig(Node& screen);

// What the replies of the timed events share.
std::string eventDates(const Json& data);
void showGrantedRewards(Node& screen, const Json& rewardText);

// A column of the player's row of the VIP table; 0 for a VIP level without a row.
std::int64_t vipAllowance(std::string_view column);

}  // namespace vesk::activities

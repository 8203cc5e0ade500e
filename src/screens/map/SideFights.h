// The fights that start from the world list: elite stages, the two activity stages and the money tree.
// `list` is that screen; it owns their requests.
#pragma once

#include "engine/Node.h"

namespace vesk::campaign {

void showHeroWordDetail(std::int64_t stageId, Node& list);
void startActivityFight(std::int64_t stageId, Node& list);
void showMoneyDetail(Node& list);

// In a reply's `mag`.
constexpr int kFightRefused = 2;

}  // namespace vesk::campaign

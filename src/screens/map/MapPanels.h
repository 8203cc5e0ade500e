// The popups of the world map.
#pragma once

#include "screens/map/Campaign.h"
#include "ui/PopupOwner.h"

namespace vesk::campaign {

struct TierActions {
    std::function<void(int tier)> fight, sweep;
};

// A stage's attempts and drops, and a row for each of its tiers.
Popup& showSelectPanel(PopupOwner owner, const ConfigRow& stage, TierActions actions);
// The number of fights in a sweep of the stage just now.
int sweepLength(const ConfigRow& stage);

enum class ChestState { Locked = 1, Claimable, Taken };

// A world's star chests, copper first: their thresholds go by the rows' ids, what they hold and whether they open
// by the stars that the rows ask. Both orders are the same when the stars rise with the ids.
struct WorldChests {
    std::vector<const ConfigRow*> byId, byStar;
};
WorldChests chestsOf(const ConfigTable& chestRows, std::int64_t worldId);

Popup& showBoxRewardPanel(PopupOwner owner, const ConfigRow& chest, ChestState state, Callback claim);

// The extra drops, as in "90033*5;44101*1"; without any it only calls `then`.
void showBonusPanel(PopupOwner owner, std::string_view drops, Callback then = {});

// One row for each fight of a sweep, and then the sweep's extra drops. It counts up from the player's level and
// experience: call it before the merge.
void showNReward(Node& map, const ConfigRow& stage, int tier, const Json& pveRewards, std::string drops);

}  // namespace vesk::campaign

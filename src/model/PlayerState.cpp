/*
 * Spreads one reply over the player's records. `setGlobalData` looks up the keys in a fixed order
 * and hands each value of the right kind to its record's setter. Lists replace what was there,
 * while the player and recruit objects are merged member by member. The `has...` flags turn true
 * at the first such merge and are not cleared here.
 */
#include "model/PlayerState.h"

#include "data/Tables.h"

namespace vesk {
namespace {

// A list replaces its record only when it is a list, so that a garbled reply does not wipe what the player owns.
template <class Record>
void mergeList(const Json& list, Record& record, void (Record::*set)(const Json&)) {
    // An empty array still counts as a list and empties the record; only a value of another kind
    // leaves it alone.
    if (list.isArray()) (record.*set)(list);
}

void mergeCounters(const Json& list, VariableEverInfo& counters) {
    mergeList(list, counters, &VariableEverInfo::setVariableEvers);
}

}  // namespace

// `tables` must not be null: the records' initializers dereference it while the state is being
// built.
PlayerState::PlayerState(std::shared_ptr<const Tables> tables) : tables_(std::move(tables)) {}

PlayerState::~PlayerState() = default;

// The order matters where two keys feed one record: the later key wins.
void PlayerState::setGlobalData(const Json& data) {
    // `onPlayerMerged` runs inside this call, so its handler sees the new profile but still the
    // old lineup, bag and campaign.
    mergePlayer(data["cardPlayer"]);
    if (const Json& team = data["team"]; team.isObject()) playerTeamInfo.setData(team);
    if (const Json& rewards = data["tempRewards"]; rewards.present()) tempRewards = rewards;
    mergeCounters(data["variableBuyItem"], variableBuyItem);
    mergeCounters(data["variableBuyGift"], variableBuyGift);
    mergeCounters(data["bags"], bags);
    mergeBag(data["playerBag"]);
    if (const Json& campaign = data["normalWorldData"]; campaign.isObject()) {
        levelInfos.setData(campaign);
        hasCampaign_ = true;
    }
    // Feeds the same record as the bag's `cardEquipments` above. When a reply has both lists, this
    // one replaces the bag's.
    mergeList(data["cardEquipments"], playerEquipInfo, &PlayerEquipInfo::setEquips);
    mergeCounters(data["variableEver"], variableEverInfo);
    mergeCounters(data["variableGrowPlan"], variableGrowPlan);
    mergeCounters(data["variableLogin"], variableLogin);
    mergeCounters(data["variableLevel"], variableLevel);
    if (const Json& login = data["loginInfo"]; login.present()) loginInfo = login;
    mergeList(data["variableDaily"], variableDailyInfo, &VariableDailyInfo::setData);
    // Chests are taken only once a campaign has arrived. The campaign is merged above, so one in
    // this same reply is enough.
    if (hasCampaign_) mergeCounters(data["worldRewards"], levelInfos.worldRewards);
    mergeFriends(data);
    mergeList(data["favours"], famousSoliderInfo, &FamousSoliderInfo::setSoliders);
    mergeList(data["cardEquipmentEnhancements"], cardEquipmentEnhancementsInfo,
              &EquipmentEnhancementsInfo::setEnhancements);
    mergeList(data["tempEquipmentEnhancements"], tempEquipmentEnhancementsInfo,
              &EquipmentEnhancementsInfo::setEnhancements);
    mergeList(data["cardTeamEquipments"], cardTeamEquipmentsInfo, &CardTeamEquipmentsInfo::setTeamEquipments);
    if (const Json& list = data["mails"]; list.isArray()) mails = MailInfo::listFrom(list);
    if (const Json& recruit = data["recruitData"]; recruit.isObject()) {
        recruitInfo.merge(recruit);
        hasRecruitInfo_ = true;
    }
    mergeCounters(data["rewardCounts"], variableRewardCountInfo);
    mergeCounters(data["variableRewardCount"], variableRewardCountInfo);
    mergeCounters(data["variableRewardCountEver"], variableRewardCountEverInfo);
}

void PlayerState::mergePlayer(const Json& cardPlayer) {
    if (!cardPlayer.isObject()) return;  // the server says "null" when there is no player yet
    playerInfo.merge(cardPlayer);
    // Set before the callback, so that a handler which asks `hasPlayer` gets true.
    hasPlayer_ = true;
    if (onPlayerMerged) onPlayerMerged();
}

// Each list stands alone: a bag that holds only `cardItems` leaves heroes, equipment and the rest
// as they were.
void PlayerState::mergeBag(const Json& playerBag) {
    mergeList(playerBag["cardRoles"], playerRolesInfo, &PlayerRolesInfo::setRoles);
    mergeList(playerBag["cardEquipments"], playerEquipInfo, &PlayerEquipInfo::setEquips);
    mergeList(playerBag["cardEquipmentPieces"], cardEquipmentPieces, &PiecesInfo::setPiecesInfo);
    mergeList(playerBag["cardRolePieces"], cardRolePieces, &PiecesInfo::setPiecesInfo);
    mergeList(playerBag["cardTreasures"], playerTreasuresInfo, &PlayerTreasuresInfo::setTreasures);
    mergeList(playerBag["cardItems"], cardItemsInfo, &CardItemsInfo::setData);
}

// Serves two kinds of reply, a friend list and a list of gift senders, which share
// `friendsInfo.friends`. The other keys are read only when one of the two lists is there, so a
// `count` in an unrelated reply changes nothing.
void PlayerState::mergeFriends(const Json& data) {
    const Json& friends = data["friends"];
    const Json& gifts = data["gifts"];
    if (!friends.isArray() && !gifts.isArray()) return;

    friendsInfo.count = data["count"].smallInteger();
    friendsInfo.setGifted(data["gifted"]);
    // With both lists in a reply, the senders win and `friends` is ignored.
    friendsInfo.setFriends(gifts.isArray() ? gifts : friends);
    if (!gifts.isArray()) return;

    if (const Json& received = data["ownGiftCount"]; received.present()) {
        // Overrides the `count` read above: with `count` 7 and `ownGiftCount` 3, both fields
        // become 3.
        friendsInfo.count = friendsInfo.ownGiftCount = received.smallInteger();
    }
    friendsInfo.useGiftCount = data["useGiftCount"].smallInteger(friendsInfo.useGiftCount);
}

// The number of a `BagType` is both the row id in the table and the counter id in `bags`. A base
// of 100 with 3 expansions gives 100 + 5 * 3 = 115; without a counter the base stands alone.
std::int64_t PlayerState::getBagMaxByType(BagType bag) const {
    const int id = static_cast<int>(bag);
    return tables()["bags_config"].at(id).integer("baseCount") + kPlacesPerBagExpansion * bags.countOf(id);
}

int PlayerState::getRank() const {
    return playerTeamInfo.getRoleAt(0).getRank();
}

void PlayerState::reportError(const std::string& text) const {
    // Calling an empty `std::function` would throw, hence the test.
    if (onError) onError(text);
}

}  // namespace vesk

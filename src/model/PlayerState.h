// One player's state as the server last sent it, and the merge that keeps it up to date.
//
// Every record is always there, empty until a reply fills it. To look at another player, merge their data into a second
// `PlayerState`. The records point back at their state, so it can be neither copied nor moved.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "model/Items.h"
#include "model/Managers.h"
#include "model/PlayerInfo.h"
#include "model/Records.h"

namespace vesk {

class PlayerState {
    std::shared_ptr<const Tables> tables_;  // first, since the records below are made from it

public:
    explicit PlayerState(std::shared_ptr<const Tables> tables);
    PlayerState(const PlayerState&) = delete;
    PlayerState& operator=(const PlayerState&) = delete;
    ~PlayerState();

    // Merges the `data` of a reply. A key that is absent, unknown or of the wrong kind changes nothing.
    void setGlobalData(const Json& data);

    // Whether a merge has brought these records yet.
    bool hasPlayer() const { return hasPlayer_; }
    bool hasCampaign() const { return hasCampaign_; }
    bool hasRecruitInfo() const { return hasRecruitInfo_; }

    const Tables& tables() const { return *tables_; }
    const std::shared_ptr<const Tables>& sharedTables() const { return tables_; }
    RolesManager rolesManager() const { return RolesManager(*this); }
    EquipManager equipManager() const { return EquipManager(*this); }
    IconManager iconManager() const { return IconManager(*tables_); }

    std::int64_t getBagMaxByType(BagType bag) const;
    int getRank() const;  // of the hero at the head of the lineup

    // Calls up to whoever owns the state; either may stay empty.
    std::function<void(const std::string& text)> onError;  // for the five-second toast
    std::function<void()> onPlayerMerged;                  // at each merge of `cardPlayer`, for analytics
    void reportError(const std::string& text) const;

    PlayerInfo playerInfo;

    PlayerTeamInfo playerTeamInfo{*this};
    CardTeamEquipmentsInfo cardTeamEquipmentsInfo;

    PlayerRolesInfo playerRolesInfo{*this};
    PlayerEquipInfo playerEquipInfo{*this};
    PlayerTreasuresInfo playerTreasuresInfo{*this};
    CardItemsInfo cardItemsInfo{*this};
    PiecesInfo cardRolePieces{*this};
    PiecesInfo cardEquipmentPieces{*this};
    EquipmentEnhancementsInfo cardEquipmentEnhancementsInfo;  // in force
    EquipmentEnhancementsInfo tempEquipmentEnhancementsInfo;  // offered by the last enchant

    LevelInfos levelInfos{*tables_};
    FamousSoliderInfo famousSoliderInfo{*tables_};
    FriendsInfo friendsInfo;
    std::vector<MailInfo> mails;
    RecruitInfo recruitInfo;

    VariableBuyInfo bags;                          // expansions bought, by `BagType`
    VariableBuyInfo variableBuyItem;               // bought today, by goods id
    VariableBuyInfo variableBuyGift;               // VIP gift packs bought
    VariableBuyInfo variableLogin;                 // login-day rewards claimed
    VariableBuyInfo variableLevel;                 // level gifts claimed
    VariableEverInfo variableEverInfo;             // 1003: the first-recharge reward is claimed
    VariableEverInfo variableGrowPlan;             // 1001: the plan is bought; any other id: that row is claimed
    VariableEverInfo variableRewardCountInfo;      // the arena's exchanges of today, by reward id
    VariableEverInfo variableRewardCountEverInfo;  // and of all time
    VariableDailyInfo variableDailyInfo;

    // As received.
    Json tempRewards;
    Json loginInfo;

private:
    void mergePlayer(const Json& cardPlayer);
    void mergeBag(const Json& playerBag);
    void mergeFriends(const Json& data);

    bool hasPlayer_ = false;
    bool hasCampaign_ = false;
    bool hasRecruitInfo_ = false;
};

}  // namespace vesk

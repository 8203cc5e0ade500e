// Questions about the player's state that no live screen asks.
#pragma once

#include <optional>

#include "model/PlayerState.h"

namespace vesk::dormant {

// Of an owned hero; nothing for any other id.
std::optional<std::string> getNameById(const RolesManager& roles, InstanceId id);
std::optional<std::vector<TianFu>> getTianFusById(const RolesManager& roles, InstanceId id);

// A piece's kept enchant values for final damage and final damage reduction.
std::optional<double> getfinalhurt(const Equip& equip);
std::optional<double> getfinalnothurt(const Equip& equip);

int getTypeNum(const CardItem& item);         // the code of the kind label
std::string getReward(const CardItem& item);  // the template's reward cell, unparsed

// A typed reading of `PlayerState::loginInfo`, which the live screens read as it came.
struct LoginInfo {
    explicit LoginInfo(const Json& loginInfo = {});

    int continuousCount;  // days logged in in a row
    int loginCount;       // and in all
};

// A plain field of `Global` by its name; the typed records have no such form. One that is not set is logged, and
// gives null.
Json getGlobalDataByKey(std::string_view key);

}  // namespace vesk::dormant

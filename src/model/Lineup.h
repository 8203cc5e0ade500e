// The lineup: who stands where, the formation, and who wears what.
//
// Players count the lineup's positions from 1, the server from 0. Everything here counts as the server does.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/Collectible.h"

namespace vesk {

class RoleInfo;

inline constexpr int kLineupSize = 6;
inline constexpr int kFormationCount = 720;
inline constexpr int kNoPosition = -1;

// The slot of a worn thing, which is also the `type` of its template. Essence is a treasure type that is never worn.
enum class WearSlot { Helmet = 11, Weapon = 12, Necklace = 13, Clothes = 14, Horse = 21, Book = 22, Essence = 23 };

inline constexpr std::array kEquipSlots{WearSlot::Helmet, WearSlot::Weapon, WearSlot::Necklace, WearSlot::Clothes};
inline constexpr std::array kTreasureSlots{WearSlot::Horse, WearSlot::Book};

constexpr bool isTreasureSlot(WearSlot slot) {
    constexpr int kFirstTreasureSlot = 20;
    return static_cast<int>(slot) >= kFirstTreasureSlot;
}

// For each battle position, front row first, the lineup position of the hero that stands there.
using Formation = std::array<int, kLineupSize>;

// Every formation, by the index that the server stores.
const std::vector<Formation>& camp_team_data();
// Nothing unless `formation` holds each of 0 to 5 once.
std::optional<int> formationIndexOf(const Formation& formation);

class PlayerTeamInfo {
public:
    explicit PlayerTeamInfo(const PlayerState& state) : state_(&state) {}

    // Hero ids as the server sent them, `kNoId` for an empty place. Six each, unless the server sent another number.
    const std::vector<InstanceId>& getTeam() const { return team_; }
    const std::vector<InstanceId>& getBuddies() const { return buddies_; }

    // An empty place gives an empty card, and an id that no owned hero has is left out. So do not index these lists:
    // ask `getRoleAt` and `getBuddyAt`, which give an empty card wherever the list has no hero.
    std::vector<RoleInfo> getTeamRoles() const;
    std::vector<RoleInfo> getBuddyRoles() const;
    RoleInfo getRoleAt(int serverPosition) const;
    RoleInfo getBuddyAt(int slot) const;  // from 0
    // The hero at the position where a thing is worn; nothing when it is not worn or nobody stands there.
    std::optional<RoleInfo> wearerAt(std::optional<int> serverPosition) const;

    int getFormation() const { return formation_; }  // always a valid index
    const Formation& getTeamDataByFormation() const;
    // The hero ids by battle position, `kNoId` where nobody stands.
    std::array<InstanceId, kLineupSize> getBattleOrder() const;

    // Takes a whole `team` object: what it lacks is emptied.
    void setData(const Json& team);

private:
    const PlayerState* state_;
    std::vector<InstanceId> team_;
    std::vector<InstanceId> buddies_;
    int formation_ = 0;
};

// One worn thing. The slot tells whether `id` names an equipment or a treasure.
struct TeamEquipments {
    InstanceId id = kNoId;
    WearSlot index{};
    int position = 0;  // from 0
};

struct CardTeamEquipmentsInfo {
    std::vector<TeamEquipments> teamEquipments;

    std::vector<TeamEquipments> getTeamEquipmentsByPosition(int serverPosition) const;
    // Where the thing is worn; nothing when it lies in the bag.
    std::optional<int> positionOfEquip(InstanceId id) const;
    std::optional<int> positionOfTreasure(InstanceId id) const;

    void setTeamEquipments(const Json& list);
};

}  // namespace vesk

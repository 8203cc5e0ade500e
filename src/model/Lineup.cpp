/*
 * Holds the team, its buddies, its formation and the table of who wears what. A formation lists,
 * for each battle place, a position in the team, and is known by its index among the generated
 * rows. Worn entries tie an equipment or treasure id to a team position, which `wearerAt` turns
 * into a role. Roles are looked up by id at each call, so they follow the current state.
 */
#include "model/Lineup.h"

#include "model/Lists.h"
#include "model/PlayerState.h"

namespace vesk {
namespace {

// The server stores a formation by its index, so the order of this enumeration must never change.
void enumerateFormations(Formation& row, int place, std::vector<Formation>& rows) {
    if (place == kLineupSize) {
        rows.push_back(row);
        return;
    }
    // With six places, place 0 tries 0 to 5 in turn, while place 1 tries 1, 5, 4, 3, 2.
    for (int turn = 0; turn < kLineupSize - place; ++turn) {
        // The first place tries the others from the left; each later one keeps its own, then tries from the right.
        const int other = place == 0 || turn == 0 ? place + turn : kLineupSize - turn;
        std::swap(row[place], row[other]);
        enumerateFormations(row, place + 1, rows);
        // Undone so that the next turn starts from the same row; otherwise the rows would come out
        // differently and a stored index would mean another formation.
        std::swap(row[place], row[other]);
    }
}

std::vector<RoleInfo> rolesOf(const PlayerState& state, const std::vector<InstanceId>& ids) {
    std::vector<RoleInfo> roles;
    for (const InstanceId id : ids) {
        if (id == kNoId) {
            // An empty place stays in the list as a blank role, so that the roles after it keep
            // their index.
            roles.emplace_back(state, 0);
        } else if (const auto role = state.rolesManager().getRoleById(id)) {
            roles.push_back(*role);
        }
    }
    return roles;
}

RoleInfo roleAt(const PlayerState& state, const std::vector<RoleInfo>& roles, int index) {
    return index >= 0 && index < std::ssize(roles) ? roles[index] : RoleInfo(state, 0);
}

std::optional<int> positionOf(const std::vector<TeamEquipments>& worn, InstanceId id, bool isTreasure) {
    if (id == kNoId) return std::nullopt;
    for (const TeamEquipments& entry : worn) {
        // The kind of slot must match as well as the id: an entry with id 7 in a treasure slot is
        // no answer for equipment 7.
        if (entry.id == id && isTreasureSlot(entry.index) == isTreasure) return entry.position;
    }
    return std::nullopt;
}

}  // namespace

const std::vector<Formation>& camp_team_data() {
    static const std::vector<Formation> formations = [] {
        std::vector<Formation> rows;
        // Row 0 is this one, row 1 is {0, 4, 3, 2, 5, 1} and row 2 is {0, 4, 3, 5, 1, 2}. Another
        // start would renumber them.
        Formation first{0, 4, 3, 2, 1, 5};
        enumerateFormations(first, 0, rows);
        return rows;
    }();
    return formations;
}

std::optional<int> formationIndexOf(const Formation& formation) {
    const auto& rows = camp_team_data();
    const auto found = std::find(rows.begin(), rows.end(), formation);
    if (found == rows.end()) return std::nullopt;
    return static_cast<int>(found - rows.begin());
}

std::vector<RoleInfo> PlayerTeamInfo::getTeamRoles() const {
    return rolesOf(*state_, team_);
}

std::vector<RoleInfo> PlayerTeamInfo::getBuddyRoles() const {
    return rolesOf(*state_, buddies_);
}

RoleInfo PlayerTeamInfo::getRoleAt(int serverPosition) const {
    return roleAt(*state_, getTeamRoles(), serverPosition);
}

RoleInfo PlayerTeamInfo::getBuddyAt(int slot) const {
    return roleAt(*state_, getBuddyRoles(), slot);
}

std::optional<RoleInfo> PlayerTeamInfo::wearerAt(std::optional<int> serverPosition) const {
    if (!serverPosition) return std::nullopt;
    const RoleInfo role = getRoleAt(*serverPosition);
    // `getRoleAt` answers a position outside the team with a blank role, which is turned into no
    // wearer here.
    if (role.isEmpty()) return std::nullopt;
    return role;
}

const Formation& PlayerTeamInfo::getTeamDataByFormation() const {
    // The index is not checked here: `setData` replaces one outside 0 to `kFormationCount` - 1 by
    // 0, and that count must not exceed the number of rows.
    return camp_team_data()[formation_];
}

std::array<InstanceId, kLineupSize> PlayerTeamInfo::getBattleOrder() const {
    std::array<InstanceId, kLineupSize> order{};
    for (int place = 0; place < kLineupSize; ++place) {
        const int position = getTeamDataByFormation()[place];
        // A place whose position lies past the team keeps 0. With four members, {0, 4, 3, 2, 1, 5}
        // gives members 0, none, 3, 2, 1, none.
        if (position < std::ssize(team_)) order[place] = team_[position];
    }
    return order;
}

void PlayerTeamInfo::setData(const Json& team) {
    team_ = lists::readIds(team["members"]);
    const int formation = team["formation"].smallInteger();
    formation_ = formation >= 0 && formation < kFormationCount ? formation : 0;
    buddies_ = lists::readIds(team["buddies"]);
}

std::vector<TeamEquipments> CardTeamEquipmentsInfo::getTeamEquipmentsByPosition(int serverPosition) const {
    // Entries read without a position carry `kNoPosition`, and without this test they would be
    // returned together as if worn by one role.
    if (serverPosition == kNoPosition) return {};
    return lists::filtered(teamEquipments,
                           [&](const TeamEquipments& entry) { return entry.position == serverPosition; });
}

std::optional<int> CardTeamEquipmentsInfo::positionOfEquip(InstanceId id) const {
    return positionOf(teamEquipments, id, false);
}

std::optional<int> CardTeamEquipmentsInfo::positionOfTreasure(InstanceId id) const {
    return positionOf(teamEquipments, id, true);
}

void CardTeamEquipmentsInfo::setTeamEquipments(const Json& list) {
    teamEquipments = lists::readObjects(list, [](const Json& entry) {
        return TeamEquipments{.id = entry["id"].integer(),
                              .index = static_cast<WearSlot>(entry["index"].smallInteger()),
                              .position = entry["position"].smallInteger(kNoPosition)};
    });
}

}  // namespace vesk

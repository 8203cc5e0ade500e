// Positions, the formation, buddies, worn items, and another player's lineup.
#include "model/Lineup.h"

#include <algorithm>

#include "sandbox/Areas.h"
#include "sandbox/Wire.h"

namespace vesk::sandbox {
namespace {

// The index that "position" names, once the player's level has opened its row of the table.
int openPlace(Request& request, std::string_view table, int firstRow) {
    // The lowest and highest index allowed go along with the field name. The row checked is
    // `firstRow` plus the index, but the bare index is returned, since the seats themselves count
    // from 0.
    const int place = request.integer("position", 0, kTeamSize - 1);
    require(request.player().level >= request.world.table(table).at(firstRow + place).integer("level"));
    return place;
}

// `team_config` counts its rows from 0, so position 3 is checked against row 3.
int openPosition(Request& request) {
    return openPlace(request, "team_config", 0);
}

// A template has one place at most, among the members and the buddies together.
void place(Player& player, Id& seat, Id heroId) {
    const Tid tid = player.hero(heroId).tid;
    const auto isDouble = [&](Id other) { return other != 0 && player.hero(other).tid == tid; };
    // `seat` refers into one of the two lists searched next. Emptying it first keeps its present
    // hero from counting as a double, so another hero of the same template, or the same one again,
    // can take that seat.
    seat = 0;
    require(std::ranges::none_of(player.team.members, isDouble) && std::ranges::none_of(player.team.buddies, isDouble));
    seat = heroId;
}

void placeMember(Request& request) {
    const int position = openPosition(request);
    require(position > 0);  // the leader stays
    place(request.player(), request.player().team.members.at(position), request.integer("id"));
}

void placeBuddy(Request& request) {
    // `buddies_config` counts its rows from 1: position 0 is checked against row 1, yet still
    // fills seat 0.
    Id& seat = request.player().team.buddies.at(openPlace(request, "buddies_config", 1));
    // An id of 0 ends here and leaves the seat empty, which is how a buddy is removed.
    seat = 0;
    if (const Id heroId = request.integer("id"); heroId != 0) place(request.player(), seat, heroId);
}

// Both position and slot must match. If nothing is worn there, nothing changes.
void takeOff(Player& player, int position, std::int64_t slot) {
    std::erase_if(player.worn, [&](const WornItem& item) { return item.position == position && item.slot == slot; });
}

// A thing that another position wears moves over.
void wear(Request& request, std::int64_t slot, Id id) {
    Player& player = request.player();
    const int position = openPosition(request);
    // The slot number alone decides whether `id` is looked up among the player's treasures or the
    // equipment.
    const bool isTreasure = slot >= kFirstTreasureSlot;
    const ConfigRow& row = isTreasure ? request.world.table("treasures_config").at(player.treasure(id).tid)
                                      : request.world.table("equipments_config").at(player.equip(id).tid);
    // An empty position can wear nothing, and a thing fits only the slot that equals its `type`.
    require(player.team.members.at(position) != 0 && row.integer("type") == slot);
    require(!isTreasure || row.integer("isWear") == 1);

    // This follows all the checks, so a refused change has removed nothing. The first removal
    // frees the target slot, the second drops the thing's old entry. If item 7 moves from position
    // 2 to position 0, the slot at position 2 stays empty.
    takeOff(player, position, slot);
    std::erase_if(player.worn, [id](const WornItem& item) { return item.id == id; });
    player.worn.push_back({id, static_cast<int>(slot), position});
}

void wearSeveral(Request& request) {
    const std::vector<std::int64_t> slots = request.integers("indexs"), ids = request.integers("ids");
    // The two lists are read in pairs, hence the equal sizes. All pairs go to the request's one
    // position, in order, so a later pair for the same slot replaces an earlier one.
    require(!ids.empty() && slots.size() == ids.size());
    for (std::size_t change = 0; change < ids.size(); ++change) wear(request, slots[change], ids[change]);
}

}  // namespace

void addLineupArea(Registry& registry) {
    registry.route(endpoint::updatePositionRole, placeMember);
    registry.route(endpoint::updateBuddy, placeBuddy);
    registry.route(endpoint::updateFormation, [](Request& request) {
        request.player().team.formation = request.integer("formation", 0, kFormationCount - 1);
    });
    registry.route(endpoint::updatePositionEquipment,
                   [](Request& request) { wear(request, request.integer("index"), request.integer("id")); });
    registry.route(endpoint::updatePositionEquipmentAuto, wearSeveral);
    registry.route(endpoint::updatePositionEquipmentOff, [](Request& request) {
        takeOff(request.player(), openPosition(request), request.integer("index"));
    });
    registry.route(endpoint::getTargetData, [](Request& request) {
        request.replyOnly(wire::lineup(request.world.view(request.integer("targetId"))));
    });
}

const AreaEntry entry{addLineupArea};

}  // namespace vesk::sandbox

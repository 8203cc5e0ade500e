/*
 * Finds a player's possessions by id with a linear search, and refuses the request when the id
 * isn't there.
 */
#include "sandbox/Player.h"

#include <algorithm>

#include "sandbox/Refusal.h"

namespace vesk::sandbox {
namespace {

// With `auto&` the constness of the list carries over to the result, so both sets of accessors
// share this search.
auto& ownedOrRefuse(auto& list, Id id) {
    for (auto& object : list) {
        if (object.id == id) return object;
    }
    // Must not return, since there is no object to give back.
    refuse();
}

}  // namespace

OwnedHero& Player::hero(Id heroId) {
    return ownedOrRefuse(heroes, heroId);
}

OwnedEquipment& Player::equip(Id equipmentId) {
    return ownedOrRefuse(equipment, equipmentId);
}

OwnedTreasure& Player::treasure(Id treasureId) {
    return ownedOrRefuse(treasures, treasureId);
}

const OwnedHero& Player::hero(Id heroId) const {
    return ownedOrRefuse(heroes, heroId);
}

const OwnedEquipment& Player::equip(Id equipmentId) const {
    return ownedOrRefuse(equipment, equipmentId);
}

const OwnedTreasure& Player::treasure(Id treasureId) const {
    return ownedOrRefuse(treasures, treasureId);
}

// One id can be checked against heroes and worn items alike because `newId` numbers them together.
// An id of 0 matches any empty place.
bool Player::isInUse(Id objectId) const {
    return std::ranges::count(team.members, objectId) > 0 || std::ranges::count(team.buddies, objectId) > 0 ||
           std::ranges::count(worn, objectId, &WornItem::id) > 0;
}

}  // namespace vesk::sandbox

/*
 * Keeps the players, the areas' slots and the broadcasts, and makes changes to them undoable as a
 * group. `edit`, `slot` and `addPlayer` store the earlier state at the first touch; `commit` then
 * drops these copies and `rollBack` puts them back. Changes therefore have to go through these
 * methods, or a rollback would miss them.
 */
#include "sandbox/World.h"

#include <algorithm>

#include "sandbox/PlayerFile.h"
#include "sandbox/Refusal.h"
#include "sandbox/Seeding.h"
#include "sandbox/Sides.h"

namespace vesk::sandbox {
namespace {

constexpr Id kFirstPlayerId = 1'000'001;

// Names what the fight value depends on. A further field that `lineupSide` comes to use belongs
// here too, or `commit` would keep an outdated `forcePoint`.
bool fightsAlike(const Player& a, const Player& b) {
    return a.level == b.level && a.team == b.team && a.worn == b.worn && a.heroes == b.heroes &&
           a.equipment == b.equipment && a.treasures == b.treasures && a.lineupEffects == b.lineupEffects;
}

}  // namespace

World::World(std::shared_ptr<const Tables> tables, const Clock& clock, std::uint64_t seed)
    : tables_(std::move(tables)), clock_(clock), seed_(seed), random_(seed) {}

const Player& World::view(Id id) const {
    require(exists(id));
    // Bots are made when first looked at and kept from then on, even though the method is const.
    // The seed makes the result independent of when that happens.
    if (!players_.contains(id)) players_.emplace(id, makeBot(tables(), static_cast<int>(id - kFirstBotId), seed_));
    return players_.at(id);
}

Player& World::edit(Id id) {
    // `view` runs first, so an unknown id is refused and a missing bot made before the copy. Later
    // calls keep the first copy.
    playersBefore_.try_emplace(id, view(id));
    return players_.at(id);
}

std::vector<Id> World::humanIds() const {
    std::vector<Id> ids;
    for (const auto& [id, player] : players_) {
        // Bots that were viewed are in the same map.
        if (!isBot(id)) ids.push_back(id);
    }
    return ids;
}

bool World::isNameTaken(std::string_view name) const {
    // Covers bots not made yet, whose names are not in `players_`.
    for (int number = 0; number < kBotCount; ++number) {
        if (botName(tables(), number) == name) return true;
    }
    return std::ranges::any_of(players_, [&](const auto& entry) { return entry.second.name == name; });
}

bool World::isOnline(Id id) const {
    if (isBot(id)) return id % 3 == 0;
    return std::ranges::any_of(sessions_, [&](const auto& entry) { return playerIdOf(entry.second.user) == id; });
}

Json& World::slot(const std::string& area) {
    slotsBefore_.try_emplace(area, slots_[area]);
    return slots_[area];
}

void World::broadcast(int from, const Player& player, Tid won) {
    broadcasts_.push_back({std::to_string(from), player.name, won});
}

std::optional<Id> World::playerIdOf(const std::string& user) const {
    const auto found = playerIdByUser_.find(user);
    if (found == playerIdByUser_.end()) return std::nullopt;
    return found->second;
}

Player& World::addPlayer(const std::string& user) {
    // Counts the users before adding this one: the first gets 1000001, the third 1000003.
    const Id id = kFirstPlayerId + std::ssize(playerIdByUser_);
    playerIdByUser_[user] = id;
    playersBefore_[id] = Player{};  // its id of 0 tells `rollBack` that there was none
    players_[id].id = id;
    return players_[id];
}

void World::commit() {
    for (const auto& [id, before] : playersBefore_) {
        Player& player = players_.at(id);
        // Runs on the final state, while the copies still exist to compare with.
        if (!fightsAlike(before, player)) player.forcePoint = fightValue(tables(), player);
    }
    playersBefore_.clear();
    slotsBefore_.clear();
    broadcastsBefore_ = broadcasts_.size();
}

void World::rollBack() {
    for (auto& [id, before] : playersBefore_) {
        if (before.id == id) {
            players_[id] = std::move(before);
        } else {
            players_.erase(id);
        }
    }
    // Has to follow the loop above, since a user is dropped when its player is gone.
    std::erase_if(playerIdByUser_, [&](const auto& entry) { return !players_.contains(entry.second); });
    for (auto& [area, before] : slotsBefore_) slots_[area] = std::move(before);
    playersBefore_.clear();
    slotsBefore_.clear();
    // Broadcasts are only appended, so cutting back to the committed number removes the new ones.
    broadcasts_.resize(broadcastsBefore_);
}

Json World::save() const {
    Json json = Json::object({{"users", Json::object()}, {"players", Json::array()}, {"slots", Json::object()}});
    for (const auto& [user, id] : playerIdByUser_) json.member("users").set(user, id);
    for (const auto& [id, player] : players_) json.member("players").push(savePlayer(player));
    for (const auto& [area, slot] : slots_) json.member("slots").set(area, slot);
    return json;
}

void World::load(const Json& json) {
    for (const auto& [user, id] : json["users"].members()) playerIdByUser_[user] = id.integer();
    // Saved bots return as they were, so `view` does not make them anew.
    for (const Json& entry : json["players"].items()) players_[entry["id"].integer()] = loadPlayer(entry);
    for (const auto& [area, slot] : json["slots"].members()) slots_[area] = slot;
    random_ = Random(seed_ + static_cast<std::uint64_t>(now()));  // or every restart would deal the same draws
}

}  // namespace vesk::sandbox

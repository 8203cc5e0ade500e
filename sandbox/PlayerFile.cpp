/*
 * Turns a player into JSON and back by walking its members recursively. Each record type has one
 * `describe`, which hands the name and reference of its members to a callback; `save` passes a
 * callback that writes them to JSON, `load` one that fills them from it. Numbers, strings, maps
 * and lists are handled by the two templates themselves, chosen at compile time by type. Both
 * directions share the same names, so they can't drift apart.
 */
#include "sandbox/PlayerFile.h"

#include <type_traits>

#include "base/Text.h"

namespace vesk::sandbox {
namespace {

// Each record lists its members once, for saving (where it is const) and for loading.
template <class T, class Record>
concept Is = std::is_same_v<std::remove_const_t<T>, Record>;

// The names are the keys in the saved data. After a renaming, the value under the old key is no
// longer read and the member keeps its default.
void describe(Is<OwnedHero> auto& hero, auto field) {
    field("id", hero.id);
    field("tid", hero.tid);
    field("level", hero.level);
    field("exp", hero.exp);
    field("rank", hero.rank);
}

// Both enchant maps are saved entry by entry, zeros included, so a property with the value 0 is
// still distinct from a missing one after loading.
void describe(Is<OwnedEquipment> auto& equipment, auto field) {
    field("id", equipment.id);
    field("tid", equipment.tid);
    field("level", equipment.level);
    field("additionalMoney", equipment.additionalMoney);
    field("enchants", equipment.enchants);
    field("pendingEnchants", equipment.pendingEnchants);
}

void describe(Is<OwnedTreasure> auto& treasure, auto field) {
    field("id", treasure.id);
    field("tid", treasure.tid);
    field("level", treasure.level);
    field("rank", treasure.rank);
    field("exp", treasure.exp);
}

void describe(Is<WornItem> auto& item, auto field) {
    field("id", item.id);
    field("slot", item.slot);
    field("position", item.position);
}

// Both lists are fixed arrays in which the index is the place, so the zeros of empty places are
// saved too.
void describe(Is<Team> auto& team, auto field) {
    field("members", team.members);
    field("buddies", team.buddies);
    field("formation", team.formation);
}

void describe(Is<StageStars> auto& stars, auto field) {
    field("worldId", stars.worldId);
    field("levelId", stars.levelId);
    field("count", stars.count);
}

void describe(Is<CampaignProgress> auto& progress, auto field) {
    field("stars", progress.stars);
    field("fightsToday", progress.fightsToday);
    field("lastComboTime", progress.lastComboTime);
    field("process", progress.process);
    field("heroProcess", progress.heroProcess);
}

void describe(Is<LoginRecord> auto& login, auto field) {
    field("lastDay", login.lastDay);
    field("loginCount", login.loginCount);
    field("continuousCount", login.continuousCount);
    field("signTime", login.signTime);
    field("onlineCount", login.onlineCount);
    field("onlineTime", login.onlineTime);
}

void describe(Is<RecruitRecord> auto& recruit, auto field) {
    field("lastFreeTime2", recruit.lastFreeTime2);
    field("lastFreeTime3", recruit.lastFreeTime3);
    field("must5", recruit.must5);
    field("recruitCount2", recruit.recruitCount2);
    field("recruitCount3", recruit.recruitCount3);
}

// The type is saved as its number, so the values of `PendingRewardType` must stay as they are for
// existing saves.
void describe(Is<PendingReward> auto& pending, auto field) {
    field("id", pending.id);
    field("type", pending.type);
    field("message", pending.message);
    field("reward", pending.reward);
    field("insertTime", pending.insertTime);
}

void describe(Is<Mail> auto& mail, auto field) {
    field("id", mail.id);
    field("type", mail.type);
    field("senderId", mail.senderId);
    field("message", mail.message);
    field("insertTime", mail.insertTime);
}

// A member left out here still compiles, but it isn't saved and comes back with its default.
void describe(Is<Player> auto& player, auto field) {
    field("id", player.id);
    field("name", player.name);
    field("level", player.level);
    field("exp", player.exp);
    field("vip", player.vip);
    field("pay", player.pay);
    field("star", player.star);
    field("forcePoint", player.forcePoint);
    field("money", player.money);
    field("gold", player.gold);
    field("expPoint", player.expPoint);
    field("shopPoint", player.shopPoint);
    field("fame", player.fame);
    field("prestige", player.prestige);
    field("energy1", player.energy1);
    field("energy2", player.energy2);
    field("recoverTime1", player.recoverTime1);
    field("recoverTime2", player.recoverTime2);
    field("goldSpent", player.goldSpent);
    field("goldBought", player.goldBought);
    field("heroes", player.heroes);
    field("equipment", player.equipment);
    field("treasures", player.treasures);
    field("stacks", player.stacks);
    field("team", player.team);
    field("worn", player.worn);
    field("lineupEffects", player.lineupEffects);
    field("campaign", player.campaign);
    field("login", player.login);
    field("recruit", player.recruit);
    field("pendingRewards", player.pendingRewards);
    field("mails", player.mails);
    field("bags", player.bags);
    field("worldRewards", player.worldRewards);
    field("variableEver", player.variableEver);
    field("variableGrowPlan", player.variableGrowPlan);
    field("variableLogin", player.variableLogin);
    field("variableLevel", player.variableLevel);
    field("variableBuyGift", player.variableBuyGift);
    field("variableRewardCountEver", player.variableRewardCountEver);
    field("variableDaily", player.variableDaily);
    field("variableBuyItem", player.variableBuyItem);
    field("variableRewardCount", player.variableRewardCount);
    field("slots", player.slots);
    field("dailySlots", player.dailySlots);
    field("lastId", player.lastId);
}

template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Number = std::is_integral_v<T> || std::is_enum_v<T>;

template <class T>
Json save(const T& value) {
    // Stays absent for an empty list or map. `load` then skips it, and the member of a new player
    // is empty anyway.
    Json json;
    // The order of the branches matters: strings and maps have `begin()` too, so they must be
    // caught before the list branch. What is left is taken for a record and needs a `describe`
    // declared above this template, because a later one in the unnamed namespace wouldn't be
    // found.
    if constexpr (Number<T>) {
        json = static_cast<std::int64_t>(value);
    } else if constexpr (Is<T, std::string> || Is<T, Json>) {
        json = value;
    } else if constexpr (Map<T>) {
        // Object keys are text, so a numeric key such as 1100 is stored as "1100" and parsed again
        // by `load`.
        for (const auto& [key, entry] : value) json.set(Json(key).text(), entry);
    } else if constexpr (requires { value.begin(); }) {
        for (const auto& entry : value) json.push(save(entry));
    } else {
        describe(value, [&](const char* name, const auto& member) { json.set(name, save(member)); });
    }
    return json;
}

template <class T>
void load(const Json& json, T& value) {
    // Keeps the default for whatever the save lacks, so a player saved before a member existed
    // still loads: without "energy1" it starts at 150, without "must5" at 10.
    if (!json.present()) return;
    if constexpr (Number<T>) {
        value = static_cast<T>(json.integer());
    } else if constexpr (Is<T, std::string>) {
        value = json.text();
    } else if constexpr (Is<T, Counters>) {
        // `Counters` is a map as well, but its keys must be turned back into numbers, so it comes
        // before the general case. A key that doesn't parse is counted under 0.
        for (const auto& [key, count] : json.members()) value[parseInteger(key).value_or(0)] = count.integer();
    } else if constexpr (Map<T>) {
        // For the slots, whose keys are text and whose values are already JSON. `insert` doesn't
        // replace existing entries, so the map should be empty beforehand.
        value.insert(json.members().begin(), json.members().end());
    } else if constexpr (requires { value.begin(); }) {
        // A vector takes the saved length first, so that its elements exist before they are
        // filled. A `std::array` has no `resize` and keeps its own size, whatever the length of
        // the saved list.
        if constexpr (requires { value.resize(0); }) value.resize(json.size());
        for (std::size_t i = 0; i < value.size(); ++i) load(json.at(i), value[i]);
    } else {
        describe(value, [&](const char* name, auto& member) { load(json[name], member); });
    }
}

}  // namespace

Json savePlayer(const Player& player) {
    return save(player);
}

// Starts from a new `Player`, because `load` leaves members without saved data untouched and adds
// to maps without clearing them.
Player loadPlayer(const Json& json) {
    Player player;
    load(json, player);
    return player;
}

}  // namespace vesk::sandbox

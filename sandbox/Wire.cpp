/*
 * Builds the JSON that replies carry out of a `Player`: the whole state, only what changed, or the
 * part that others see. Small `toJson` overloads write the single objects, and `addState` puts
 * them together under the names of the reply. `fullState` and `addChanges` both go through
 * `addState`, with and without an earlier copy to compare with, so a member added there reaches
 * both. `lineup` is built separately, and the fight calculation in Sides.cpp reads it as well.
 */
#include "sandbox/Wire.h"

#include "sandbox/World.h"

namespace vesk::sandbox::wire {
namespace {

// Pairs each name in the reply with the field it comes from, so that one loop in `addState` can
// compare and write them all. A new list of counters needs only a row here to appear in both the
// full state and the changes.
constexpr std::pair<std::string_view, Counters Player::*> kCounterLists[] = {
    {"bags", &Player::bags},
    {"worldRewards", &Player::worldRewards},
    {"variableEver", &Player::variableEver},
    {"variableGrowPlan", &Player::variableGrowPlan},
    {"variableLogin", &Player::variableLogin},
    {"variableLevel", &Player::variableLevel},
    {"variableBuyGift", &Player::variableBuyGift},
    {"variableRewardCountEver", &Player::variableRewardCountEver},
    {"variableDaily", &Player::variableDaily},
    {"variableBuyItem", &Player::variableBuyItem},
    {"variableRewardCount", &Player::variableRewardCount},
};

Json toJson(const OwnedHero& hero) {
    return Json::object({{"id", hero.id},
                         {"tid", hero.tid},
                         {"level", hero.level},
                         {"exp", hero.exp},
                         {"rank", hero.rank},
                         {"additionalExp", 0}});
}

Json toJson(const OwnedEquipment& equipment) {
    return Json::object({{"id", equipment.id},
                         {"tid", equipment.tid},
                         {"level", equipment.level},
                         {"additionalMoney", equipment.additionalMoney}});
}

Json toJson(const OwnedTreasure& treasure) {
    return Json::object({{"id", treasure.id},
                         {"tid", treasure.tid},
                         {"level", treasure.level},
                         {"rank", treasure.rank},
                         {"exp", treasure.exp}});
}

// The slot goes out under the name `index`.
Json toJson(const WornItem& item) {
    return Json::object({{"id", item.id}, {"index", item.slot}, {"position", item.position}});
}

Json toJson(const StageStars& stars) {
    return Json::object({{"worldId", stars.worldId}, {"levelId", stars.levelId}, {"count", stars.count}});
}

Json toJson(const PendingReward& pending) {
    return Json::object({{"id", pending.id},
                         {"type", static_cast<int>(pending.type)},
                         {"message", pending.message},
                         {"reward", pending.reward},
                         {"insertTime", pending.insertTime}});
}

// The overloads for single entries have to stand above this template. They live in this namespace
// and not in that of the entry types, so a later one would not be found when the template is
// instantiated. An empty list gives an empty array, not a missing member.
template <class T>
Json toJson(const std::vector<T>& list) {
    Json json = Json::array();
    for (const T& entry : list) json.push(toJson(entry));
    return json;
}

Json toJson(const Team& team) {
    return Json::object({{"members", Json::arrayOf(team.members)},
                         {"formation", team.formation},
                         {"buddies", Json::arrayOf(team.buddies)}});
}

// The two progress values also go out in `record`, as `processNormal` and `processHero`; a change
// to either name or meaning concerns both places.
Json toJson(const CampaignProgress& progress) {
    return Json::object({{"levelStars", toJson(progress.stars)},
                         {"levelCounts", counters(progress.fightsToday)},
                         {"lastComboTime", progress.lastComboTime},
                         {"process", progress.process},
                         {"heroProcess", progress.heroProcess}});
}

Json toJson(const LoginRecord& login) {
    return Json::object({{"loginCount", login.loginCount},
                         {"continuousCount", login.continuousCount},
                         {"signTime", login.signTime},
                         {"onlineCount", login.onlineCount},
                         {"onlineTime", login.onlineTime}});
}

Json toJson(const RecruitRecord& recruit) {
    return Json::object({{"lastFreeTime2", recruit.lastFreeTime2},
                         {"lastFreeTime3", recruit.lastFreeTime3},
                         {"must5", recruit.must5},
                         {"recruitCount2", recruit.recruitCount2},
                         {"recruitCount3", recruit.recruitCount3}});
}

// A stack has no id of its own, so its tid serves as both. Items carry their number as `count`,
// pieces as `amount`. A stack that is used up is left out rather than sent as 0.
Json stacks(const Player& player, TidRange range) {
    const char* countName = range == TidRange::Item ? "count" : "amount";
    Json json = Json::array();
    for (const auto& [tid, count] : player.stacks) {
        if (count > 0 && tidRange(tid) == range)
            json.push(Json::object({{"id", tid}, {"tid", tid}, {countName, count}}));
    }
    return json;
}

// Flattens the values of all equipment into one list; `values` chooses between the enchants in
// force and the pending ones. Equipment 7 with two properties gives two entries with `equipmentId`
// 7, each with its property's id as `index`.
Json enchants(const Player& player, Counters OwnedEquipment::*values) {
    Json json = Json::array();
    for (const OwnedEquipment& equipment : player.equipment) {
        for (const auto& [property, value] : equipment.*values) {
            json.push(Json::object({{"equipmentId", equipment.id}, {"index", property}, {"value", value}}));
        }
    }
    return json;
}

// The first writer wins. This is what lets a handler put its own form of a member into the reply
// before the general state is added.
void setIfAbsent(Json& object, std::string_view name, Json value) {
    if (!object[name].present()) object.set(name, std::move(value));
}

// Without `before`, everything counts as changed.
void addState(Json& data, const Player* before, const Player& now) {
    // Compares a whole field at a time, so one changed entry sends its complete list. The null
    // test comes first, since without `before` there is nothing to compare.
    const auto changed = [&](auto member) { return !before || before->*member != now.*member; };
    const auto add = [&](std::string_view name, auto member) {
        if (changed(member)) setIfAbsent(data, name, toJson(now.*member));
    };
    // The check is made for each list within the bag: if `data` already has `cardItems`, that one
    // stays and the others are still added beside it.
    const auto addToBag = [&](std::string_view name, Json list) {
        setIfAbsent(data.member("playerBag"), name, std::move(list));
    };

    // Goes out without a comparison, so even a reply in which nothing changed carries the record.
    setIfAbsent(data, "cardPlayer", record(now));
    add("team", &Player::team);
    add("cardTeamEquipments", &Player::worn);
    add("normalWorldData", &Player::campaign);
    add("loginInfo", &Player::login);
    add("recruitData", &Player::recruit);
    add("tempRewards", &Player::pendingRewards);
    for (const auto& [name, member] : kCounterLists) {
        if (changed(member)) setIfAbsent(data, name, counters(now.*member));
    }

    if (changed(&Player::heroes)) addToBag("cardRoles", toJson(now.heroes));
    if (changed(&Player::treasures)) addToBag("cardTreasures", toJson(now.treasures));
    // Three lists come from this one field: the equipment itself goes into the bag, while both
    // kinds of enchants stand beside the bag at the top level. Any difference in the field sends
    // all three.
    if (changed(&Player::equipment)) {
        addToBag("cardEquipments", toJson(now.equipment));
        setIfAbsent(data, "cardEquipmentEnhancements", enchants(now, &OwnedEquipment::enchants));
        setIfAbsent(data, "tempEquipmentEnhancements", enchants(now, &OwnedEquipment::pendingEnchants));
    }
    // One map of stacks is split by the range of the tid, so using up a single item also sends
    // both lists of pieces again.
    if (changed(&Player::stacks)) {
        addToBag("cardItems", stacks(now, TidRange::Item));
        addToBag("cardRolePieces", stacks(now, TidRange::HeroPiece));
        addToBag("cardEquipmentPieces", stacks(now, TidRange::EquipmentPiece));
    }
}

}  // namespace

// A counter that fell back to 0 looks the same here as one that was never set.
Json counters(const Counters& counters) {
    Json json = Json::array();
    for (const auto& [id, count] : counters) {
        if (count != 0) json.push(Json::object({{"id", id}, {"count", count}}));
    }
    return json;
}

// Mostly the player's own numbers, but `templateId` is the tid of the leader, so the player needs
// a leader before this is called.
Json record(const Player& player) {
    return Json::object({
        {"playerId", player.id},
        {"name", player.name},
        {"templateId", player.leader().tid},
        {"level", player.level},
        {"exp", player.exp},
        {"vip", player.vip},
        {"pay", player.pay},
        {"star", player.star},
        {"forcePoint", player.forcePoint},
        {"money", player.money},
        {"gold", player.gold},
        {"expPoint", player.expPoint},
        {"shopPoint", player.shopPoint},
        {"fame", player.fame},
        {"energy1", player.energy1},
        {"energy2", player.energy2},
        {"recoverTime1", player.recoverTime1},
        {"recoverTime2", player.recoverTime2},
        {"processNormal", player.campaign.process},
        {"processHero", player.campaign.heroProcess},
    });
}

Json mail(const World& world, const Mail& mail) {
    // The existence test must come before `view`, which refuses an unknown id. A mail without an
    // existing sender goes out with an empty name and a tid of 0. A bot as sender is made by
    // `view` if it was not there yet.
    const Player* sender = world.exists(mail.senderId) ? &world.view(mail.senderId) : nullptr;
    return Json::object({{"id", mail.id},
                         {"type", mail.type},
                         {"message", mail.message},
                         {"insertTime", mail.insertTime},
                         {"friendId", mail.senderId},
                         {"friendName", sender ? sender->name : ""},
                         {"tid", sender ? sender->leader().tid : 0}});
}

Json lineup(const Player& player) {
    const auto inUse = [&](const auto& list) {
        Json json = Json::array();
        for (const auto& object : list) {
            // The id alone decides, for heroes, equipment and treasures alike. What the team does
            // not use is left out, so the calculator in `lineupSide` sees only what takes part.
            if (player.isInUse(object.id)) json.push(toJson(object));
        }
        return json;
    };
    Json data = Json::object({{"cardPlayer", record(player)}});
    data.set("team", toJson(player.team)).set("cardTeamEquipments", toJson(player.worn));
    Json& bag = data.member("playerBag");
    bag.set("cardRoles", inUse(player.heroes));
    bag.set("cardEquipments", inUse(player.equipment));
    bag.set("cardTreasures", inUse(player.treasures));
    return data;
}

Json fullState(const Player& player) {
    // Starts with nothing in it, so `setIfAbsent` finds no member to keep and writes everything.
    Json data;
    addState(data, nullptr, player);
    return data;
}

// Call it after the handler has put in its own members, because those already present win.
// `before` has to be a copy from before the changes, not a reference to the same player.
void addChanges(Json& data, const Player& before, const Player& now) {
    addState(data, &before, now);
}

}  // namespace vesk::sandbox::wire

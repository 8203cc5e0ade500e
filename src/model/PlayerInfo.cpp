/*
 * Folds a reply's player object into the profile one member at a time, with the current value as
 * the fallback. Counts and amounts outside their bounds are refused, while times are clamped. The
 * level goes through `setLevel`, which notes a rise until the flag is reset.
 */
#include "model/PlayerInfo.h"

#include "base/Log.h"
#include "model/Lists.h"

namespace vesk {
namespace {

// Fits a 32-bit `int`, so the cast in `take` cannot truncate a count.
constexpr std::int64_t kLargestCount = 1'000'000'000;

}  // namespace

int PlayerInfo::getLevel() const {
    return std::min(level_.value_or(0), kMaxPlayerLevel);
}

// Compares uncapped levels, so going from 80 to 81 is a rise although `getLevel` says 80 both
// times. A later drop does not clear the flag.
void PlayerInfo::setLevel(int level) {
    if (level_ && level > *level_) isLevelChange_ = true;
    level_ = level;
}

void PlayerInfo::merge(const Json& cardPlayer) {
    // What is no integer leaves the field alone, as does a number outside the field's bounds, which is logged.
    const auto take = [&](std::string_view member, auto& field, std::int64_t lowest, std::int64_t highest) {
        const std::optional<std::int64_t> value = cardPlayer[member].optionalInteger();
        if (!value) return false;
        if (*value < lowest || *value > highest) {
            log::warning("the player's {} cannot be {}: it stays {}", member, *value, field);
            return false;
        }
        field = static_cast<std::remove_reference_t<decltype(field)>>(*value);
        return true;
    };
    const auto takeCount = [&](std::string_view member, int& field) { take(member, field, 0, kLargestCount); };
    const auto takeAmount = [&](std::string_view member, std::int64_t& field) {
        take(member, field, 0, lists::kLargestAmount);
    };

    playerId = cardPlayer["playerId"].integer(playerId);
    playerTid = cardPlayer["templateId"].integer(playerTid);
    name = cardPlayer["name"].text(name);
    // Works on a copy and calls `setLevel` only for an accepted value. Storing 0 for a missing
    // level would make the first real one look like a rise.
    if (int level = getUncappedLevel(); take("level", level, 1, kLargestCount)) setLevel(level);
    takeCount("vip", vip);
    takeAmount("pay", pay);
    takeAmount("exp", exp);
    takeAmount("forcePoint", fight);
    takeAmount("money", money);
    takeAmount("gold", gold);
    takeAmount("expPoint", expPoint);
    takeAmount("shopPoint", shopPoint);
    takeAmount("fame", fame);
    takeCount("energy1", energy1);
    takeCount("energy2", energy2);
    recoverTime1 = lists::amountOf(cardPlayer["recoverTime1"], recoverTime1);
    recoverTime2 = lists::amountOf(cardPlayer["recoverTime2"], recoverTime2);
    processNormal = cardPlayer["processNormal"].smallInteger(processNormal);
    processHero = cardPlayer["processHero"].smallInteger(processHero);
    star = cardPlayer["star"].smallInteger(star);
}

}  // namespace vesk

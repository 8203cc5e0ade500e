#include "model/PlayerInfo.h"

#include "model/Lists.h"

namespace vesk {

int PlayerInfo::getLevel() const {
    return std::min(level_.value_or(0), kMaxPlayerLevel);
}

void PlayerInfo::setLevel(int level) {
    if (level_ && level > *level_) isLevelChange_ = true;
    level_ = level;
}

void PlayerInfo::merge(const Json& cardPlayer) {
    const auto takeSmall = [&](std::string_view member, int& field) { field = cardPlayer[member].smallInteger(field); };
    const auto takeAmount = [&](std::string_view member, std::int64_t& field) {
        field = lists::amountOf(cardPlayer[member], field);
    };

    playerId = cardPlayer["playerId"].integer(playerId);
    playerTid = cardPlayer["templateId"].integer(playerTid);
    name = cardPlayer["name"].text(name);
    if (const Json& level = cardPlayer["level"]; level.optionalInteger()) setLevel(level.smallInteger());
    takeSmall("vip", vip);
    takeAmount("pay", pay);
    takeAmount("exp", exp);
    takeAmount("forcePoint", fight);
    takeAmount("money", money);
    takeAmount("gold", gold);
    takeAmount("expPoint", expPoint);
    takeAmount("shopPoint", shopPoint);
    takeAmount("fame", fame);
    takeSmall("energy1", energy1);
    takeSmall("energy2", energy2);
    takeAmount("recoverTime1", recoverTime1);
    takeAmount("recoverTime2", recoverTime2);
    takeSmall("processNormal", processNormal);
    takeSmall("processHero", processHero);
    takeSmall("star", star);
}

}  // namespace vesk

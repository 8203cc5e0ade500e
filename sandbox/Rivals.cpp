/*
 * Carries out the steps that follow or surround a fight between players: it sets up a troop as the
 * opponent, turns a result into pay and reply members, and sends the mails about it. `settleFight`
 * takes a replay that has been fought already, so callers fight first and settle after.
 */
#include "sandbox/Rivals.h"

#include "base/Text.h"
#include "sandbox/Rules.h"

namespace vesk::sandbox {

std::string teamText(const Player& player) {
    std::vector<std::string> tids;
    // An empty position holds 0 and is written as 0, so later members keep their places in the
    // text.
    for (const Id member : player.team.members) tids.push_back(std::to_string(member ? player.hero(member).tid : 0));
    return join(tids, ";");
}

PvpReplay fightTroop(World& world, const Player& player, std::int64_t troopId) {
    return pvpFight(world, player, troopSide(world.tables(), troopId, {.level = player.level}), 0);
}

Json settleFight(World& world, Player& player, const PvpReplay& fight, bool tookPiece) {
    constexpr int kSilverALevel = 20, kWinnersExp = 2, kLosersExp = 1;
    const bool won = fight.replay.win;
    // At level 30 a win pays 20 * 30 = 600 silver and a loss 300.
    const std::int64_t silver = kSilverALevel * player.level / (won ? 1 : 2);
    const Json reward = settlePvpFight(world, player, won, silver, won ? kWinnersExp : kLosersExp, tookPiece);
    return Json::object({{"replay", fight.toJson()}, {"reward", reward}});
}

void sendBattleMail(World& world, Id defender, int type, const Player& attacker, std::int64_t loss) {
    // The first two parts are a report's id and the silver lost: the sandbox keeps no reports and takes no silver.
    if (!isBot(defender)) sendMail(world, world.edit(defender), type, attacker.id, fmt::format("0|0|{}", loss));
}

void payRankReward(World& world, Player& player, PendingRewardType type, std::int64_t rank, const std::string& reward) {
    constexpr int kArenaRankMail = 210, kContestRankMail = 220;
    addPendingReward(world, player, type, reward);
    // One mail goes out for each silver part. A reward without silver sends none, yet it still
    // waits among the pending ones.
    for (const IdCount& part : parseRewards(reward)) {
        if (part.id != CurrencyTid::kMoney) continue;
        sendMail(world, player, type == PendingRewardType::Arena ? kArenaRankMail : kContestRankMail, 0,
                 fmt::format("{}|{}", rank, formatRewards({part})));
    }
}

}  // namespace vesk::sandbox

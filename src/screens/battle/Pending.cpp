/*
 * Gives the battle entry points empty bodies: the two that start a campaign fight return false,
 * and the others do nothing and call none of the callbacks passed to them.
 */
#include "screens/battle/Battle.h"

namespace vesk {

bool pveResponse(const ReplyEnvelope&, int) {
    return false;
}
bool pveResponseJY(const ReplyEnvelope&, FightKind) {
    return false;
}
void claimFightReward(Node&, Callback, Callback) {}
void startPrologue() {}
void battleSceneInitAdv(Node&, GivenBattle) {}
void startGivenBattle(GivenBattle) {}
void startPvpBattle(PvpBattleHandoff) {}
void showWinResult(const PveReward&, const ResultLevel&, Node&, Callback) {}
void showFailedResult(const ResultLevel&, Node&, Callback) {}
void showYaoqianshuResult(std::int64_t, std::int64_t, Node&, Callback) {}
void showUplevel(Node&) {}

}  // namespace vesk

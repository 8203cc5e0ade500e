/*
 * Picks a tutorial chapter from a table by level and experience, installs two reply handlers and
 * heals a list of battle roles. The first reads the global player record, the handlers keep what
 * they captured until a reply runs them, and the healing works through the triggers set
 * beforehand.
 */
#include "dormant/SpareRoutines.h"

#include "frame/Client.h"
#include "frame/HttpUtil.h"
#include "frame/SceneUtil.h"
#include "screens/battle/BattleRole.h"
#include "screens/tower/TowerPopups.h"
#include "ui/Tutorial.h"

namespace vesk::dormant {
namespace {

constexpr HandleKey kSpareMerge = replyKey("GlobalUI", 3), kTowerRanking = replyKey("TowerScene", 3);

struct ChapterStart {
    int level;
    int expBelow;
    std::string_view doneFlag;  // empty for a chapter that leaves none
    tutorial::Step step;
};

// The first row that fits is taken.
constexpr ChapterStart kChapterStarts[] = {
    {2, 1, "help1", {1, 1}},      {3, 1, "help2", {2, 1}},        {4, 1, "", {3, 1}},
    {5, 1, "help4_1", {4, 1}},    {5, 1, "help4_2", {4, 6}},      {5, 1, "help4_3", {4, 9}},
    {9, 1, "help7", {7, 1}},      {10, 1, "help8", {8, 1}},       {11, 110, "help13", {13, 1}},
    {12, 150, "help9", {9, 1}},   {13, 150, "help10_1", {10, 1}}, {13, 150, "help10_2", {10, 6}},
    {14, 150, "help11", {11, 1}}, {15, 150, "help12", {12, 1}},
};

}  // namespace

void checkStartHelp() {
    const PlayerInfo& player = global().playerInfo;
    for (const ChapterStart& start : kChapterStarts) {
        // A level 5 player with no experience gets step {4, 1}, or {4, 6} once "help4_1" is done.
        // With 1 point no level 5 row fits, and nothing starts.
        if (player.getLevel() != start.level || player.exp >= start.expBelow) continue;
        if (!start.doneFlag.empty() && tutorial::isDone(start.doneFlag)) continue;
        tutorial::moveTo(start.step);
        return;
    }
}

void registerSpareMergeHandler(Callback httpCallBack) {
    setReplyHandler(kSpareMerge, [httpCallBack = std::move(httpCallBack)](const ReplyEnvelope& reply) {
        mergeReply(reply);
        if (httpCallBack) httpCallBack();
    });
}

void registerTowerRankingHandler(Node& towerScreen) {
    // The handle is tested when the reply arrives, as the screen can go away between registering
    // and then.
    setReplyHandler(kTowerRanking, [screen = Handle<Node>(towerScreen)](const ReplyEnvelope& reply) {
        if (screen) top50(*screen, reply.data);
    });
}

void AttackHandlerHeal::doEffect() const {
    for (const Trigger& trigger : triggers_) trigger.role->heal(trigger.value);
}

}  // namespace vesk::dormant

/*
 * Plays the prologue page and, when its timeline ends, asks the server for the first level. A
 * failed request or a reply that cannot start the level replays the page, whose end sends the
 * request again, so this repeats until a level starts.
 */
#include "dormant/Screens.h"
#include "screens/battle/Battle.h"
#include "ui/Screen.h"
#include "ui/Tutorial.h"

namespace vesk::dormant {
namespace {

constexpr HandleKey kFirstLevel = replyKey("LoginIndexScence", 5), kOwnFirstLevel = replyKey("ProGlumnScene", 1);
constexpr int kEasiest = 1;

// The reply is merged before the battle is started from it. False tells the caller that no level
// began.
bool startFirstLevel(const ReplyEnvelope& reply) {
    setGlobalData(reply.data);
    return pveResponse(reply, kEasiest);
}

}  // namespace

void ProglumnSceneInit(Node& parent) {
    clearHelpResource();
    setReplyHandler(kOwnFirstLevel, startFirstLevel);
    Layout& page = parent.add<Layout>("battle/Text_Anim_02");
    page.onTimelineEnd([&page](const std::string& timeline) {
        // The page ends in black and has no button, so after a failure it is told again.
        const auto retell = [&page, timeline] { page.play(timeline); };
        const auto answered = [retell](const ReplyEnvelope& reply) {
            if (!startFirstLevel(reply)) retell();
        };
        const Query firstLevel{{"worldId", 1}, {"levelId", 1}, {"difficulty", kEasiest}};
        request(page, endpoint::insertNormalWroldProcess, firstLevel, kFirstLevel, answered, {.failed = retell});
    });
}

}  // namespace vesk::dormant

// The mailbox, newest first. The other areas write the mails; friend requests are answered in Friends.cpp.
#include "sandbox/Areas.h"
#include "sandbox/Paging.h"

namespace vesk::sandbox {
namespace {

constexpr std::size_t kPageSize = 8;
// Each range includes its first type and excludes its end: battle mails are 0 to 99, friend mails
// 100 to 199 and system mails 200 to 999. Type 131 therefore lists as a friend mail.
constexpr int kFirstFriendType = 100, kFirstSystemType = 200, kEndOfTypes = 1000;

// The bounds are captured by value, because the handler is called long after this function has
// returned.
Handler queryTypes(int first, int end) {
    return [first, end](Request& request) {
        // Filtering and reversing work on a copy, so the stored mailbox keeps its order, oldest
        // first. Both happen before the paging, so that a page is cut from mails of the wanted
        // types only.
        std::vector<Mail> mails = request.player().mails;
        std::erase_if(mails, [&](const Mail& mail) { return mail.type < first || mail.type >= end; });
        std::ranges::reverse(mails);
        const auto describe = [&](const Mail& mail) { return wire::mail(request.world, mail); };
        request.set("mails", pageOf(request, mails, kPageSize, describe));
    };
}

void seedVeteran(World& world, Player& player, const Veteran&) {
    struct Seed {
        int daysAgo, type;
        Id senderId;
        const char* message;
    };
    // Listed from oldest to newest, since the mailbox query merely reverses the stored order and
    // doesn't sort by time.
    constexpr Seed kSeeds[] = {
        {9, 220, 0, "12|99000*50"},
        {8, 140, botId(30), ""},
        {6, 131, botId(2), ""},
        {5, 130, botId(12), ""},
        {4, 21, botId(6), "0|0|14"},
        {3, 31, botId(25), ""},
        {2, 34, botId(8), "0|1200|71011"},
        {2, 12, botId(9), "0|3000|18"},
        {1, 210, 0, "18|98000*20000"},
        {1, 10, botId(21), ""},
        {0, 120, botId(13), "今晚有一趟镖要过黑风岭，可愿同行？"},
        {0, 110, botId(28), "久仰大名，交个朋友吧。"},
    };
    for (const Seed& seed : kSeeds) {
        sendMail(world, player, seed.type, seed.senderId, seed.message);
        // `sendMail` has just put the new mail at the back, stamped with the present. The stamp is
        // in milliseconds, so a mail 9 days old moves back by 9 * 86400 * 1000.
        player.mails.back().insertTime -= seed.daysAgo * kSecondsPerDay * 1000;
    }
}

}  // namespace

void addMailArea(Registry& registry) {
    registry.route(endpoint::queryAllMails, queryTypes(0, kEndOfTypes));
    registry.route(endpoint::queryBattleMails, queryTypes(0, kFirstFriendType));
    registry.route(endpoint::queryFriendMails, queryTypes(kFirstFriendType, kFirstSystemType));
    registry.route(endpoint::querySystemMails, queryTypes(kFirstSystemType, kEndOfTypes));
    registry.onVeteran(seedVeteran);
}

const AreaEntry entry{addMailArea};

}  // namespace vesk::sandbox

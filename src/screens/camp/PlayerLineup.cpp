// Another player's lineup, read-only. It has a state of its own, so nothing of it can reach the player's.
#include "screens/camp/Camp.h"
#include "screens/camp/LineupPages.h"
#include "screens/hero/Hero.h"

namespace vesk {
namespace {

constexpr HandleKey kFetchLineup = replyKey("CampScene", 4);
// The backdrop keeps touches from the pages' buttons and strip; only the swipes come before it.
constexpr int kBackdropPriority = -131, kSwipePriority = -132;
constexpr int kViewZ = 5000;

bool holdsLineup(const Json& data) {
    return data["cardPlayer"].isObject() && data["playerBag"].isObject() && data["team"].isObject() &&
           data["cardTeamEquipments"].isArray();
}

class PlayerLineup : public Popup {
public:
    explicit PlayerLineup(std::int64_t playerId) : Popup("camp/other_player", kBackdropPriority) {
        setZ(kViewZ);
        onTap(
            "closeViewBtn", [this] { close(); }, sound::kClose);
        request(*this, endpoint::getTargetData, {{"targetId", playerId}}, kFetchLineup,
                [this](const ReplyEnvelope& reply) { showLineup(reply.data); }, {.whenGone = nullptr});
    }

private:
    void showLineup(const Json& data) {
        if (!holdsLineup(data)) return autoDialog(*this, "无法查看对方阵容");
        target_.setGlobalData(data);
        setText("viewTitle", target_.playerInfo.name + "的阵容");

        auto& pages = emptied("all").add<lineup::LineupPages>(target_, 1);
        pages.setTouchPriority(kSwipePriority);
        pages.button("campBtn").setEnabled(false);
        pages.button("autoEquipBtn").setEnabled(false);
        pages.onCardTap = [this, &pages] {
            if (pages.member().getRole()) showHeroInfo(*this, target_, pages.member().getTid());
        };
    }

    PlayerState target_{global().sharedTables()};
};

}  // namespace

void showPlayerLineup(Node& parent, std::int64_t playerId) {
    parent.add<PlayerLineup>(playerId).setPosition(parent.toLocal({}));
}

}  // namespace vesk

// The rewards that the server keeps until the player claims them.
#include "screens/reward/Reward.h"
#include "ui/Bars.h"
#include "ui/ClaimList.h"
#include "ui/Effects.h"
#include "ui/Format.h"

namespace vesk {
namespace {

constexpr HandleKey kPendingRewards = replyKey("mainMenuScene", 5);

// Types 1 and 3 have fixed titles; any other type shows the server's message, or a general title
// when that is empty. insertTime is divided by 1000 before it is formatted as a date.
ClaimRow describe(const Json& entry) {
    constexpr int kArena = 1, kContest = 3;
    const std::int64_t type = entry["type"].integer();
    const std::string message = entry["message"].text();
    const std::string otherTitle = message.empty() ? "其他奖励奖励" : message;
    return {.title = type == kArena     ? "擂台奖励"
                     : type == kContest ? "比武奖励"
                                        : otherTitle,
            .reward = entry["reward"].text(),
            .note = getFormatDate(entry["insertTime"].integer() / 1000),
            .abbreviate = false};
}

class TempRewards : public Popup {
public:
    TempRewards() : Popup("reward/ui_tc_libao_06", kMenuPriority) {
        createLayer(*this);
        onTimelineEnd([this](const std::string&) { clearLayer(*this); });
        closeOnTapBeside();
        onTap(
            "updateAllTempRewards", [this] { claimAll(); }, sound::kClose);
        reload();
    }

private:
    // Rows and claims find their entry by index in entries_, so the list and the rows are always
    // replaced together.
    void reload() {
        entries_ = global().tempRewards.items();
        show("nothingLeft", entries_.empty());
        const auto claimOne = [this](int index) {
            claim(endpoint::updateATempReward, Query{{"tempId", entries_[index]["id"].text()}}.withLeadingAmpersand());
        };
        showClaimRows(tableView("listParent"), static_cast<int>(entries_.size()),
                      [this](int index) { return describe(entries_[index]); }, claimOne, {.firstAtBottom = true});
    }

    // The button is disabled first so that a second tap can't send the request again. The closing
    // animation doesn't wait for the reply, which may therefore arrive after the popup has gone.
    void claimAll() {
        button("updateAllTempRewards").setEnabled(false);
        play("out", [this] { close(); });
        claim(endpoint::updateAllTempRewards, {});
    }

    // The reply belongs to the screen below, which outlasts the popup.
    void claim(std::string_view path, const Query& query) {
        // Only the redraw is bound to the popup; the merge and the top bar's refresh happen even
        // without it. The merge comes first because reload reads tempRewards from the global data.
        request(*parent(), path, query, kPendingRewards,
                [redraw = bound([this] { reload(); })](const ReplyEnvelope& reply) {
                    setGlobalData(reply.data);
                    redraw();
                    TopInit();
                });
    }

    Json::Array entries_;
};

}  // namespace

// If the popup is already open, the call plays the sound and leaves it as it is.
void showtempRewards(Node& parent) {
    playSound(sound::kPopup);
    auto& popup = client().state<Handle<TempRewards>>();
    if (!popup) popup = parent.add<TempRewards>();
}

}  // namespace vesk

// The dig event: some free digs by VIP level, then paid ones, singly or five at a time.
#include "screens/activities/Pages.h"
#include "ui/Format.h"
#include "ui/Previews.h"
#include "ui/PurchaseChecks.h"

namespace vesk::activities {
namespace {

// A dig costs 20 gold. kMostDigs is the ceiling for digCount_, and the page shows what is left
// below it.
constexpr int kPriceOfOne = 20, kMostDigs = 1000, kManyAtOnce = 5;

// The taps only send requests. Each reply goes through ask() to showEvent(), which rewrites the
// times and counts and then the labels, so no dig is counted here before the server has answered.
class DigPage : public View {
public:
    explicit DigPage(Node& screen) : View("activities/ui_p16_06"), screen_(screen) {
        onTap(
            "dig1", [this] { digOnce(); }, sound::kNone);
        onTap(
            "dig5", [this] { digFive(); }, sound::kNone);
        onTap(
            "baowuyulan", [this] { showDigReward(screen_); }, sound::kNone);
        // Until the first reply endTime_ is 0, so secondsLeft() is negative: the countdown reads
        // as over and both dig buttons refuse.
        onEntered([this] { ask(endpoint::getDigData, {}); });
        every(1, [this] { showCountdown(); });
    }

private:
    // The second that is running counts as over.
    std::int64_t secondsLeft() const { return endTime_ - getServerTime() - 1; }
    std::int64_t freeDigsLeft() const { return allowance_ - freeCount_; }

    void showCountdown() { setText("timeTTF", secondsLeft() > 0 ? getTimeString(secondsLeft()) : "活动已结束"); }

    void ask(std::string_view path, const Query& query) {
        // The global data goes first, because showEvent() reads the player's gold from global().
        request(*this, path, query, [this](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            showGrantedRewards(screen_, reply.data["message"]);
            showEvent(reply.data);
        });
    }

    // Every reply holds the event as the server now sees it, so what it leaves out counts as none.
    void showEvent(const Json& data) {
        // The reply's times are divided by 1000 to match the seconds of getServerTime(); the
        // fraction is dropped, so 5999 becomes 5.
        beginTime_ = data["beginTime"].integer() / 1000;
        endTime_ = data["endTime"].integer() / 1000;
        freeCount_ = data["freeCount"].smallInteger();
        digCount_ = data["digCount"].smallInteger();

        show("visibleNode");
        showCountdown();
        setText("timettf1", getFormatDate(beginTime_) + "至" + getFormatDate(endTime_));
        setNumber("moneyTTF", global().playerInfo.gold);
        setNumber("digTTF", kMostDigs - digCount_);
        setText("freeTTF", fmt::format("免费 {}次", freeDigsLeft()));
        // The same test as in digOnce(), so the node on show matches what the next single dig will
        // cost.
        show("freeNode", freeDigsLeft() > 0);
        show("glodNode", freeDigsLeft() <= 0);
    }

    // True means that the caller must stop, and the player has been told. With endTime_ at 100, a
    // tap at 99 is refused already, since 100 - 99 - 1 is 0.
    bool refuseWhenOver() {
        if (secondsLeft() <= 0) autoDialog(screen_, "活动已经结束");
        return secondsLeft() <= 0;
    }

    // Five digs need 20 * 5 = 100 gold. When checkGold() says no, nothing is sent.
    void digForGold(int count) {
        if (checkGold(kPriceOfOne * count, screen_)) ask(endpoint::updateDig, {{"count", count}});
    }

    void digOnce() {
        if (refuseWhenOver()) return;
        // The ceiling matters only once the free digs are gone: a free dig is sent even when
        // digCount_ has reached 1000.
        if (freeDigsLeft() <= 0 && digCount_ >= kMostDigs) return autoDialog(screen_, "挖宝次数已用完");
        freeDigsLeft() > 0 ? ask(endpoint::updateDigFree, {{"count", 1}}) : digForGold(1);
        play("01");
    }

    // This asks gold for all five digs, also while free ones are left.
    void digFive() {
        if (refuseWhenOver()) return;
        digCount_ < kMostDigs - kManyAtOnce ? digForGold(kManyAtOnce) : autoDialog(screen_, "挖宝次数不足");
        play("01");
    }

    Node& screen_;
    // Read once, when the page is built; freeCount_ is what changes with the replies.
    const std::int64_t allowance_ = vipAllowance("dig");
    std::int64_t beginTime_ = 0, endTime_ = 0;
    int freeCount_ = 0, digCount_ = 0;
};

}  // namespace

Page createActivitieDig(Node& screen) {
    return std::make_unique<DigPage>(screen);
}

}  // namespace vesk::activities

// The contest's first tab: three opponents on the stage, the purchase of more fights, and the ten best.
#include <cmath>

#include "data/PvpRules.h"
#include "data/Tables.h"
#include "screens/pvp/Contest.h"
#include "screens/reward/Reward.h"
#include "ui/Bars.h"
#include "ui/CountChooser.h"
#include "ui/Format.h"
#include "ui/Icons.h"
#include "ui/RowList.h"
#include "ui/Widgets.h"

namespace vesk::pvp {
namespace {

// Only written behind the energy as its maximum; nothing here limits the energy to it.
constexpr int kShownEnergyCap = 20;
constexpr Color kHighScoreColor{255, 218, 0}, kUsualScoreColor{2, 252, 238};

// Every `displayType` but the normal one shows the opponents as champions, and offers no others.
constexpr int kNormalDisplay = 0, kNoFightsDisplay = 1;

// The player's place in the contest. The numbers are 1 until a reply tells them.
struct Standing {
    Json::Array competePlayers;
    std::int64_t rank = 1, score = 1;
    // The starting `displayType` of 1 equals `kNoFightsDisplay`, so fight turns taps away until a
    // reply says otherwise.
    int fightCount = 1, buyCount = 1, displayType = 1;
    std::int64_t refreshTime = 0;  // on the server's clock, in seconds

    int fightsLeft() const { return kContestFightsADay - fightCount; }

    // What the reply lacks stays as it was.
    void take(const Json& data) {
        // An array replaces the old opponents whole, even an empty one, which then hides all the
        // places on the stage. Anything but an array leaves them alone.
        if (data["competePlayers"].isArray()) competePlayers = data["competePlayers"].items();
        rank = data["rank"].integer(rank);
        score = data["score"].integer(score);
        fightCount = data["fightCount"].smallInteger(fightCount);
        buyCount = data["buyCount"].smallInteger(buyCount);
        displayType = data["displayType"].smallInteger(displayType);
        // Milliseconds are rounded up to whole seconds so that the wait does not end a fraction
        // early: 1500 gives 1.5, then 2, and the refresh interval is added to that. Without a
        // `time` the earlier end of the wait stands.
        if (const auto ms = data["time"].optionalInteger()) {
            refreshTime = std::llround(std::ceil(*ms / 1000.0)) + kContestRefreshSeconds;
        }
    }
};

void showTopTen(Node& parent, const Json::Array& best, const Standing& own) {
    static constexpr int kPlainPlate = 4;
    Popup& popup = parent.add<Popup>("pvp/contest_ranking", kMenuPriority - 1);
    popup.closeOnTapBeside();
    // The player's own line comes from the tab's last known standing, not from the top ten's
    // reply.
    popup.setNumber("ownRank", own.rank);
    popup.setNumber("ownScore", own.score);
    // The array is copied into the row filler, which has to outlast the reply it came from.
    showRows(popup.tableView("list"), "pvp/contest_ranking_row", static_cast<int>(best.size()),
             [best](View& row, int index) {
                 const Json& player = best[index];
                 const int place = index + 1;
                 row.setNumber("place", place);
                 // The first three places have plates of their own and the rest share the fourth:
                 // place 2 gives Pic_ListBgTower_02, place 7 gives Pic_ListBgTower_04.
                 row.sprite("plate").setPicture(fmt::format("Pic_ListBgTower_0{}", std::min(place, kPlainPlate)));
                 showIcon(row.node("icon"), player["tid"].integer());
                 row.setText("name", player["playerName"].text());
                 row.setText("level", "Lv." + player["level"].text());
                 row.setText("score", "积分:\n" + player["score"].text());
             });
}

class FightTab : public View {
public:
    explicit FightTab(Node& screen) : View("pvp/ui_biwu_1"), screen_(screen) {
        // These two have no action; a tap just plays the sound.
        onTap("gu1", {}, "gu.wav");
        onTap("gu2", {}, "gu.wav");
        onTap("baowuyulan", [this] { ContestRewardShow(screen_); });
        onTap("paihang", [this] { askForTopTen(); });
        onTap("buycishu", [this] { showSelectCount(); });
        onTap("shuaxinduishou", [this] {
            if (isWaiting()) return autoDialog(screen_, "等待刷新时间");
            askForStanding(endpoint::refreshCompeteData);
        });
        // The numbers on the tab are first written by refresh, once this reply has come.
        askForStanding(endpoint::getCompeteData);
    }

private:
    bool isWaiting() const { return getServerTime() < standing_.refreshTime; }

    // These replies are not merged, not even a purchase's.
    void askForStanding(std::string_view path, const Query& query = {}) {
        // Shared by the first load, a change of opponents and a purchase. A reply that is no
        // object changes nothing. take has to come before refresh, which draws from `standing_`.
        // showContestGains empties what it tells, so later replies do not repeat it.
        const auto told = [this](const ReplyEnvelope& reply) {
            if (!reply.data.isObject()) return;
            standing_.take(reply.data);
            showContestGains();
            refresh();
        };
        request(*this, path, query, told, {.whenGone = nullptr});
    }

    void askForTopTen() {
        const auto told = [this](const ReplyEnvelope& reply) {
            showTopTen(screen_, reply.data["competePlayers"].items(), standing_);
        };
        request(*this, endpoint::competeDataQueryTop10, {}, told, {.whenGone = nullptr});
    }

    void refresh() {
        setNumber("paiming", standing_.rank);
        setNumber("jifen", standing_.score);
        // The energy comes from the player's global state and not from `standing_`, so of this
        // tab's replies only a fight's, which is merged, can change it.
        setText("naili", outOf(global().playerInfo.energy2, kShownEnergyCap));
        setText("cishu", outOf(standing_.fightsLeft(), kContestFightsADay));
        // Places on the stage count from 1 and the array from 0. With two opponents, opponent1 and
        // opponent2 are filled and opponent3 is hidden.
        for (int number = 1; number <= kContestOpponents; ++number) {
            const bool isOffered = number <= std::ssize(standing_.competePlayers);
            show(fmt::format("opponent{}", number), isOffered);
            if (isOffered) showOpponent(number, standing_.competePlayers[number - 1]);
        }
        if (standing_.displayType != kNormalDisplay) hide("refreshNode");
        show("waitNode", isWaiting());
        // Runs to the same `refreshTime` that isWaiting compares with, so the waiting sign goes
        // away when the button begins to accept taps.
        showCountdown(label("shuaxinTime"), {.until = standing_.refreshTime, .ended = [this] { hide("waitNode"); }});
    }

    void showOpponent(int number, const Json& opponent) {
        // Names a numbered part of the layout: "desc" for opponent 2 is "desc2".
        const auto part = [number](std::string_view name) { return fmt::format("{}{}", name, number); };
        const bool isNormal = standing_.displayType == kNormalDisplay;
        const bool scoresHigh = opponent["score"].integer() >= kHighContestScore;
        // The promise of many or few points is made in the normal display alone; champions' text
        // starts with the level. The colour below follows the score in either case.
        const char* prospect = !isNormal ? "" : scoresHigh ? "可获得 较高积分\n" : "可获得 一般积分\n";
        label(part("desc"))
            .setText(fmt::format("{}Lv.{}\n{}\n{}", prospect, opponent["level"].text(), opponent["playerName"].text(),
                                 opponent["guildName"].text()))
            .setColor(scoresHigh ? kHighScoreColor : kUsualScoreColor);
        show(part("badge"), !isNormal);
        // A `tid` that the table lacks leaves this null, and the picture then gets an empty name.
        const ConfigRow* hero = tables()["roles_config"].find(opponent["tid"].integer());
        sprite(part("figure")).setPicture(hero ? hero->text("pic") : "");
        // The opponent is copied, since the next reply may replace `competePlayers` while the
        // handler is still in place.
        onTap(part("icon"), [this, opponent] { fight(opponent); });
    }

    void fight(const Json& opponent) {
        // Only `displayType` 1 forbids fights. Another value that is not normal also shows
        // champions, yet a tap on them goes on to the checks below.
        if (standing_.displayType == kNoFightsDisplay || !checkFightEnergy(screen_)) return;
        if (standing_.fightsLeft() <= 0) return autoDialog(screen_, "挑战次数不足");
        if (!wasOpen_) return autoDialog(screen_, "23点-8点 无法进行比武");
        request(*this, endpoint::updateCompeteData, Query{{"id", opponent["id"].text()}}.withLeadingAmpersand(),
                [this, name = opponent["playerName"].text()](const ReplyEnvelope& reply) { fought(reply.data, name); });
    }

    void fought(const Json& data, const std::string& opponentName) {
        // As with a robbery, the battle is read before the reply is merged.
        auto battle = battleIn(data, opponentName, scene::kContest);
        setGlobalData(data);
        standing_.take(data);
        // After a battle the contest is built anew, so the tab is redrawn only when the reply
        // holds none. The reply goes along because startContestBattle keeps its gains for later.
        if (battle) return startContestBattle(std::move(*battle), data, ContestTab::Fight);
        TopInit();
        refresh();
    }

    void showSelectCount() {
        // `buyCount` is what has been bought today. The rest serves both as the number shown and
        // as the chooser's upper limit.
        const int buyable = kContestPurchasesADay - standing_.buyCount;
        if (buyable <= 0) return autoDialog(screen_, "今日购买比武次数已达上限");
        // Gives the chooser its price and checks the gold in `buy`, so the sum shown and the sum
        // tested cannot differ. Three fights cost three times `kContestFightPrice`.
        const auto setMoney = [](std::int64_t count) { return count * kContestFightPrice; };
        const auto buy = [this, setMoney](Popup& chooser, std::int64_t count) {
            // Too little gold leaves the chooser open, so that a smaller count can be picked.
            if (global().playerInfo.gold < setMoney(count)) return autoDialog(screen_, "金币不足，快去充值");
            // The reply passes through Standing::take and refresh, which bring the new number of
            // fights onto the tab.
            askForStanding(endpoint::updateBuyCount, Query{{"count", count}}.withLeadingAmpersand());
            chooser.close();
        };
        showCountChooser({*this, screen_}, {.title = "比武",
                                            .prompt = "请选择购买次数",
                                            .haveCaption = "今日还可购买",
                                            .have = buyable,
                                            .limit = buyable,
                                            .price = setMoney,
                                            .confirmed = buy});
    }

    Node& screen_;
    Standing standing_;
    const bool wasOpen_ = isContestOpen(client().services.clock, getServerTime());  // when the tab was built
};

}  // namespace

void addFightTab(Node& host, Node& screen) {
    host.add<FightTab>(screen);
}

}  // namespace vesk::pvp

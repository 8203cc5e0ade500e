// The arena: the ladder with its challenges, the ten best, and the honour exchange.
#include <algorithm>

#include "data/PvpRules.h"
#include "data/Tables.h"
#include "screens/pvp/Pvp.h"
#include "screens/pvp/Rivals.h"
#include "ui/BagCheck.h"
#include "ui/Bars.h"
#include "ui/Format.h"
#include "ui/GlobalUI.h"
#include "ui/RowList.h"
#include "ui/Tutorial.h"
#include "ui/Widgets.h"

namespace vesk {
namespace pvp {
namespace {

constexpr HandleKey kLadder = replyKey("RingScene", 1), kChallenge = replyKey("RingScene", 2),
                    kExchange = replyKey("RingScene", 3), kTopTen = replyKey("RingScene", 4);
// The value of "mag" in a challenge's reply that leads back to the ladder instead of into a
// battle.
constexpr int kChallengeRefused = 2;
constexpr const char* kRankRow = "pvp/ui_p4_03_02";
constexpr Color kOwnTint{204, 255, 102};
// The length of this list also decides how many of the top places get a medal.
constexpr Color kMedalTints[] = {{255, 0, 255}, {0, 0, 255}, {0, 255, 255}};

// The order must match the button names given to tabs_, since a tab arrives as its index.
enum Tab { kLadderTab, kTopTenTab, kExchangeTab };

// Kept in the client's state because the battle takes the place of this screen: challenged writes
// it and showLadder empties it.
struct ArenaMemory {
    std::string Ringinfo;  // what the last challenge brought, until the next ladder tells it
};

// One row of the ladder or of the ten best, whether a player, a troop group or the player's own.
struct Contender {
    std::int64_t rank = 0;
    std::string name;
    std::string level;  // with its prefix; empty for a troop that the tables do not know
    std::vector<Tid> heroes;
};

std::string ownLevel() {
    return fmt::format("Lv.{}", global().playerInfo.getLevel());
}

// Built from the player's present state instead of a reply, so the name, level and team are the
// current ones.
Contender ownRow(std::int64_t rank) {
    Contender own{rank, global().playerInfo.name, ownLevel(), {}};
    for (const RoleInfo& hero : global().playerTeamInfo.getTeamRoles()) own.heroes.push_back(hero.getTid());
    return own;
}

// A row without a team is a troop group, which is always as high in level as the player.
Contender readContender(const Json& row) {
    const std::int64_t rank = row["rank"].integer();
    const std::string team = row["team"].text();
    if (!team.empty()) return {rank, row["name"].text(), "Lv." + row["level"].text(), parseIdList(team)};
    const ConfigRow* group = tables()["gameTroopGroups_config"].find(row["playerId"].integer());
    // An unknown group still keeps its rank, so the row appears with a blank name and level.
    if (!group) return {rank, {}, {}, {}};
    return {rank, group->text("name"), ownLevel(), heroesOfGroup(*group)};
}

std::vector<Contender> readContenders(const Json& list) {
    std::vector<Contender> contenders;
    for (const Json& row : list.items()) contenders.push_back(readContender(row));
    return contenders;
}

void fillRankRow(View& row, const Contender& contender, Color tint) {
    // The reward is worked out from the rank alone; the reply's rows are not asked for it.
    const RankReward reward = getMoneyAndHonour(contender.rank);
    row.node("bg").setColor(tint);
    row.setText("rank", fmt::format("排名:{}", contender.rank));
    row.setText("name", contender.name);
    row.setText("level", contender.level);
    row.setNumber("money", reward.money);
    row.setNumber("honour", reward.honour);
    showHeads(row, contender.heroes);
}

bool isPayingOut() {
    return isPayoutHour(client().services.clock, getServerTime());
}

std::string payoutText() {
    return isPayingOut() ? "奖励发放中" : getTimeString(secondsToPayout(client().services.clock, getServerTime()));
}

// How often an exchange was used. The lasting counters go before the daily ones.
std::int64_t searchIdCount(std::int64_t id) {
    // The first match wins, so an id found among both would give its lasting count. An id in
    // neither has not been used and counts as 0.
    for (const VariableEverInfo* counters :
         {&global().variableRewardCountEverInfo, &global().variableRewardCountInfo}) {
        const auto entry = std::ranges::find(counters->variableEver, id, &VariableEverItem::id);
        if (entry != counters->variableEver.end()) return entry->count;
    }
    return 0;
}

// A limit of 5 with 3 uses leaves 2. Nothing keeps the result from falling below zero, so callers
// test for zero or less.
std::int64_t exchangesLeft(const ConfigRow& offer) {
    return offer.integer("count") - searchIdCount(offer.integer("id"));
}

// Three tabs share the screen. The ladder and the ten best are asked for each time their tab
// opens, while the exchange is drawn at once from the tables and the counters in the global state.
// A challenge leaves its news in ArenaMemory, and the next ladder shows it.
class RingScene : public Screen {
public:
    RingScene() : Screen("pvp/ui_p4_03_01") {
        constexpr double kClockPollSeconds = 0.2;
        tabs_.mark(kLadderTab);
        showHonour();
        showPayoutTime();
        // Polling five times a second keeps the text close to the server's clock and also catches
        // the start and end of the payout.
        every(kClockPollSeconds, [this] { showPayoutTime(); });
        onEntered([this] { askForLadder(); });

        if (tutorial::at({11, 3})) {
            showHelpNpcOnly(*this);
            tutorial::finish();
        }
    }

private:
    void showTab(int tab) {
        playSound(sound::kTab);
        // The ladder returns only through showLadder, so its old rows are not seen while the
        // request is under way.
        hide("ladder");  // until its reply
        show("topTen", tab == kTopTenTab);
        show("exchange", tab == kExchangeTab);
        switch (tab) {
            case kLadderTab: return askForLadder();
            case kTopTenTab: return askForTopTen();
            default: return showExchanges();
        }
    }

    void showHonour() { setText("myfame1", fmt::format("当前荣誉:{}", global().playerInfo.fame)); }

    // Rows are reused, so the own row's label is looked for anew each time.
    void showPayoutTime() {
        const std::string text = payoutText();
        setText("timeto22", text);
        for (int index = 0; index < std::ssize(ladder_); ++index) {
            // Only places with a row on show are written; fillLadderRow sets the text for a row
            // that appears later.
            if (View* row = rowAt(tableView("ladder"), index)) row->setText("countdown", text);
        }
    }

    void merge(const Json& data) {
        // Comes first because showHonour reads the honour from the global state that it fills.
        setGlobalData(data);
        TopInit();
        showHonour();
    }

    // The ladder

    void askForLadder() {
        request(*this, endpoint::queryPlayers, {}, kLadder, [this](const ReplyEnvelope& reply) {
            merge(reply.data);
            showLadder(reply.data);
        });
    }

    // Serves both the ladder's own reply and a refused challenge. Without a list of players the
    // old rows stay, but the view and any waiting news are still shown.
    void showLadder(const Json& data) {
        if (data["areanaPlayers"].isArray()) {
            // Set before the rows are filled, since fillLadderRow knows the own row by this rank.
            ownRank_ = data["areanaRank"].integer();
            ladder_ = readContenders(data["areanaPlayers"]);
            // The own row goes in last and is then sorted into place: rivals at 3, 5 and 9 with an
            // own rank of 7 give 3, 5, 7, 9. Being stable, the sort leaves rivals of equal rank in
            // the order they came.
            ladder_.push_back(ownRow(ownRank_));
            std::ranges::stable_sort(ladder_, {}, &Contender::rank);
            setText("myrank", fmt::format("当前排名:{}", ownRank_));
            showRows(tableView("ladder"), kRankRow, ladder_, std::bind_front(&RingScene::fillLadderRow, this),
                     {.keepPlace = true});
            scrollToOwnRow();
        }
        // The reply may arrive after the player has moved to another tab, and must not cover it.
        show("ladder", tabs_.selected() == kLadderTab);
        // Taken and cleared together, so the news of one challenge is shown once.
        const std::string news = std::exchange(client().state<ArenaMemory>().Ringinfo, {});
        if (!news.empty()) autoDialog(*this, news);
    }

    void fillLadderRow(View& row, const Contender& contender) {
        const bool isOwn = contender.rank == ownRank_;
        // The own row is built afresh on each fill instead of using the copy in the ladder.
        fillRankRow(row, isOwn ? ownRow(ownRank_) : contender, isOwn ? kOwnTint : kWhite);
        row.show("rewardNode", !isOwn);
        row.show("countdownNode", isOwn);
        row.setText("countdown", payoutText());
        // The contender is copied into the action, which stays valid when a later reply replaces
        // ladder_.
        row.onTap("tiaozhan", [this, contender] { challenge(contender); }).setVisible(!isOwn);
    }

    // Leaves the list where it is when the own row is in view from the top of a full ladder.
    void scrollToOwnRow() {
        constexpr int kFullLadder = 10;
        TableView& list = tableView("ladder");
        const float rowHeight = list.contentLength() / ladder_.size();
        // The own place counted from the bottom: with three rows of worse rank below it, this is
        // 4.
        const auto place = std::ranges::count_if(ladder_, [this](const auto& row) { return row.rank > ownRank_; }) + 1;
        // With rows of 100 in a view of 400, four fit. Place 4 leaves 6 of 10 above, so the list
        // moves to -200; place 8 leaves 2, and the list stays.
        if (kFullLadder - place >= list.size().height / rowHeight) list.setOffset(-place * rowHeight / 2);
    }

    void challenge(const Contender& rival) {
        if (isPayingOut()) return autoDialog(*this, "奖励发放中...");
        // Energy and bag space are checked before the request, and the functions called here tell
        // the player what is wrong.
        if (!checkFightEnergy(*this) || checkBagIsFull(*this)) return;
        // The rival is named to the server by rank alone; the name is copied for the battle, which
        // needs it after the reply.
        request(*this, endpoint::updatePlayerRank, {{"rank", rival.rank}}, kChallenge,
                [this, name = rival.name](const ReplyEnvelope& reply) { challenged(reply.data, name); });
    }

    void challenged(const Json& data, const std::string& rivalName) {
        // Both this and the honour below must be taken before merge, which overwrites the level
        // and honour they record.
        auto battle = battleIn(data, rivalName, scene::kArena);
        const std::int64_t honourBefore = global().playerInfo.fame;
        merge(data);
        if (data["mag"].integer() == kChallengeRefused) return showLadder(data);
        if (!battle) return;

        // A reply without a rank counts as no change. Smaller is better: from 15 to 12 is a rise.
        // ownRank_ itself waits for the next ladder.
        const std::int64_t rank = data["areanaRank"].integer(ownRank_);
        const std::string move = rank < ownRank_ ? fmt::format("你的排名上升至{}", rank) : "你的排名不变！";
        // Stored before the battle starts. Honour of 120 before and 150 after the merge is told as
        // a gain of 30.
        client().state<ArenaMemory>().Ringinfo =
            fmt::format("{}\n 获得荣誉：{}", move, global().playerInfo.fame - honourBefore);
        startPvpBattle(std::move(*battle));
    }

    void askForTopTen() {
        request(*this, endpoint::queryTop10, {}, kTopTen, [this](const ReplyEnvelope& reply) {
            merge(reply.data);
            if (!reply.data["areanaPlayers"].isArray()) return;
            const std::vector<Contender> best = readContenders(reply.data["areanaPlayers"]);
            // The list is captured by value because rows are filled again while scrolling, long
            // after this reply is gone.
            showRows(tableView("topTen"), kRankRow, static_cast<int>(best.size()), [best](View& row, int place) {
                // Places 0 to 2 have a medal. The others set tint and picture too, as a reused row
                // would keep those of its last place.
                const bool hasMedal = place < std::ssize(kMedalTints);
                fillRankRow(row, best[place], hasMedal ? kMedalTints[place] : kWhite);
                row.sprite("medal").setPicture(hasMedal ? fmt::format("pvp/medal_{}", place + 1) : "");
            });
        });
    }

    // The honour exchange

    void showExchanges() {
        const ConfigTable& offers = tables()["arenaRewards_config"];
        showRows(tableView("exchange"), kExchangeRow, static_cast<int>(offers.rows().size()),
                 [this, &offers](View& row, int index) { fillOffer(row, offers.at(index + 1)); },
                 {.keepPlace = true, .firstAtBottom = true});
    }

    void fillOffer(View& row, const ConfigRow& offer) {
        // The picture and name come from "display"; the reward text gives just the number, with a
        // default when it cannot be parsed.
        const IdCount goods{offer.integer("display"), parseIdCount(offer.text("reward")).value_or(IdCount{}).count};
        const char* limit = offer.integer("type") == kLastingExchange ? "共可兑换" : "今日可兑换";
        fillExchangeRow(row, goods, fmt::format("荣誉:{} {}{}次", offer.text("fame"), limit, exchangesLeft(offer)),
                        *this);
        row.onTap("shiyong", [this, &offer] { exchange(offer); });
    }

    void exchange(const ConfigRow& offer) {
        // Uses, bag space and honour are checked in this order, and the first that fails ends the
        // exchange before anything is sent.
        if (exchangesLeft(offer) <= 0) return autoDialog(*this, "兑换次数不足 ");
        if (checkBagIsFull(*this)) return;
        if (global().playerInfo.fame < offer.integer("fame")) return autoDialog(*this, "荣誉不足无法兑换");
        const Query query = Query{{"id", offer.text("id")}}.withLeadingAmpersand();
        request(*this, endpoint::updateArenaReward, query, kExchange, [this, &offer](const ReplyEnvelope& reply) {
            if (!reply.data.isObject()) return;
            // Brings the new honour and counters, from which showExchanges then works out the uses
            // left.
            merge(reply.data);
            showExchanges();
            showRewardPanel(*this, offer.text("reward"));
        });
    }

    TabStrip tabs_{*this, {"jingji", "paihang", "duihuan"}, [this](int tab) { showTab(tab); }};
    std::vector<Contender> ladder_;  // the best first
    std::int64_t ownRank_ = 0;
};

}  // namespace
}  // namespace pvp

void RingSceneInit(Node& parent) {
    parent.add<pvp::RingScene>();
}

const SceneEntry entry{scene::kArena, RingSceneInit};

}  // namespace vesk

// The contest's frame, with its revenge and prestige exchange tabs.
#include "data/Tables.h"
#include "screens/pvp/Contest.h"
#include "screens/pvp/Pvp.h"
#include "ui/Bars.h"
#include "ui/GlobalUI.h"
#include "ui/RowList.h"
#include "ui/Widgets.h"

namespace vesk {
namespace pvp {
namespace {

// What a battle leaves for the screen that is built after it.
struct ContestMemory {
    // Written by startContestBattle; the scene takes it on entering and puts Fight back.
    ContestTab oldIndex = ContestTab::Fight;
    std::string scoreAdd, pointAdd;  // empty when there is nothing to tell; a gain of 0 is told
};

// Asks for the foes as soon as it is built, and builds its rows from that reply. A battle begun
// here comes back to a new RevengeTab, which therefore also tells the gains.
class RevengeTab : public View {
public:
    RevengeTab() : View("pvp/revenge") {
        request(*this, endpoint::getRevengeData, {}, [this](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            TopInit();
            const Json::Array& foes = reply.data["competePlayers"].items();
            showRows(tableView("list"), rowLayoutFor(foes.size()), foes, std::bind_front(&RevengeTab::fillRow, this));
            show("nobody", foes.empty());
            showContestGains();
        });
    }

private:
    // Where the window has room for every foe in a taller row, their heroes are shown larger.
    std::string rowLayoutFor(std::size_t foes) const {
        constexpr float kTallRow = 128;
        // Tall rows are used only if none would need scrolling. In a window 400 high, three foes
        // take 384 and get them; four would take 512 and get the ordinary rows. An empty list gets
        // the ordinary layout too.
        const bool roomy = foes > 0 && static_cast<float>(foes) * kTallRow <= tableView("list").size().height;
        return roomy ? "pvp/revenge_tall" : "pvp/ui_biwu_2";
    }

    void fillRow(View& row, const Json& foe) {
        row.setText("level", "Lv." + foe["level"].text());
        row.setText("name", foe["playerName"].text());
        row.setText("force", "战斗力:" + foe["force"].text());
        // Here `tid` is text holding a list of heroes, whereas the fight tab reads a single number
        // from the field of that name.
        showHeads(row, parseIdList(foe["tid"].text()));
        row.onTap("fuchou", [this, foe] { takeRevenge(foe); });
    }

    // This reply is not merged: the list's reply after the battle brings the player's state.
    void takeRevenge(const Json& foe) {
        // Holds the foe's name and nothing of the tab. A reply without a battle is passed over
        // without a message.
        const auto fought = [name = foe["playerName"].text()](const ReplyEnvelope& reply) {
            auto battle = battleIn(reply.data, name, scene::kContest);
            if (battle) startContestBattle(std::move(*battle), reply.data, ContestTab::Revenge);
        };
        const Query query = Query{{"id", foe["id"].text()}}.withLeadingAmpersand();
        request(*this, endpoint::updateRevengeData, query, fought, {.whenGone = nullptr});
    }
};

// The offers come from the tables and the points from the server. The first load and each purchase
// go through ask, so both renew the points and the top bar in the same way.
class ExchangeTab : public View {
public:
    explicit ExchangeTab(Node& screen) : View("pvp/ui_biwu_3"), screen_(screen) {
        const ConfigTable& offers = tables()["shopKongfu_config"];
        // Rows count from 0 and the offers' keys from 1, so row 0 shows offer 1. The keys must run
        // on without gaps, as the number of rows is taken for the last key.
        showRows(tableView("list"), kExchangeRow, static_cast<int>(offers.rows().size()),
                 [this, &offers](View& row, int index) { fillOffer(row, offers.at(index + 1)); },
                 {.firstAtBottom = true});
        ask(endpoint::getRewardData, {});
    }

private:
    void fillOffer(View& row, const ConfigRow& offer) {
        // A reward that cannot be parsed becomes a default IdCount, so the row is still filled.
        const IdCount goods = parseIdCount(offer.text("reward")).value_or(IdCount{});
        fillExchangeRow(row, goods, "需要威望:" + offer.text("cost"), screen_);
        row.onTap("shiyong", [this, &offer] {
            // Having exactly the price is enough: an offer of 50 goes through with 50 points and
            // is refused with 49.
            if (offer.integer("cost") > point_) return autoDialog(screen_, "威望不足");
            ask(endpoint::updateRewardData, Query{{"id", offer.key()}}.withLeadingAmpersand());
        });
    }

    void ask(std::string_view path, const Query& query) {
        request(*this, path, query, [this](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            TopInit();
            // A reply without `point` keeps the number known before.
            point_ = reply.data["point"].integer(point_);
            setText("weiwang", fmt::format("威望：{}", point_));
            // Shown once the points are known; until the first reply `point_` is 0, and an offer
            // with a price would be refused.
            show("list");
            const std::string granted = reply.data["message"].text();
            // Loading and buying share this handler; an empty `message` means there is nothing to
            // present.
            if (!granted.empty()) showRewardPanel(screen_, granted);
        });
    }

    Node& screen_;
    std::int64_t point_ = 0;
};

class ContestScene : public Screen {
public:
    ContestScene() : Screen("pvp/ui_biwu") {
        onTap("fanhui", [] { switchScene(scene::kPvp); });
        // The tab to reopen is used up here, so a visit that does not follow a contest battle
        // starts on Fight.
        onEntered([this] { selectedBtn(std::exchange(client().state<ContestMemory>().oldIndex, ContestTab::Fight)); });
    }

private:
    void selectedBtn(ContestTab tab) {
        tabs_.mark(static_cast<int>(tab));
        // The host is emptied first, so one tab exists at a time. Nothing is kept of the old one:
        // coming back to a tab builds it anew and sends its request again.
        Node& host = emptied("listParent");
        switch (tab) {
            case ContestTab::Fight: addFightTab(host, *this); break;
            case ContestTab::Revenge: host.add<RevengeTab>(); break;
            case ContestTab::Exchange: host.add<ExchangeTab>(*this); break;
        }
    }

    // The names must stand in the order of ContestTab, because the index is cast to it: 1 is
    // "chouren" and so Revenge. The sound belongs to a tap; onEntered calls selectedBtn directly
    // and stays silent.
    TabStrip tabs_{*this, {"biwu", "chouren", "duihuan"}, [this](int tab) {
                       playSound(sound::kTab);
                       selectedBtn(static_cast<ContestTab>(tab));
                   }};
};

}  // namespace

void startContestBattle(PvpBattleHandoff battle, const Json& data, ContestTab backTo) {
    // Stored before the battle starts, since the present scene and the reply do not last until the
    // contest is built again.
    client().state<ContestMemory>() = {backTo, data["scoreAdd"].text(), data["pointAdd"].text()};
    startPvpBattle(std::move(battle));
}

void showContestGains() {
    auto& memory = client().state<ContestMemory>();
    // Both are emptied whether or not they are told, so a lone score or a lone prestige is dropped
    // and does not turn up later.
    const std::string score = std::exchange(memory.scoreAdd, {}), prestige = std::exchange(memory.pointAdd, {});
    if (!score.empty() && !prestige.empty()) autoDialog("获得积分:" + score + " 获得威望:" + prestige);
}

}  // namespace pvp

void ContestSceneInit(Node& parent) {
    parent.add<pvp::ContestScene>();
}

// A const at namespace scope is local to its source file, so a plain name like `entry` does not
// clash with another file's.
const SceneEntry entry{scene::kContest, ContestSceneInit};

}  // namespace vesk

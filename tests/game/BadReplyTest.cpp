// Every bad reply to a request that random play seldom or never sends: the requests of rare states (a player without
// a guild, a plain member, a sweep under way, an order that the server placed) and of long ways through the screens.
// Each is sent by taps, gets one kind of bad reply, and must leave the game usable with the player's state whole.
#include "sandbox/Guilds.h"
#include "sandbox/Rules.h"
#include "screens/bag/Bag.h"
#include "support/Scenario.h"

namespace vesk {
namespace {

constexpr int kServerError = 500;

enum class Fault { Failed, Blank, NotJson, Mistyped, Incomplete, Late };
constexpr Fault kFaults[] = {Fault::Failed,   Fault::Blank,      Fault::NotJson,
                             Fault::Mistyped, Fault::Incomplete, Fault::Late};

std::string_view nameOf(Fault fault) {
    constexpr std::string_view kNames[] = {"failed", "blank", "not JSON", "mistyped", "incomplete", "late"};
    return kNames[static_cast<int>(fault)];
}

void PrintTo(Fault fault, std::ostream* out) {
    *out << nameOf(fault);
}

// Turns every member of the data into a value of another kind.
void mistype(Json& envelope) {
    Json& data = envelope.member("data");
    if (!data.isObject()) {
        data = Json::array({"x"});
        return;
    }
    for (auto& [name, value] : data.editMembers()) value = value.size() > 0 ? Json("x") : Json::array({"x"});
}

class BadReply;

struct Route {
    const char* name;
    std::string_view path;
    std::function<void(BadReply&)> prepare;  // the sandbox's state, before the login
    std::function<void(BadReply&)> reach;    // taps from home, or from a scene opened at once, that send it
};

void PrintTo(const Route& route, std::ostream* out) {
    *out << route.name;
}

class BadReply : public Scenario {
public:
    using Scenario::open;
    using Scenario::player;
    using Scenario::takeErrors;

    Global& global() { return client().global; }

    // Founding or joining a guild needs the veteran out of his own.
    sandbox::Guilds& guilds() {
        player();  // seeds the veteran and his guild
        guilds_.emplace(sandbox().world());
        std::erase_if(guilds_->all,
                      [id = player().id](const sandbox::Guild& guild) { return guild.members.front().playerId == id; });
        return *guilds_;
    }
    void saveGuilds() { guilds_->save(); }

    void spoil(Fault fault, std::string_view path) {
        switch (fault) {
            case Fault::Failed: return transport().answer(path, {kServerError, ""});
            case Fault::Blank: return transport().answer(path, {kHttpOk, ""});
            case Fault::NotJson: return transport().answer(path, {kHttpOk, R"({"key":"2)"});
            case Fault::Mistyped: return transport().editReply(path, mistype);
            case Fault::Incomplete:
                return transport().editReply(path, [](Json& envelope) { envelope.set("data", Json::object()); });
            case Fault::Late: return transport().hold(path);
        }
    }

    // The notice that the fault calls for, answered.
    void answerNotice(Fault fault) {
        if (fault == Fault::Failed) {
            EXPECT_TRUE(shows("重新连接"));
            tapThenSettle("重新连接");
            wait(2);
        }
        if (fault == Fault::Blank) {
            EXPECT_TRUE(showsTextWith("服务器返回空白页"));
            tapThenSettle("取消");
        }
    }

    // By the ways out that the screens and popups offer, as a player would find them.
    void goHome() {
        constexpr const char* kWaysOut[] = {"guanbi", "closeBtn", "取消", "fanhui", "backBtn", "返回", "mainshouyebg"};
        constexpr Vec2 kBesideEveryPopup{2, 30};
        // A popup has a frame.
        for (int attempt = 0; attempt < 12 && !(scene() == scene::kHome && !shows("frame")); ++attempt) {
            const auto way =
                std::ranges::find_if(kWaysOut, [this](const char* name) { return shows(name) && find(name).enabled; });
            way == std::end(kWaysOut) ? tap(kBesideEveryPopup) : tap(*way);
            settle();
        }
    }

private:
    std::optional<sandbox::Guilds> guilds_;
};

void sell(BadReply& test, const char* kind) {
    test.global().sellType = kind;
    test.open(scene::kSell);
    test.tapRow("price", 0);
    test.settle();
    test.tapThenSettle("sureBtn");
}

void tradeIn(BadReply& test, std::initializer_list<std::string_view> tabs) {
    test.open(scene::kPawn);
    test.tapThenSettle({"yijiuhuanxin", "itemBtn6"});
    test.tapThenSettle(tabs);
    test.tapRow("objectName", 0);
    test.settle();
    test.tapThenSettle({"确认", "chongsheng"});
}

// The veteran without the guild that he leads.
void outOfHisGuild(BadReply& test) {
    test.guilds();
    test.saveGuilds();
}

// A route that is only taps on these controls, from home.
std::function<void(BadReply&)> pressing(std::vector<std::string_view> controls) {
    return [controls = std::move(controls)](BadReply& test) {
        for (const std::string_view control : controls) test.tapThenSettle(control);
    };
}

const Route kRoutes[] = {
    {"SellHeroes", endpoint::deleteRoles, {}, [](BadReply& test) { sell(test, sellKind::kHeroes); }},
    {"SellEquipment", endpoint::deleteEquipments, {}, [](BadReply& test) { sell(test, sellKind::kEquipment); }},
    {"SellTreasures", endpoint::deleteTreasures, {}, [](BadReply& test) { sell(test, sellKind::kTreasures); }},
    {"SellPieces", endpoint::deleteEquipmentPieces2, [](BadReply& test) { sandbox::grant(test.player(), "54101*3"); },
     [](BadReply& test) { sell(test, sellKind::kEquipmentPieces); }},
    {"TradeInAHero", endpoint::cardRole2, {}, [](BadReply& test) { tradeIn(test, {}); }},
    {"TradeInEquipment", endpoint::cardEquipment2, {}, [](BadReply& test) { tradeIn(test, {"装备"}); }},
    {"PawnATreasure", endpoint::cardTreasure, [](BadReply& test) { sandbox::grant(test.player(), "62010*1"); },
     [](BadReply& test) {
         test.open(scene::kPawn);
         test.tapThenSettle({"baowu", "lianhua", "确认"});
     }},
    {"TakeAFriendsGift", endpoint::updateGift, {}, pressing({"haoyou", "lingqunaili", "yaoqing"})},
    {"TakeAllGifts", endpoint::updateGift1, {}, pressing({"haoyou", "lingqunaili", "getall"})},
    {"AcceptAFriendRequest", endpoint::updateFriendRequestAccept, {}, pressing({"youjian", "haoyou", "同意"})},
    {"DigForGold",
     endpoint::updateDig,
     {},
     [](BadReply& test) {
         test.global().activitiesIndex = 203;
         test.open(scene::kActivities);
         test.tapThenSettle("dig5");
     }},
    {"FinishASweepForGold",
     endpoint::finishTowerGold,
     {},
     [](BadReply& test) {
         test.open(scene::kTower);
         test.tapThenSettle({"saodang", "确认", "saodang", "确认"});
     }},
    {"ConfirmAnOrderThatTheServerPlaced",
     endpoint::updateOrder,
     {},
     [](BadReply& test) {
         test.open(scene::kShop);
         test.tapThenSettle("chongzhi");
         // A server that places orders by itself answers under the key that the recharge popup listens to.
         constexpr HandleKey kOrderPlaced{5007};
         httpRequest(endpoint::connectStep, {}, kOrderPlaced);
         test.settle();
     }},
    {"BrowseGuilds", endpoint::queryGuild, outOfHisGuild, pressing({"gonghui"})},
    {"ListOwnApplications", endpoint::querySelfApplies, outOfHisGuild, pressing({"gonghui", "btnqxliebiao"})},
    {"ApplyToAGuild", endpoint::applyGuild, outOfHisGuild,
     [](BadReply& test) {
         test.tapThenSettle("gonghui");
         test.tapInRow("长风盟", "shenqingBtn");
     }},
    {"WithdrawAnApplication", endpoint::deleteSelfApply,
     [](BadReply& test) {
         test.guilds().all.front().applications.push_back({test.player().id, test.sandbox().world().now()});
         test.saveGuilds();
     },
     [](BadReply& test) {
         test.tapThenSettle({"gonghui", "btnqxliebiao"});
         test.tapInRow("长风盟", "shenqingBtn");
     }},
    {"FoundAGuild", endpoint::insertGuild, outOfHisGuild,
     [](BadReply& test) {
         test.tapThenSettle({"gonghui", "chuangjianbangpaibtn"});
         test.fillIn("input", "镖局一号");
         test.tapThenSettle("sureBtn");
     }},
    {"QuitAGuild", endpoint::quitGuild,
     [](BadReply& test) {
         sandbox::Guilds& guilds = test.guilds();
         guilds.admit(guilds.all.front(), test.player().id);
         test.saveGuilds();
     },
     [](BadReply& test) {
         test.tapThenSettle({"gonghui", "chengyuanBtn"});
         test.tapInRow(test.player().name, "bangwubtn");
         test.tapThenSettle("退出帮派");
     }},
    {"ChangeTheGuildPassword",
     endpoint::updateGuildPassword,
     {},
     [](BadReply& test) {
         test.tapThenSettle({"gonghui", "guanliBtn", "mimabtn"});
         test.fillIn("oldPassword", "123456");
         test.fillIn("newPassword", "654321");
         test.fillIn("repeatedPassword", "654321");
         test.tapThenSettle("surebtn");
     }},
};

class EachBadReply : public BadReply, public testing::WithParamInterface<std::tuple<Route, Fault>> {};

// A fresh game for each, since the server has often done what was asked before the reply went wrong.
TEST_P(EachBadReply, LeavesTheGameUsable) {
    const auto& [route, fault] = GetParam();
    if (route.prepare) route.prepare(*this);
    logIn();
    transport().forgetRequests();
    spoil(fault, route.path);
    route.reach(*this);
    ASSERT_EQ(transport().requests(route.path).size(), 1u) << testing::PrintToString(texts());
    if (fault == Fault::Late) {
        wait(5);
        EXPECT_TRUE(isLoading()) << "the overlay stays while the reply is due";
        transport().release();
    }
    wait(1);
    EXPECT_FALSE(isLoading());
    const std::vector<std::string> expected = {fault == Fault::NotJson ? 1u : 0u, "the reply is not JSON"};
    EXPECT_EQ(takeErrors(), expected);
    answerNotice(fault);
    goHome();
    EXPECT_EQ(scene(), scene::kHome);
    EXPECT_EQ(global().playerInfo.name, player().name) << "the player is kept";
    EXPECT_EQ(global().playerInfo.getLevel(), player().level);
    EXPECT_FALSE(global().playerRolesInfo.getRoles().empty());
}

INSTANTIATE_TEST_SUITE_P(, EachBadReply, testing::Combine(testing::ValuesIn(kRoutes), testing::ValuesIn(kFaults)),
                         [](const testing::TestParamInfo<std::tuple<Route, Fault>>& info) {
                             std::string name = std::get<0>(info.param).name;
                             for (const char c : nameOf(std::get<1>(info.param))) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace vesk

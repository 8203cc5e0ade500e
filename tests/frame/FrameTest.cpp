// Requests and their failures, scene switching, the channel's flows and the energies, on the running client.
#include "base/Error.h"
#include "data/Tables.h"
#include "frame/PowerManager.h"
#include "frame/SdkUtil.h"
#include "net/Services.h"
#include "support/Scenario.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

using Command = ScriptedChannel::Command;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view kPath = endpoint::connectStep;
// Replies echo this key, and the echo picks the handler of a keyed request.
constexpr HandleKey kKey{4001};

class Frame : public Scenario {
protected:
    // Sends a request of either form from the running scene, and tells how it ended.
    std::string exchange(bool keyed, HttpResponse response) {
        // Shared, because the request keeps the callbacks, which may outlive this call. They
        // append, so a double call would read "handledhandled", and a lost one would leave the
        // text empty.
        const auto outcome = std::make_shared<std::string>();
        const auto handled = [outcome](const ReplyEnvelope&) { *outcome += "handled"; };
        const RequestOptions options{.failed = [outcome] { *outcome += "failed"; }};
        transport().answer(kPath, std::move(response));
        if (keyed) {
            request(runningScene(), kPath, {}, kKey, handled, options);
        } else {
            request(runningScene(), kPath, {}, handled, options);
        }
        EXPECT_TRUE(isLoading());
        settle();
        EXPECT_FALSE(isLoading());
        return *outcome;
    }

    // Empties the record as it reads it, so a call tells what was sent since the last one; calls
    // that drop the result just clear the record.
    std::vector<std::string> pathsSent() {
        std::vector<std::string> paths;
        for (const RequestUrl& request : transport().requests()) paths.push_back(request.path);
        transport().forgetRequests();
        return paths;
    }

    // Buys the first row of the recharge table; whether an order comes first depends on the
    // channel that the test set before logging in.
    void pay() {
        sdkUtil().doPay(tables()["recharge_config"].at(1));
        settle();
    }
};

// The keyed form puts ?& before its query and the key at its end, the other form a bare ?. Without
// a session the semicolon still stays. The account service gets neither session nor key, although
// a key is passed.
TEST_F(Frame, EachFormOfRequestHasItsUrl) {
    logIn();
    global().serverIp = "http://game:1/ctx";
    transport().hold("");
    transport().forgetRequests();
    // The name comes twice, and both values must arrive in order; the space, & and # need
    // escaping, or they would cut the query short.
    const Query query{{"a", "x y&#"}, {"a", 2}};

    // Unescaped, the ? would start the query in the middle of the session id.
    global().sessionId = "S?1";
    httpRequest("/p", query.withLeadingAmpersand(), HandleKey{2001});
    httpRequestWithHandler("/q", query, {});
    global().sessionId.clear();
    httpRequest("/r", {}, HandleKey{2000});
    httpRequest(endpoint::AccountCenter, {{"method", "auth"}}, HandleKey{4001});

    EXPECT_THAT(transport().urls(),
                ElementsAre("http://game:1/ctx/p;jsessionid=S%3F1?&a=x%20y%26%23&a=2&key=2001",
                            "http://game:1/ctx/q;jsessionid=S%3F1?a=x%20y%26%23&a=2", "http://game:1/ctx/r;?&key=2000",
                            client().settings.accountService + "/AccountCenter/?method=auth"));
    // The three later requests have not taken the place of /p.
    EXPECT_EQ(backRequest().url, "/p");
}

TEST_F(Frame, AFailedExchangeShowsItsNoticeAndNeverReachesTheHandler) {
    struct Case {
        HttpResponse response;
        const char* button;  // of what opens
        const char* text;
    };
    // The status goes before the body: the 500 carries a matching key and still counts as a failed
    // connection.
    const Case kCases[] = {
        {{0, ""}, "重新连接", "返回登录"},
        {{500, R"({"key":4001})"}, "重新连接", "返回登录"},
        {{200, "  "}, "取消", "错误！！ 服务器返回空白页\n是否返回登录页面？"},
        {{200, R"({"action":"#reload#"})"}, "确认", "登录状态已失效\n请重新登录"},
        {{200, R"({"action":"#error#"})"}, "确认", "登录状态已失效\n请重新登录"},
    };
    logIn();
    for (const bool keyed : {true, false}) {
        for (const Case& failure : kCases) {
            SCOPED_TRACE(failure.response.body);
            EXPECT_EQ(exchange(keyed, failure.response), "failed");
            EXPECT_TRUE(shows(failure.text));
            tapThenSettle(failure.button);
            EXPECT_FALSE(shows("sureBtn"));
        }
        // None of these is an envelope; they fail with a logged error but without a notice.
        for (const char* body : {"\n", "<html>secret", "[1]"}) EXPECT_EQ(exchange(keyed, {200, body}), "failed");
        EXPECT_FALSE(shows("sureBtn"));
    }
    // Three unreadable bodies in two forms of request make six errors and six reports to the
    // channel; the ten failures with a notice add none. The body must not be quoted in them.
    EXPECT_THAT(takeErrors(), AllOf(testing::SizeIs(6), Each(Not(HasSubstr("secret")))));
    EXPECT_EQ(channel().commands("CustomAgent").size(), 6u);
    EXPECT_EQ(scene(), "mainMenuScene");
}

TEST_F(Frame, TheEchoedKeyFindsTheHandlerAndEveryReplySetsTheClock) {
    logIn();
    // The key matches although it comes back as text, and once it has found the handler, #reload#
    // is passed over. The unkeyed request at the end heeds the same action and fails.
    EXPECT_EQ(exchange(true, {200, R"({"key":"4001","action":"#reload#","resTime":1999})"}), "handled");
    EXPECT_FALSE(shows("sureBtn"));
    EXPECT_EQ(backRequest().url, "");
    const std::int64_t before = getServerTime();
    // resTime is in milliseconds, so 1999 puts the server's clock at between one and two seconds;
    // from there it runs on with the device's.
    EXPECT_LE(before, 2);
    clock().advanceSeconds(100);
    EXPECT_EQ(getServerTime(), before + 100);

    for (const char* body : {R"({"key":12})", R"({"key":0})", R"({"key":40001})", R"({"key":4999})", "{}"}) {
        EXPECT_EQ(exchange(true, {200, body}), "failed") << body;
    }
    // The replies above bring no resTime, which puts the server's clock back on the device's.
    EXPECT_EQ(getServerTime(), clock().nowSeconds());
    EXPECT_EQ(exchange(false, {200, R"({"key":4001,"action":"#reload#"})"}), "failed");
    EXPECT_TRUE(shows("确认"));
}

TEST_F(Frame, AReconnectRenewsTheSessionAndKeepsTheScreen) {
    logIn();
    const Handle<Node> home = runningScene();
    std::string session = global().sessionId;
    // A renewal is the failed request, the login and the setting of the player, in this order.
    // std::exchange compares the former session with the present one and keeps the latter for the
    // next round; the handle shows that home was not built anew.
    const auto expectRenewed = [&] {
        EXPECT_THAT(pathsSent(), ElementsAre(kPath, endpoint::login, endpoint::setPlayer));
        EXPECT_NE(std::exchange(session, global().sessionId), global().sessionId);
        EXPECT_TRUE(home);
    };
    pathsSent();
    // This action renews the session by itself, with no notice to tap.
    exchange(true, {200, R"({"action":"#login#"})"});
    expectRenewed();

    exchange(true, {});
    pathsSent();
    exchange(true, {200, R"({"action":"#reload#"})"});
    // The notice of the first failure is still open, so the second failure adds none. The first
    // request was cleared from the record, since expectRenewed looks for a single one.
    EXPECT_EQ(findAll("sureBtn").size(), 1u);
    tapThenSettle("重新连接");
    expectRenewed();

    // A notice that went with its scene does not block the next; and from a replay battle the road leads home.
    exchange(true, {});
    switchScene(scene::kReplayBattle, {});
    frames(2);
    exchange(true, {});
    tapThenSettle("重新连接");
    EXPECT_EQ(scene(), "mainMenuScene");

    exchange(true, {});
    tapThenSettle("返回登录");
    EXPECT_EQ(scene(), "LoginIndexScence");
    // Unlike a reconnect, going back to the login gives up the session.
    EXPECT_EQ(global().sessionId, "");
}

TEST_F(Frame, AReplyWhoseScreenIsGoneIsStillMerged) {
    logIn();
    // A node of the old scene, so the switch below destroys it while its three requests are still
    // open.
    Node& owner = runningScene().add();
    const auto late = [](const ReplyEnvelope&) { ADD_FAILURE() << "the handler outlived its owner"; };
    const auto playerWith = [](const char* member) {
        return Json::object({{"cardPlayer", Json::object({{member, 7}})}});
    };
    transport().hold(kPath);
    // Each reply sets a different field to 7, so the fields tell later which replies were merged:
    // gold for the keyed request, money for the unkeyed one, fame for the one whose whenGone is
    // null, which must not be merged.
    for (const char* member : {"gold", "money", "fame"}) transport().answerData(kPath, playerWith(member));
    request(owner, kPath, {}, kKey, late);
    request(owner, kPath, {}, late);
    request(owner, kPath, {}, late, {.whenGone = nullptr});
    switchScene("elsewhere", {});
    frames(3);

    // The new screen asks under the same key, and must not be given the old screen's reply.
    std::vector<std::string> received;
    transport().answerData(kPath, "its own");
    request(runningScene(), kPath, {}, kKey,
            [&](const ReplyEnvelope& reply) { received.push_back(reply.data.text()); });
    // The held replies arrive only now, when the new screen already waits under the same key.
    transport().release();
    frames(2);
    EXPECT_THAT(received, ElementsAre("its own"));
    EXPECT_EQ(global().playerInfo.gold, 7);
    EXPECT_EQ(global().playerInfo.money, 7);
    EXPECT_NE(global().playerInfo.fame, 7);
}

TEST_F(Frame, SwitchesAreGatedByLevelAndNeverOverlap) {
    logIn();
    global().playerInfo.setLevel(9);
    EXPECT_FALSE(switchScene(scene::kGrab, {}));
    EXPECT_TRUE(shows("夺宝10级开启"));
    EXPECT_FALSE(switchScene(scene::kHome));

    global().playerInfo.setLevel(10);
    EXPECT_TRUE(switchScene(scene::kGrab, {}));
    // The switch just begun is not finished until a frame has passed, so a second one is turned
    // down.
    EXPECT_FALSE(switchScene(scene::kLogin));
    frames(1);
    EXPECT_EQ(scene(), "GrabScene");

    // A screen that fails to build must not hold the switch for ever; the one before is built again.
    EXPECT_FALSE(switchScene("broken", [](Node&) { throw Error("broken"); }));
    EXPECT_THAT(takeErrors(), ElementsAre("broken"));
    frames(1);
    EXPECT_EQ(scene(), "GrabScene");
    native(sdkEvent::kLoggedOut);
    frames(3);
    EXPECT_EQ(scene(), "loginFirstScenceInit");
}

// The screens that switch under a name of their own, outside the server's table of scenes, are noted and still open.
TEST_F(Frame, ANameOutsideTheSceneTableIsLoggedAndSwitchedLikeAnyOther) {
    const auto unregistered = [](std::string_view name) { return fmt::format("场景 {} 未被注册，请查看", name); };
    logIn();
    global().playerInfo.setLevel(29);
    EXPECT_FALSE(switchScene(scene::kContest));
    EXPECT_THAT(logged(), HasSubstr(unregistered(scene::kContest))) << "also when the level gate refuses it";

    struct Case {
        std::string_view name;
        bool isInTable;
    };
    for (const auto& [name, isInTable] :
         {Case{scene::kSettings, false}, Case{scene::kLineup, false}, Case{scene::kCreateRole, false},
          Case{scene::kAtlas, false}, Case{scene::kBag, true}, Case{scene::kHome, true},
          Case{scene::kReplayBattle, false}}) {
        EXPECT_TRUE(switchScene(name, {})) << name;
        frames(1);
        EXPECT_EQ(scene(), name);
        EXPECT_EQ(logged().find(unregistered(name)) != std::string::npos, !isInTable) << name;
    }
}

// The device is named first; the design's origin is worked out once the first screen stands; the switches stored as
// off are applied last of all, so that the music that the first screen started stops.
TEST_F(Frame, StartUpGoesInItsOrderAndEndsWithTheStoredSwitches) {
    settings().accountMode = true;
    // The stored value 1 means off, and it has to be there before client() starts the game.
    preferences().set("musicStatus", "1");
    client();
    const std::string_view inOrder[] = {"当前设备为:", "scene LoginIndexScence", "designOrigin "};
    // Each search starts behind the line found before, so a line out of order is not found; the
    // ASSERT keeps npos out of the sum that follows.
    std::size_t from = 0;
    for (const std::string_view line : inOrder) {
        const std::size_t at = logged().find(line, from);
        ASSERT_NE(at, std::string::npos) << line << " after " << logged().substr(0, from);
        from = at + line.size();
    }
    EXPECT_THAT(sounds().played, testing::Contains("main")) << "the first screen asked for its music";
    EXPECT_EQ(sounds().music, "");
    EXPECT_FALSE(musicManager().getMusicOpen());
}

TEST_F(Frame, StoredSwitchesSilenceTheGameAndPreferencesBelongToOnePlayer) {
    preferences().set("musicStatus", "1");
    logIn();
    EXPECT_EQ(sounds().music, "");
    EXPECT_TRUE(musicManager().getSoundOpen());
    preferences().set("soundStatus", "1");
    preferences().set("musicStatus", "");
    // After this the stored switches have been applied again: the sound goes off, but the emptied
    // music switch does not turn the music back on.
    channel().checkConnection();
    frames(1);
    EXPECT_FALSE(musicManager().getSoundOpen() || musicManager().getMusicOpen());

    global().playerInfo.playerId = 20415;
    global().servername = "一区";
    setStringForKey("help7", "1");
    // Player id, server name and key are joined, so the same key of another player or server stays
    // apart.
    EXPECT_EQ(preferences().get("20415一区help7"), "1");
}

TEST_F(Frame, ADirectPaymentGoesStraightToTheChannel) {
    settings().channel = "oppo";
    logIn();
    channel().ignore("sdkPay");
    pathsSent();
    native(sdkEvent::kPaid, "a$b");  // no payment was started
    wait(0.2);
    EXPECT_THAT(pathsSent(), ElementsAre(endpoint::getDataUrl));

    pay();
    const PlayerInfo& player = global().playerInfo;
    // On this channel no order is asked of the server before paying.
    EXPECT_THAT(pathsSent(), IsEmpty());
    EXPECT_THAT(channel().commands("sdkPay"),
                ElementsAre(Command{"sdkPay", "1", "1", "0金币", "s1", "10", std::to_string(player.playerId),
                                    player.name, "60", std::to_string(player.gold), ""}));
    native(sdkEvent::kPaid, "$first$$second$third");
    wait(0.2);
    EXPECT_THAT(channel().commands("setTalkingDataPay"),
                ElementsAre(Command{"setTalkingDataPay", "second", "0金币", "1", "10"}));
}

TEST_F(Frame, AnOrderedPaymentNeedsASerialAndIsCreditedByTheServer) {
    settings().channel = "unheard-of";
    logIn();
    // Two orders that bring no serial: in one the order is a mere number, the other fails
    // outright. Neither may reach the channel.
    transport().answerData(endpoint::insertOrder, Json::object({{"order", 3}}));
    pay();
    transport().answer(endpoint::insertOrder, {});
    pay();
    tapThenSettle("重新连接");
    EXPECT_THAT(channel().commands("sdkPay"), IsEmpty());

    std::string serial;
    // Picks the serial out of the sandbox's own reply on its way to the client. It is written by
    // reference, so serial must outlive the exchange.
    transport().editReply(endpoint::insertOrder,
                          [&](Json& reply) { serial = reply["data"]["order"]["cooOrderSerial"].text(); });
    const std::int64_t gold = global().playerInfo.gold;
    pay();
    EXPECT_THAT(transport().urls().back(), EndsWith("?&rechargeId=1"));
    const Command command = channel().commands("sdkPay").at(0);
    // Index 0 is the command's name; index 10 has to hold the serial of the order.
    EXPECT_EQ((Command{command[1], command[3], command[5], command[10]}), (Command{"10", "100金币", "1", serial}));
    // Paying through the channel credits nothing by itself; the gold is there only after the
    // notice is confirmed.
    EXPECT_EQ(global().playerInfo.gold, gold);

    tapThenSettle("确认");
    EXPECT_GE(global().playerInfo.gold, gold + 100);
}

TEST_F(Frame, OnlyASuccessfulShareClaimsTheReward) {
    logIn();
    // Clears the record, shares with the scripted result, where 0 is success, and returns the
    // notice's text after closing it.
    const auto share = [&](int result) {
        pathsSent();
        channel().shareResult = result;
        channel().shareToWX();
        wait(0.3);
        std::string told = textOf("txt");
        tap("确认");
        return told;
    };
    EXPECT_EQ(share(1), "很遗憾，你分享失败了");
    EXPECT_THAT(transport().urls(), IsEmpty());
    EXPECT_EQ(share(0), "恭喜你，分享成功");
    EXPECT_THAT(transport().urls(),
                ElementsAre(EndsWith("/data/share;jsessionid=" + global().sessionId + "?&key=38001")));

    // The bare event sends the claim too, but without a key and without a notice.
    native(sdkEvent::kShared);
    wait(0.3);
    EXPECT_THAT(transport().urls().back(), EndsWith("/data/share;jsessionid=" + global().sessionId + "?"));
    EXPECT_FALSE(shows("txt"));
}

TEST_F(Frame, StaminaComesBackAPointEverySixMinutes) {
    struct Case {
        int stamina, secondsAgo, staminaAfter, secondsCounted, secondsToNext;
    };
    // A point needs more than 360 seconds: 360 give none, 361 give one with 359 to go. 780 seconds
    // give two points, with 720 counted and 60 left over, so 300 remain. From 148 only two points
    // fit under the limit of 150, and 160 is left as it is.
    constexpr Case kCases[] = {
        {100, 360, 100, 0, 0},    {100, 361, 101, 360, 359}, {100, 780, 102, 720, 300},
        {148, 1800, 150, 720, 0}, {160, 1800, 160, 0, 0},
    };
    logIn();
    PlayerInfo& player = global().playerInfo;
    for (const Case& wanted : kCases) {
        SCOPED_TRACE(wanted.secondsAgo);
        // The player's times are in milliseconds, while the cases and the clock count in seconds.
        const std::int64_t since = (getServerTime() - wanted.secondsAgo) * 1000;
        player.energy1 = wanted.stamina;
        player.recoverTime1 = since;
        PowerManager::update();
        EXPECT_EQ(player.energy1, wanted.staminaAfter);
        EXPECT_EQ(player.recoverTime1 - since, wanted.secondsCounted * 1000);
        EXPECT_EQ(PowerManager::getCuurentPhisicalRecoverTime(), wanted.secondsToNext * 1000);
    }

    player.energy2 = 18;
    player.recoverTime2 = (getServerTime() - 600) * 1000;
    // This energy gains a point in 900 seconds, up to 20: 300 are left of the present one and 900
    // follow for the next, 1200 in all.
    EXPECT_EQ(PowerManager::getTotalEnergyTime(), 1'200'000);
    clock().advanceSeconds(300);
    // Here the running client has to add the point by itself, with no call to update.
    wait(2.1);
    EXPECT_EQ(player.energy2, 19);
}

TEST_F(Frame, ABroadcastRunsAlongTheMarqueeInTheColoursOfItsMarkup) {
    logIn();
    // The message brings a number, a name and an id; the wording and the second name are filled in
    // by the client.
    const std::string reply = R"({"key":4001,"msg":[{"from":"1300","name":"阿九","id":10006}],"data":{}})";
    EXPECT_EQ(exchange(true, {200, reply}), "handled");
    constexpr Color kRed{255, 0, 0};
    const std::pair<std::string, Color> runs[] = {{"恭喜", kWhite},
                                                  {"阿九", kRed},
                                                  {"通过商城-一代宗师招募到", kWhite},
                                                  {"沈岳亭", kRed},
                                                  {"，组建天下第一镖师队伍指日可待！", kWhite}};
    for (const auto& [text, colour] : runs) {  // the line is longer than the screen is wide
        // The later runs come into view only as the line moves, so each is awaited in turn, for up
        // to 60 seconds.
        waitUntil([this, &text = text] { return shows(text); }, 60);
        EXPECT_EQ(find(text).color, colour) << text;
    }
}

// The design measures 320 by 480, and half of the spare room goes before it: (568 - 480) / 2 = 44
// in height, (360 - 320) / 2 = 20 in width.
TEST(DesignOrigin, CentresTheDesignAlongTheLongerSide) {
    EXPECT_EQ(designOrigin({640, 1136}, {320, 568}), (Vec2{0, 44}));
    EXPECT_EQ(designOrigin({768, 1024}, {360, 480}), (Vec2{20, 0}));
    EXPECT_EQ(designOrigin({640, 960}, {320, 480}), (Vec2{0, 0}));  // exactly 2:3 takes the upright form
}

TEST_F(Frame, LogsTheStartTheLocalTipsAndWhatItMeetsOnTheWay) {
    client();  // started, and nobody logged in yet
    const std::string firstTip = tables()["notice_config"].at(1).text("msg");
    for (const std::string& line : std::vector<std::string>{"当前设备为:1", "frame 640x960, scales 2 2, window 320x480",
                                                            "designOrigin 0 0", "本地的 公告：" + firstTip + ";"}) {
        EXPECT_THAT(logged(), HasSubstr(line)) << "at start-up";
    }

    logIn();
    switchScene(scene::kSettings);
    tap(windowSize().centre());  // the old scene's cover takes it
    wait(0.5);
    EXPECT_EQ(scene(), scene::kSettings);
    EXPECT_EQ(tables().findTemplate(5), nullptr);
    PlayerInfo& player = global().playerInfo;
    player.energy2 = 18;
    // Three times 900 seconds and one more make three points due; 18 + 3 would pass 20, so the
    // energy stops there and the 3 appears in the log.
    player.recoverTime2 = (getServerTime() - 3 * 900 - 1) * 1000;
    wait(1.1);
    EXPECT_EQ(player.energy2, 20);

    for (const std::string& line : std::vector<std::string>{"历史链接删除", "切换场景遮罩:SettingScene",
                                                            "当前id阶段没有找到，请检查 5", "耐力恢复超过上限。。3"}) {
        EXPECT_THAT(logged(), HasSubstr(line));
    }
}

TEST_F(Frame, NoLogReportOrPreferenceHoldsASecret) {
    settings().accountMode = true;
    // Registers the account in the sandbox directly, so that the name and password stored next can
    // log in.
    sandbox().handle("/AccountCenter/?method=reg&account=bob&pwd=hushhush");
    preferences().set("username", "bob");
    credentials().storePassword("hushhush");
    settle();
    tapThenSettle("goingame");
    // Read after the login: an empty token or session would be found in every text and fail the
    // last check.
    const std::string secrets[] = {"hushhush", global().token, global().sessionId, "channel-token"};
    // The JSON breaks off right after the session id, so an error that quoted the body would give
    // it away.
    exchange(true, {200, "{\"sessionId\":\"" + global().sessionId});
    // The channel's token takes three ways into the client: a report, an answer and an event.
    channel().reportLogin("7", "bob", "channel-token");
    channel().answer("sdkLogin", "", "channel-token");
    sdkUtil().doLogin();
    native(sdkEvent::kLoggedIn, "channel-token");
    settle();

    std::string written = logged();
    // Shows that the log was really written, since an empty one would pass the checks that follow.
    EXPECT_THAT(written, HasSubstr(endpoint::login));
    for (const std::string& error : takeErrors()) written += error;
    for (const auto& [key, value] : preferences().values()) written += key + value;
    for (const std::string& secret : secrets) EXPECT_THAT(written, Not(HasSubstr(secret)));
}

}  // namespace
}  // namespace vesk

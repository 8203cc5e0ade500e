// The road from the launch into the game, by real taps.
#include <SDL_image.h>

#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "data/Tables.h"
#include "engine/Label.h"
#include "net/Services.h"
#include "support/Scenario.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

using Command = ScriptedChannel::Command;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Registration and role creation both refuse this word, each with its own message, and send no
// request for it.
constexpr const char* kForbiddenWord = "外挂";

Json server(const char* key, const char* name, Json status = 1) {
    return Json::object({{"srvKey", key},
                         {"srvName", name},
                         {"status", status},
                         {"srvUrl", fmt::format("http://{}:8080", key)},
                         {"versionUrl", "http://files/%s%n/"}});
}

// A picture's pixels, four bytes each: red, green, blue and alpha.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;

    // Points at the red byte of a pixel; [3] from there is alpha. Rows are packed without padding:
    // with a width of 10, pixel (2, 1) starts at (1 * 10 + 2) * 4 = 48. There is no bounds check,
    // so callers keep x and y inside the picture.
    const std::uint8_t* at(int x, int y) const { return &bytes[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// Gives a picture of width 0 when the file can't be loaded, which the caller can test for.
Pixels readPicture(const std::string& file) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return {};
    // RGBA32 fixes the order of the bytes in memory whatever the machine's endianness, so the
    // offsets 0 to 3 mean the same for each picture.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    Pixels pixels{image->w, image->h, {}};
    for (int y = 0; y < image->h; ++y) {
        // Surface rows lie pitch bytes apart, which can be more than width * 4. Copying row by row
        // drops that padding, as Pixels::at() counts on packed rows.
        const auto* row = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
        pixels.bytes.insert(pixels.bytes.end(), row, row + image->w * 4);
    }
    return pixels;
}

class Login : public Scenario {
protected:
    void offerServers(Json list) {
        transport().answerEnvelope(endpoint::AccountCenter, Json::object({{"method", "servers"}, {"data", list}}));
    }
    // The session id holds a space and a slash on purpose: later addresses must carry it escaped,
    // as "S%201%2Fx".
    void answerAction(std::string_view path, const char* action) {
        transport().answerEnvelope(path, Json::object({{"action", action}, {"sessionId", "S 1/x"}}));
    }
    // Goes through the first scene by its button. A prepared server list has to be in place before
    // this call, since the list is asked for on the way.
    void toLoginScene() {
        frames(3);
        tapThenSettle("btn");
    }
    // Returns the addresses requested since the last call and then clears the record, so each
    // expectation sees only its own step. Calls that drop the result are there just to clear it.
    std::vector<std::string> takeUrls() {
        std::vector<std::string> urls = transport().urls();
        transport().forgetRequests();
        return urls;
    }
    // The name and the password live in two different stores, so both are read to see the whole
    // account.
    std::pair<std::string, std::string> storedAccount() {
        return {preferences().get("username"), credentials().loadPassword()};
    }
};

TEST_F(Login, AChannelLoginSendsTheseUrlsAndLeavesTheStoredAccountAlone) {
    settings().channel = "baidu";
    preferences().set("username", "kept");
    credentials().storePassword("kept too");
    preferences().set("current-version-code", "1.0.0");
    // The channel stays silent after the tap, so that the test can send the login event itself,
    // with a uid and token it knows.
    channel().ignore("sdkLogin");
    offerServers(Json::array({server("a", "甲区"), server("b", "乙区")}));
    toLoginScene();
    // The numeric uid becomes the login name "77", and the token's "&", "=" and Chinese character
    // must arrive escaped, as "t%26k%3D%E4%B8%AD".
    native(sdkEvent::kLoggedIn, R"({"uid": 77, "token": "t&k=中"})");
    settle();
    EXPECT_EQ(scene(), "LoginIndexScence");
    // With no server chosen before, the last one of the list is taken.
    EXPECT_EQ(textOf("servername"), "乙区");
    EXPECT_THAT(textOf("versionLabel"), testing::StartsWith("版本号:1."));
    EXPECT_FALSE(shows("usenameSet"));
    EXPECT_EQ(sounds().music, "main");
    EXPECT_THAT(takeUrls(), ElementsAre(EndsWith("/AccountCenter/?method=servers&os=android-qobrix&pl=baidu&gn=vesk")));

    answerAction(endpoint::login, "10000");
    answerAction(endpoint::setPlayer, "10001");
    transport().answerData(endpoint::notice, Json::array());
    transport().answerData(endpoint::getDataUrl,
                           *Json::parse(R"({"cardPlayer": {"playerId": 5, "name": "阿镖", "level": "1", "exp": 1}})"));
    // This reply is kept back, so the test has to see the main menu appear without it.
    transport().hold(endpoint::queryTempRewards);
    tap("goingame");
    waitUntil([&] { return scene() == "mainMenuScene"; }, 1);
    std::vector<std::string> urls = takeUrls();
    // Only the first four requests belong to the login, so whatever the main menu asks for after
    // them is cut off. The notice, key 1004, goes out before the player data, key 1003.
    urls.resize(4);
    EXPECT_THAT(urls, ElementsAre("http://b:8080/user/login;?name=77&password=t%26k%3D%E4%B8%AD&sdk=baidu&key=1001",
                                  "http://b:8080/player/setPlayer;jsessionid=S%201%2Fx?&key=1002",
                                  "http://b:8080/notice.html;jsessionid=S%201%2Fx?&key=1004",
                                  "http://b:8080/data/getData;jsessionid=S%201%2Fx?&key=1003"));
    // The arguments are the player's id, name and level from the getData reply above, then the key
    // and name of the server.
    EXPECT_THAT(channel().commands("submitExtendData"),
                ElementsAre(Command{"submitExtendData", "5", "阿镖", "1", "b", "乙区"}));
    EXPECT_EQ(channel().commands("stopItoolIosAssistive").size(), 1u);
    EXPECT_EQ(storedAccount(), (std::pair<std::string, std::string>{"kept", "kept too"}));
    // The server was taken by default and not picked by the player, so no choice is stored.
    EXPECT_EQ(preferences().get("serverkey"), "");
}

TEST_F(Login, ADoubleTapStartsOneChannelLoginAndACancelledOneCanBeTriedAgain) {
    settings().channel = "baidu";
    channel().ignore("sdkLogin");
    frames(3);
    for (int tapped = 0; tapped < 2; ++tapped) {
        tap("btn");
        wait(0.4);  // within the time that the button takes to arm again
    }
    EXPECT_EQ(channel().commands("sdkLogin").size(), 1u);

    // A login event that can't be parsed leaves the player on the first scene. The wait gives the
    // button time to arm again, and restore() makes the channel answer as before, so the next tap
    // goes through.
    native(sdkEvent::kLoggedIn, "{not json");
    wait(2);
    EXPECT_EQ(scene(), "loginFirstScenceInit");
    channel().restore("sdkLogin");
    tapThenSettle("btn");
    EXPECT_EQ(scene(), "LoginIndexScence");
}

// Each prepared answer serves one request, after which the sandbox answers again. So every tap
// gets one step further than the one before: list, login, setPlayer, player data.
TEST_F(Login, EveryStepThatGoesWrongLeavesAWayOn) {
    offerServers(Json::array());
    toLoginScene();
    EXPECT_FALSE(shows("serverNode"));
    tapThenSettle("goingame");  // asks for the list again
    EXPECT_EQ(textOf("serverStatus"), "正常");

    takeUrls();
    answerAction(endpoint::login, "20000");  // no refusal, and no success
    tapThenSettle("goingame");
    // One request means that the login was sent and setPlayer was not.
    EXPECT_EQ(takeUrls().size(), 1u);

    answerAction(endpoint::setPlayer, "10003");
    tapThenSettle("goingame");
    EXPECT_TRUE(shows("设置玩家失败"));

    // Data without a cardPlayer counts as a failed read, and the player stays on the login scene.
    transport().answerData(endpoint::getDataUrl, Json::object());
    tapThenSettle("goingame");
    EXPECT_TRUE(shows("读取玩家数据失败"));
    EXPECT_EQ(scene(), "LoginIndexScence");

    // Outside account mode this answer leads back to the first scene, from where the whole road
    // can be walked again. In account mode it shows a message instead; see
    // TheAccountPanelOnlyVerifiesAndAWrongPasswordIsForgotten.
    answerAction(endpoint::login, "20001");
    tapThenSettle("goingame");
    EXPECT_EQ(scene(), "loginFirstScenceInit");
    toLoginScene();
    tapThenSettle("goingame");
    EXPECT_EQ(scene(), "mainMenuScene");
}

TEST_F(Login, AHalfDoneLessonStaysWithItsPlayer) {
    constexpr tutorial::Step kHalfDone{9, 3};
    // Opens the login scene within the running client, without restart(), so what the client holds
    // in memory outlives the login.
    const auto logInAgain = [this] {
        open(scene::kLogin);
        logIn();
    };
    logIn();
    tutorial::moveTo(kHalfDone);
    logInAgain();
    EXPECT_TRUE(tutorial::at(kHalfDone));

    // Only the player id in the reply changes. The client then sees another player, and the lesson
    // begins at chapter 0 instead of going on from step {9, 3}.
    transport().editReply(endpoint::getDataUrl, [](Json& envelope) {
        envelope.member("data").member("cardPlayer").member("playerId") = 987;
    });
    logInAgain();
    EXPECT_TRUE(tutorial::inChapter(0));
}

TEST_F(Login, AFailedServerListOffersOnlyToQuit) {
    transport().answer(endpoint::AccountCenter, {404, ""});
    toLoginScene();
    EXPECT_EQ(textOf("desc"), "网络出现问题,请退出后再试");
    // Tapped by position, since the point is to hit what lies under the notice. The single request
    // recorded below is the failed list, so the tap sent nothing.
    tap(Vec2{160, 63});  // "进入游戏" lies under the notice
    EXPECT_EQ(takeUrls().size(), 1u);
    tap("确认");
    EXPECT_TRUE(client().isQuitting());
}

// Before the first good server list there is no game server: the button that logs in again asks for the list first.
TEST_F(Login, AReconnectBeforeAnyServerAsksForTheListAndThenLogsIn) {
    // As on the network, a request whose address names no server reaches none.
    transport().intercept("", [](const RequestUrl& request) -> std::optional<HttpResponse> {
        // Requests that name a server get nullopt and go on to the prepared answers. A login sent
        // too early would get status 0 here and show up as a failure.
        if (request.origin.empty()) return HttpResponse{0, ""};
        return std::nullopt;
    });
    const std::string kGoodList = R"({"method":"servers","data":[{"srvKey":"b","srvName":"乙区","status":1,)"
                                  R"("srvUrl":"http://b:8080","versionUrl":"http://b:8080/files/"}]})";
    // Three ways to be left without a server: two refusals that bring up the notice at once, and a
    // list whose entries are strings instead of objects, where the notice comes only after a tap
    // on "goingame".
    const struct {
        const char* firstList;
        std::vector<const char*> taps;  // to the notice whose button logs in again
        const char* button;
    } kCases[] = {
        {R"({"method":"servers","action":"#error#"})", {}, "确认"},
        {R"({"method":"servers","action":"#login#"})", {}, "重新连接"},
        {R"({"method":"servers","data":["甲区","乙区"]})", {"goingame"}, "重新连接"},
    };
    for (const auto& [firstList, taps, button] : kCases) {
        SCOPED_TRACE(firstList);
        restart();
        transport().answer(endpoint::AccountCenter, {kHttpOk, firstList});
        toLoginScene();
        for (const char* name : taps) tapThenSettle(name);
        ASSERT_EQ(textOf("sureBtn"), button);
        takeUrls();

        transport().answer(endpoint::AccountCenter, {kHttpOk, kGoodList});
        // Holding the login keeps the scene in place between the list and the main menu, so that
        // the server's name and status can be read. release() then lets the login finish.
        transport().hold(endpoint::login);
        tapThenSettle(button);
        EXPECT_FALSE(shows("sureBtn"));
        EXPECT_EQ(textOf("servername"), "乙区");
        EXPECT_EQ(textOf("serverStatus"), "正常");
        EXPECT_THAT(takeUrls(),
                    ElementsAre(EndsWith("/AccountCenter/?method=servers&os=android-qobrix&pl=default&gn=vesk"),
                                testing::StartsWith("http://b:8080/user/login;?")));
        transport().release();
        settle();
        EXPECT_EQ(scene(), "mainMenuScene");
    }

    // A server that lets nobody in is refused as "进入游戏" refuses it, and no login is sent.
    restart();
    transport().answer(endpoint::AccountCenter, {kHttpOk, R"({"method":"servers","action":"#error#"})"});
    toLoginScene();
    takeUrls();
    // Status 6 is a closed server. Only the list request may follow: the refusal comes before any
    // login.
    offerServers(Json::array({server("b", "乙区", 6)}));
    tapThenSettle("确认");
    EXPECT_EQ(textOf("serverStatus"), "停服");
    EXPECT_TRUE(shows("此服务器尚未开启"));
    EXPECT_THAT(takeUrls(),
                ElementsAre(EndsWith("/AccountCenter/?method=servers&os=android-qobrix&pl=default&gn=vesk")));

    // In account mode the list brings the stored account, and the road goes on through the account service.
    settings().accountMode = true;
    preferences().set("username", "ann");
    credentials().storePassword("secret");
    // Registers the account in the sandbox beforehand, so that the later auth request for "ann"
    // succeeds.
    sandbox().handle("/AccountCenter/?method=reg&account=ann&pwd=secret");
    transport().answer(endpoint::AccountCenter, {kHttpOk, R"({"action":"#error#"})"});
    restart();
    settle();
    takeUrls();
    transport().answer(endpoint::AccountCenter, {kHttpOk, kGoodList});
    tapThenSettle("确认");
    EXPECT_EQ(scene(), "CreatNewRole");  // a new account has no player yet
    const std::vector<std::string> urls = takeUrls();
    // Stops the test here if there are fewer than three addresses, as the lines below index them.
    ASSERT_GE(urls.size(), 3u);
    EXPECT_THAT(urls[0], EndsWith("/AccountCenter/?method=servers&os=test&pl=baidu&gn=vesk"));
    EXPECT_THAT(urls[1], EndsWith("/AccountCenter/?method=auth&account=ann&pwd=secret"));
    EXPECT_THAT(urls[2], testing::StartsWith("http://b:8080/user/login;?name="));

    // Once there is a server, the button logs in again at once.
    transport().answer(endpoint::insertPlayer, {});
    // The empty reply to insertPlayer brings up the notice with the "重新连接" button that is tapped
    // next.
    tapThenSettle("创建角色");
    takeUrls();
    tapThenSettle("重新连接");
    // No list request comes first this time: the account is checked, then the login and setPlayer,
    // key 1002, follow.
    EXPECT_THAT(takeUrls(), ElementsAre(EndsWith("/AccountCenter/?method=auth&account=ann&pwd=secret"),
                                        testing::StartsWith("http://b:8080/user/login;"), EndsWith("&key=1002")));

    // With no account stored the scene asks for one, and nothing else stands over its panel.
    preferences().set("username", "");
    transport().answer(endpoint::AccountCenter, {kHttpOk, R"({"action":"#error#"})"});
    restart();
    settle();
    transport().answer(endpoint::AccountCenter, {kHttpOk, kGoodList});
    tapThenSettle("确认");
    EXPECT_TRUE(shows("loginBtn"));
    EXPECT_FALSE(shows("txt"));
    EXPECT_EQ(textOf("servername"), "乙区");
}

TEST_F(Login, ThePickerRemembersTwoServersAndTheStatusGuardsTheWayIn) {
    // The three statuses also differ in type: a string "5" for maintenance, a number 6 for closed
    // and null for open.
    const Json list = Json::array({server("a", "甲区", "5"), server("b", "乙区", 6), server("c", "丙区", Json())});
    // Picks a server and returns the two stored keys as "latest,previous". From nothing, 甲区 gives
    // "a,", then 乙区 gives "b,a".
    const auto choose = [&](const char* name) {
        tapThenSettle("SelectServer");
        tapThenSettle(name);
        return preferences().get("serverkey") + "," + preferences().get("serverkey2");
    };
    offerServers(list);
    toLoginScene();
    takeUrls();

    // Every status word has a thin black outline; on a closed server it is black all through.
    const auto statusColour = [this] {
        const auto& status = static_cast<const Label&>(*find("serverStatus").node);
        EXPECT_FLOAT_EQ(status.outlineWidth(), 0.8f) << status.text();
        EXPECT_EQ(status.outlineColor(), kBlack) << status.text();
        return status.color();
    };
    EXPECT_EQ(textOf("serverStatus"), "正常");  // the last of the list, until the player chooses
    EXPECT_EQ(statusColour(), (Color{0, 255, 0}));
    EXPECT_EQ(choose("甲区"), "a,");
    EXPECT_EQ(textOf("serverStatus"), "维护");
    EXPECT_EQ(statusColour(), (Color{255, 128, 0}));
    tapThenSettle("goingame");
    EXPECT_TRUE(shows("此服务器当前正在维护"));
    EXPECT_EQ(choose("乙区"), "b,a");
    EXPECT_EQ(textOf("serverStatus"), "停服");
    EXPECT_EQ(statusColour(), kBlack);
    tapThenSettle("goingame");
    EXPECT_TRUE(shows("此服务器尚未开启"));
    // Both refusals rest on the status alone: neither a login nor an update check has been sent.
    EXPECT_THAT(takeUrls(), IsEmpty());
    EXPECT_THAT(channel().commands("checkUpdate"), IsEmpty());

    // Choosing the current server again must not push it into the second place as well, which
    // would lose "a".
    EXPECT_EQ(choose("乙区"), "b,a");
    EXPECT_EQ(choose("丙区"), "c,b");
    EXPECT_EQ(statusColour(), (Color{0, 255, 0}));  // no status at all is open
    tapThenSettle("SelectServer");
    EXPECT_EQ(findAll("selected").size(), 5u);  // two recent ones, and no right item in the last row
    // Five nodes carry the name "selected", so the tap goes through the second recent entry. That
    // one is "b", and choosing it swaps the two stored keys from "c,b" to "b,c".
    tap(*find("zuijin2").node->findDescendant("selected"));
    EXPECT_EQ(preferences().get("serverkey") + preferences().get("serverkey2"), "bc");

    restart();
    offerServers(list);
    toLoginScene();
    // The stored key now wins over the default, which would have been 丙区, the last of the list.
    EXPECT_EQ(textOf("servername"), "乙区");
}

TEST_F(Login, AnUpdatePromptsUntilItIsInstalledAndThenAsksForARestart) {
    offerServers(Json::array({server("a", "甲区")}));
    toLoginScene();
    // The next version is counted from this one as numbers: 1.2.9 leads to the size request for
    // 1.2.10, with no carry into the middle part.
    preferences().set("current-version-code", "1.2.9");
    // The empty path matches every request, so each one from here on gets the size reply.
    transport().intercept("", [](const RequestUrl&) {
        return HttpResponse{200, R"({"key":1006,"data":{"size":"3.5M"}})"};
    });
    channel().updateNeeded = 1;
    takeUrls();

    tapThenSettle("goingame");
    // The channel gets the address patterns with their placeholders still in them.
    EXPECT_THAT(channel().commands("checkUpdate"), ElementsAre(Command{"checkUpdate", "http://files/%s%n/version%d.%d",
                                                                       "http://files/%s%n/pkg%d.%d.%d.zip"}));
    channel().finishUpdate();
    wait(0.4);
    EXPECT_THAT(channel().commands("showUpdateTips"), testing::Each(Command{"showUpdateTips", "3.5M", "1"}));
    // One prompt came from the tap and one from the update that ended while still being needed.
    // Each() also accepts an empty list, so the count has to be checked too.
    EXPECT_EQ(channel().commands("showUpdateTips").size(), 2u);
    EXPECT_FALSE(shows("sureBtn"));

    channel().updateNeeded = 0;
    channel().finishUpdate();
    wait(0.4);
    EXPECT_EQ(textOf("desc"), "更新结束，请重启游戏");
    tap("确认");
    EXPECT_TRUE(client().isQuitting());
    EXPECT_THAT(takeUrls(), ElementsAre("http://files/%s%n/size1.2.10", "http://files/%s%n/size1.2.10"));
}

TEST_F(Login, RegistrationChecksItsInputAndTheAccountThenLogsIn) {
    settings().accountMode = true;
    // In account mode the list is asked for without a tap on the first button.
    settle();
    EXPECT_THAT(takeUrls(), ElementsAre(EndsWith("/AccountCenter/?method=servers&os=test&pl=baidu&gn=vesk")));
    tapThenSettle("注册");
    const auto submit = [&](const std::string& name, const char* password, const char* repeated) {
        fillIn("account", name);
        fillIn("password", password);
        fillIn("repeated", repeated);
        tapThenSettle("注册登录");
    };
    // The rows also fix the order of the checks. The forbidden word has no letter or digit the
    // format allows, yet it gets its own message, so that check comes first. Two empty passwords
    // are equal but still refused, with the message for a mismatch.
    const std::tuple<std::string, const char*, const char*, const char*> kRefused[] = {
        {"", "a", "a", "用户名不能为空"},
        {kForbiddenWord, "a", "a", "含有禁止字符"},
        {"a-b", "a", "a", "用户名格式不正确,请重新输入,只可使用数字,字母,或\"_\""},
        {"ab", "a", "b", "两次密码不相同"},
        {"ab", "", "", "两次密码不相同"},
    };
    for (const auto& [name, password, repeated, reason] : kRefused) {
        submit(name, password, repeated);
        EXPECT_TRUE(shows(reason)) << reason;
        // Some refusals show a notice with a cancel button; it is closed so that the next row can
        // reach the form.
        if (shows("取消")) tap("取消");
    }
    EXPECT_THAT(takeUrls(), IsEmpty());

    sandbox().player("taken");
    submit("taken", "a", "a");
    EXPECT_TRUE(shows("注册失败,用户名已存在"));
    takeUrls();
    // The name is cut to 12 characters, "Twelve_chars", both in the request and on the screen. The
    // "&" in the password must be escaped or it would end the parameter.
    submit("Twelve_chars_and_more", "p&w", "p&w");
    EXPECT_THAT(takeUrls(), ElementsAre(EndsWith("/AccountCenter/?method=reg&account=Twelve_chars&pwd=p%26w")));
    EXPECT_EQ(textOf("userNameText"), "Twelve_chars");

    restart();
    settle();
    takeUrls();
    // After the restart the stored account is enough: one tap checks it, logs in and, as there is
    // no player yet, ends at role creation.
    tapThenSettle("goingame");
    EXPECT_EQ(scene(), "CreatNewRole");
    EXPECT_THAT(takeUrls(),
                ElementsAre(EndsWith("/AccountCenter/?method=auth&account=Twelve_chars&pwd=p%26w"),
                            testing::ContainsRegex(";\\?name=Twelve_chars&password=.+&sdk=default&key=1001$"),
                            EndsWith("&key=1002")));
}

TEST_F(Login, TheAccountPanelOnlyVerifiesAndAWrongPasswordIsForgotten) {
    settings().accountMode = true;
    preferences().set("username", "ann");
    sandbox().handle("/AccountCenter/?method=reg&account=ann&pwd=right");
    settle();
    tapThenSettle("登录");
    EXPECT_EQ(textOf("txt"), "密码不能为空");
    tap("确认");
    fillIn("password", "wrong");
    // The typed password must not be readable on the screen.
    EXPECT_FALSE(showsTextWith("wrong"));
    tapThenSettle("登录");
    EXPECT_TRUE(shows("验证失败"));
    EXPECT_EQ(preferences().get("username"), "");

    fillIn("account", "ann");
    fillIn("password", "right");
    tapThenSettle("登录");
    EXPECT_EQ(textOf("userNameText"), "ann");
    EXPECT_EQ(storedAccount(), (std::pair<std::string, std::string>{"ann", "right"}));
    // The panel only checks the account and stores it. The game login waits for "goingame".
    EXPECT_THAT(transport().requests(endpoint::login), IsEmpty());

    answerAction(endpoint::login, "20001");
    tapThenSettle("goingame");
    EXPECT_TRUE(shows("用户不存在或者账号密码错误"));

    // A password that stops working in the game leads back to the panel.
    tapThenSettle("goingame");
    transport().answer(endpoint::insertPlayer, {});
    tapThenSettle("创建角色");
    // The account check fails during the reconnect, so the player has to land on the panel again
    // instead of on the notice.
    transport().answerEnvelope(endpoint::AccountCenter, Json::object({{"method", "auth"}, {"action", "#fail#"}}));
    tapThenSettle("重新连接");
    EXPECT_EQ(scene(), "LoginIndexScence");
    EXPECT_TRUE(shows("验证失败"));
    EXPECT_TRUE(shows("loginBtn"));
}

TEST_F(Login, TheCarouselChoosesTheLeaderAndThePoolOfNames) {
    settings().user = "newcomer";
    toLoginScene();
    tapThenSettle("goingame");
    // Tells which pool the shown name comes from by its ending: rows 201 to 400 of the table hold
    // the women's endings, and a name that matches none of them counts as a man's.
    const auto pool = [&] {
        const ConfigTable& names = (*shippedTablesOnce())["randomNames_config"];
        const std::string name = textOf("nameBox");
        for (int row = 201; row <= 400; ++row) {
            if (name.ends_with(names.at(row).text("lastName"))) return "women";
        }
        return "men";
    };
    // The refusal 20000 keeps the role creation scene open, so the choice can be read again and
    // again. The leader's id is taken from the request that was sent, not from the screen.
    const auto choice = [&] {
        answerAction(endpoint::insertPlayer, "20000");
        tapThenSettle("创建角色");
        return *transport().lastRequest(endpoint::insertPlayer).query.find("id") + " " + pool();
    };
    const auto swipe = [&](float travel) {
        drag({160, 260}, {160 + travel, 260});
        settle();
    };

    EXPECT_EQ(choice(), "1 women");
    // A drag of 9 is too short to turn the carousel; one of 40 turns it by one card, and the
    // opposite drag turns it back.
    swipe(9);
    EXPECT_EQ(choice(), "1 women");
    swipe(40);
    EXPECT_EQ(choice(), "2 men");
    swipe(-40);
    tap("rightSelectBtn");
    tapThenSettle("rightSelectBtn");  // ignored: the cards are moving
    // The swipe back led to leader 1, and one press of the right button wraps round to 3. Had the
    // second press counted, it would be 2.
    EXPECT_EQ(choice(), "3 men");
    EXPECT_EQ(find("content_3").node->scale().x, 1);
    EXPECT_EQ(find("content_1").node->scale().x, 0.5f);
}

// The chosen leader is painted solid and drawn whole: over her body the screen is the same whatever lies behind her.
TEST_F(Login, NothingBehindTheChosenLeaderShowsThroughHer) {
    settings().user = "newcomer";
    toLoginScene();
    tapThenSettle("goingame");
    const SeenNode leader = findAll("figure").back();  // the front card is drawn last
    const Pixels figure = readPicture(assetFolder() + "/art/" + leader.picture + ".png");
    ASSERT_GT(figure.width, 0);
    // True only if the whole 7 by 7 square around the point is fully opaque. Points outside the
    // picture count as not opaque, so x = 2 fails, as its square begins at -1.
    const auto opaqueAround = [&](int x, int y) {  // keeps off the soft brushed edge
        constexpr int kEdge = 3;
        for (int dy = -kEdge; dy <= kEdge; ++dy) {
            for (int dx = -kEdge; dx <= kEdge; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px < 0 || py < 0 || px >= figure.width || py >= figure.height || figure.at(px, py)[3] < 255)
                    return false;
            }
        }
        return true;
    };

    TemporaryFolder folder;
    const auto screen = [&](const std::string& name) {
        shot(folder.path() + "/" + name + ".png");
        return readPicture(folder.path() + "/" + name + ".png");
    };
    // Has to be taken before the hall and the aura are hidden: the two shots may differ in nothing
    // else.
    const Pixels withHall = screen("hall");
    for (const SeenNode& seen : nodes()) {
        if (seen.picture == "scene/hall") seen.node->setVisible(false);
    }
    leader.node->parent()->findDescendant("aura")->setVisible(false);  // the rays, the glow and the sparks
    const Pixels bare = screen("bare");

    // Screen pixels for one design unit, the design being 320 wide: a shot 640 pixels wide gives
    // 2.
    const float density = static_cast<float>(bare.width) / 320,
                designHeight = static_cast<float>(bare.height) / density;
    const Rect& box = leader.box;
    int body = 0, differing = 0;
    // Node boxes count y upwards and pictures count it downwards, hence the flip. With density 2,
    // a design height of 480 and a box from y 100 to 400, the rows run from (480 - 400) * 2 = 160
    // to (480 - 100) * 2 = 760.
    for (int y = static_cast<int>((designHeight - box.top()) * density); y < (designHeight - box.y) * density; ++y) {
        for (int x = static_cast<int>(box.x * density); x < box.right() * density; ++x) {
            // u and v say how far across and down the box the pixel lies, from 0 to 1, and so find
            // the matching pixel in the figure's own file, whatever its size.
            const float u = (static_cast<float>(x) / density - box.x) / box.width;
            const float v = (static_cast<float>(y) / density - (designHeight - box.top())) / box.height;
            if (!opaqueAround(static_cast<int>(u * static_cast<float>(figure.width)),
                              static_cast<int>(v * static_cast<float>(figure.height))))
                continue;
            ++body;
            if (!std::equal(withHall.at(x, y), withHall.at(x, y) + 3, bare.at(x, y))) ++differing;
        }
    }
    // Without this, a figure that was never found on the screen would pass the check below with
    // nothing compared.
    EXPECT_GT(body, 10000) << "most of the figure is its body";
    EXPECT_EQ(differing, 0) << "of " << body << " pixels of her body";
}

// The spread of lightness over the pixels that both pictures paint whole: a washed-out figure has little of it.
double lightnessSpread(const Pixels& picture, const Pixels& drawing) {
    double sum = 0, squares = 0;
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* pixel = picture.at(x, y);
            if (pixel[3] < 255 || drawing.at(x, y)[3] < 255) continue;
            // The weights add up to 1, so a grey pixel keeps its own value.
            const double lightness = 0.3 * pixel[0] + 0.59 * pixel[1] + 0.11 * pixel[2];
            sum += lightness, squares += lightness * lightness, ++count;
        }
    }
    const double mean = sum / count;
    return std::sqrt(squares / count - mean * mean);
}

// Brushed in ink, each leader keeps most of the contrast of the hero's own drawing, so that none looks faded.
TEST(RoleCreationArt, EachLeaderKeepsTheContrastOfTheDrawing) {
    const Tables& tables = *shippedTablesOnce();
    for (const char* choice : {"1", "2", "3"}) {
        const std::string hero = tables["ChooseHero_config"].at(choice).text("tid");
        // The choice leads to a hero through one table and to the hero's picture through another,
        // while the brushed figure is named after the choice itself.
        const Pixels drawing =
            readPicture(assetFolder() + "/art/" + tables["roles_config"].at(hero).text("pic") + ".png");
        const Pixels brushed = readPicture(assetFolder() + "/art/login/figure_" + choice + ".png");
        ASSERT_EQ(brushed.width, drawing.width);
        ASSERT_EQ(brushed.height, drawing.height);
        // If the drawing has a spread of 60, the brushed figure needs more than 51.
        EXPECT_GT(lightnessSpread(brushed, drawing), 0.85 * lightnessSpread(drawing, drawing)) << "leader " << choice;
    }
}

TEST_F(Login, RoleCreationRefusesBadNamesAndLeadsToThePrologue) {
    settings().user = "newcomer";
    toLoginScene();
    tapThenSettle("goingame");
    takeUrls();
    const auto create = [&](const std::string& name) {
        fillIn("nameBox", name);
        tapThenSettle("创建角色");
    };
    create("");
    EXPECT_EQ(textOf("txt"), "请设置你的名字");
    tap("确认");
    create(kForbiddenWord);
    EXPECT_TRUE(shows("名字不合法"));
    // Checked before "a;b" is tried, so it speaks for the empty and the forbidden name only: both
    // are refused without a request.
    EXPECT_THAT(takeUrls(), IsEmpty());
    create("a;b");
    EXPECT_TRUE(shows("用户名不合法或者已经存在"));

    // The space inside the name must be sent as "%20", and the Chinese characters as escaped
    // UTF-8.
    create("小 满");
    EXPECT_EQ(sent(endpoint::insertPlayer), "id=1&name=%E5%B0%8F%20%E6%BB%A1&key=32001");
    EXPECT_EQ(client().global.helpChapter, 1);
    // Unlike the login of an existing player, creating one submits no player data to the channel
    // before the prologue.
    EXPECT_THAT(channel().commands("submitExtendData"), IsEmpty());
    waitUntil([&] { return scene() == "xuzhang"; });
}

}  // namespace
}  // namespace vesk

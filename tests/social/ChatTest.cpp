/*
 * Runs the chat with one or two clients on the same sandboxed server and checks what is sent,
 * drawn and kept. say() types a message into a client, while saying() builds the reply a poll
 * brings back. Polls come with time, so tests move on with wait(), and hold() and release() let a
 * reply arrive after the player has gone elsewhere. The last test needs no client and calls
 * addMessages directly.
 */
#include "SocialScenario.h"
#include "base/Text.h"
#include "screens/chat/Transcript.h"

namespace vesk {
namespace {

using Chat = SocialScenario;

Json saying(const char* text) {
    // 3,300,000 ms are 55 minutes. The clock's start less 55 minutes is drawn as 9点5分 below, which
    // puts the start at 10:00.
    const Json message = Json::object({{"name", "路人"},
                                       {"msg", text},
                                       {"templateId", 19001},
                                       {"insertTime", ManualClock::kDefaultStartMs - 3'300'000}});
    // A plain "-1" stands before the message object, the same form the last test gives to
    // addMessages.
    return Json::object({{"messages", Json::array({"-1", message})}});
}

// Takes the driver as a parameter so that either client can speak.
void say(TestDriver& driver, std::string_view text) {
    driver.fillIn("input", text);
    driver.tapThenSettle("send");
}

TEST_F(Chat, TheWorldHearsAllAndAGuildOnlyItsMembers) {
    logIn();
    TestDriver& other = logInOther();
    tapThenSettle("liaotian");
    other.tapThenSettle("liaotian");
    // Blanks are dropped before the text is judged: two of them count as nothing, and a forbidden
    // word split by one is still found. For the same reason "hello all" goes out as "helloall".
    say(*this, "  ");
    EXPECT_TRUE(shows("不能发送空白"));
    say(*this, "外 挂");
    EXPECT_TRUE(shows("含有禁止字符"));
    EXPECT_TRUE(shows("请输入聊天内容"));
    say(*this, "hello all");
    // One request in all, so neither refused text reached the server.
    EXPECT_EQ(timesSent(endpoint::sendWorld), 1u);
    EXPECT_EQ(sent(endpoint::sendWorld), "&message=helloall&key=34001");
    tapThenSettle("bangpaitian");
    say(*this, "secret");
    EXPECT_EQ(sent(endpoint::sendGuildMessage), "&message=secret&key=34002");
    EXPECT_TRUE(shows("secret"));
    EXPECT_FALSE(shows("helloall"));

    // The other client learns of the message from its next poll, which falls within the 40
    // seconds. Without a guild it is kept on the world's page, whose tab stays disabled as the
    // current one.
    EXPECT_FALSE(other.shows("helloall"));
    other.wait(40);
    other.tapThenSettle("bangpaitian");
    EXPECT_TRUE(other.shows("对不起，您尚未加入帮会"));
    EXPECT_FALSE(other.find("shijieliaotian").enabled);
    EXPECT_EQ(other.findAll("helloall").size(), 1u);

    tapThenSettle({"fanhui", "liaotian"});
    EXPECT_EQ(findAll("helloall").size(), 1u) << "kept, and not sent again";
}

TEST_F(Chat, ALatePollIsKeptButNeverDrawnInTheWrongPlace) {
    logIn();
    tapThenSettle("liaotian");
    // The poll goes out during the wait and its reply is held until the guild's page is open.
    // Polling in the background must not show the loading sign.
    transport().hold(endpoint::receiveWorld);
    transport().answerData(endpoint::receiveWorld, saying("late"));
    wait(40);
    EXPECT_FALSE(isLoading());
    tapThenSettle("bangpaitian");
    transport().release();
    wait(0.1);
    EXPECT_FALSE(shows("late"));

    // The same with the whole screen closed before the reply comes.
    transport().hold(endpoint::receiveGuildMessage);
    transport().answerData(endpoint::receiveGuildMessage, saying("later"));
    wait(40);
    tapThenSettle("fanhui");
    transport().release();
    // Longer than the wait that brought the held poll, yet the count stays at two: a closed chat
    // polls no more.
    wait(41);
    EXPECT_EQ(timesSent(endpoint::receiveGuildMessage), 2u);
    tapThenSettle({"liaotian", "bangpaitian"});
    EXPECT_TRUE(shows("later"));
    EXPECT_TRUE(shows("9点5分"));
}

TEST_F(Chat, TheTranscriptsLastAsLongAsThePlayer) {
    logIn();
    // The text is scripted into a single reply, so seeing it again later means the client has kept
    // it.
    transport().answerData(endpoint::receiveWorld, saying("kept"));
    tapThenSettle({"liaotian", "fanhui"});
    const std::string firstSession = global().sessionId;

    // The next request meets an ended session. The client has to get a new one and lands on Home,
    // and the changed id proves that this really happened.
    sandbox().endSessions();
    tapThenSettle("liaotian");
    waitUntil([&] { return scene() == scene::kHome && !isLoading(); });
    ASSERT_NE(global().sessionId, firstSession);
    tapThenSettle({"fanhui", "liaotian"});
    EXPECT_TRUE(shows("kept")) << "the server renewed the session";

    tapThenSettle("fanhui");
    open(scene::kTapToLogin);
    logIn();
    tapThenSettle("liaotian");
    EXPECT_TRUE(shows("kept")) << "the same player logged in again";

    // Another id on this server, and this id on another server: someone else either way.
    const std::function<void(HttpResponse&)> others[] = {
        [](HttpResponse& response) {
            // Only replies that carry a player record are changed; others pass as they are.
            std::optional<Json> reply = Json::parse(response.body);
            if (reply && (*reply)["data"]["cardPlayer"].isObject()) {
                reply->member("data").member("cardPlayer").set("playerId", 987654);
                response.body = reply->dump();
            }
        },
        [](HttpResponse& response) {
            if (response.body.find("srvKey") != std::string::npos)
                response.body = replaceAll(response.body, "\"s1\"", "\"s7\"");
        },
    };
    for (const auto& other : others) {
        tapThenSettle("fanhui");
        open(scene::kTapToLogin);
        // Each round starts with the untouched login and receives the message afresh, because the
        // round before ended as someone else.
        transport().tamper = nullptr;
        logIn();
        transport().answerData(endpoint::receiveWorld, saying("kept"));
        tapThenSettle({"liaotian", "fanhui"});
        // Copied now, since the next login overwrites both.
        const std::int64_t player = global().playerInfo.playerId;
        const std::string server = global().SERVERKEY;

        open(scene::kTapToLogin);
        transport().tamper = [&other](const RequestUrl&, HttpResponse& response) {
            other(response);
            return 0;
        };
        logIn();
        // If the tampering had changed nothing, the check below would prove nothing.
        ASSERT_TRUE(global().playerInfo.playerId != player || global().SERVERKEY != server);
        tapThenSettle("liaotian");
        EXPECT_FALSE(shows("kept")) << "another player logged in: " << global().SERVERKEY << " "
                                    << global().playerInfo.playerId;
    }
}

TEST(ChatTranscript, KeepsTheNewestInOrderWithTheirDuplicates) {
    Json messages = Json::array({"-1"});
    // The times run from 60 down to 1, newest first, and a message of time 60 is there already,
    // which makes 61. The newest 51 are kept, oldest first: 11 to 60 fill places 0 to 49 and the
    // second 60 comes last.
    for (int time = 60; time > 0; --time) messages.push(Json::object({{"insertTime", time}}));
    Transcript transcript{{.insertTime = 60}};
    addMessages(transcript, messages);
    ASSERT_EQ(transcript.size(), 51u);
    EXPECT_EQ(transcript.front().insertTime, 11);
    EXPECT_EQ(transcript[49].insertTime, 60);
}

}  // namespace
}  // namespace vesk

/*
 * Exercises the friend lists, gifts, messages and the mailbox, partly between two clients on one
 * sandboxed server and partly with scripted replies. A scripted answer serves one request and
 * answers are used in the order given, so a test sets out a row of pages and then pulls the list
 * to consume them. Counting requests with timesSent() shows where a list must not ask. The last
 * test checks the wording of mails without any client.
 */
#include "SocialScenario.h"
#include "screens/mail/MailText.h"

namespace vesk {
namespace {

using Friends = SocialScenario;
using Mailbox = SocialScenario;

Json playerRecord(int id) {
    // The level is a string and the force a number, so the client has to read both forms.
    return Json::object(
        {{"id", id}, {"name", fmt::format("侠客{}", id)}, {"level", "12"}, {"force", 345}, {"tid", 19001}});
}

// Ids run from firstId up to firstId + count - 1, and a count of 0 gives a page without players.
// The total stays at "12" whatever the page holds, and the gifted id "2" is a string although the
// players' ids are numbers.
Json pageOfPlayers(int firstId, int count) {
    Json friends = Json::array();
    for (int id = firstId; id < firstId + count; ++id) friends.push(playerRecord(id));
    return Json::object({{"friends", friends}, {"count", "12"}, {"gifted", Json::array({"2"})}});
}

TEST_F(Friends, TwoPlayersBecomeFriendsExchangeGiftsWriteAndPart) {
    const std::string veteran = player().name;
    const sandbox::Id veteranId = player().id;
    // The starting point for the 6/20 below: five, plus the one point collected.
    otherPlayer().energy2 = 5;
    logIn();
    TestDriver& other = logInOther();

    tapThenSettle({"haoyou", "tuijianhaoyou"});
    // The blank is dropped, so the query carries just the two characters, percent-encoded.
    fillIn("searchBox", "阿 青");
    tapThenSettle("search");
    EXPECT_EQ(sent(endpoint::queryNewFriendsByName), "page=1&name=%E9%98%BF%E9%9D%92&key=11002");
    tapThenSettle({"yaoqing", "fasong"});
    EXPECT_TRUE(shows("发送好友请求成功!"));
    EXPECT_EQ(timesSent(endpoint::queryNewFriendsByName), 1u) << "a row's button turns no page";
    // Asking the same player twice is answered differently from the first time.
    tapThenSettle({"yaoqing", "fasong"});
    EXPECT_TRUE(shows("好友请求已发送！"));

    other.tapThenSettle("youjian");
    EXPECT_TRUE(other.showsTextWith(veteran));
    other.tapThenSettle("同意");
    EXPECT_FALSE(other.find("btn_3").enabled);
    EXPECT_EQ(other.textOf("btn_3"), "已同意");

    tapThenSettle("wodehaoyou");
    pullUp();
    tapInRow(kOtherUser, "zengsong");
    EXPECT_EQ(sent(endpoint::insertGift), fmt::format("id={}&key=11005", otherPlayer().id));
    EXPECT_TRUE(shows("成功赠送武力"));
    EXPECT_TRUE(shows("已赠送"));

    other.tapThenSettle({"backBtn", "haoyou", "lingqunaili"});
    EXPECT_TRUE(other.shows(veteran + "     \t\t2026-03-02"));
    other.tapThenSettle("yaoqing");
    EXPECT_TRUE(other.shows("成功领取1点武力，并回赠！"));
    // The allowance is 30 a day and one has been used.
    EXPECT_TRUE(other.shows("今日剩余领取次数:29"));
    EXPECT_TRUE(other.shows("6/20"));
    other.tapThenSettle("wodehaoyou");
    // Collecting also sends a gift back, so the button for giving is already used up for this
    // friend.
    EXPECT_FALSE(other.find("zengsong").enabled);

    other.tapThenSettle({"jiaoliu", "liuyan"});
    // Markup, a format placeholder and a query separator in one text. All must arrive as plain
    // characters; only the blank is dropped, as the mail looked for below shows.
    other.fillIn("input", "<b> {1}&key=1");
    other.tapThenSettle("fasong");
    EXPECT_TRUE(other.shows("发送成功"));
    other.tapThenSettle({"jiaoliu", "shanchuhaoyou"});
    EXPECT_EQ(other.transport().lastRequest(endpoint::deleteFriend).query.text(),
              fmt::format("id={}&key=11007", veteranId));
    EXPECT_FALSE(other.shows("zengsong"));

    // The gift sent back on collecting has reached the first player, though the friendship has
    // ended since.
    tapThenSettle("lingqunaili");
    scrollTo(std::string(kOtherUser) + "     \t\t2026-03-02");
    tapThenSettle({"backBtn", "youjian"});
    // The friend who was removed learns of it by mail.
    EXPECT_TRUE(shows("断绝好友关系"));
    tapInRow(": <b>{1}&key=1", "btn_3");
    fillIn("input", "ok");
    tapThenSettle("fasong");
    EXPECT_EQ(sent(endpoint::insertMail), fmt::format("id={}&message=ok&key=22001", otherPlayer().id));
}

TEST_F(Friends, PagesAppendUpToTheCountAndAFailureSkipsNone) {
    logIn();
    // Ten of twelve friends. The gifted id "2" is among them, hence the "已赠送" below.
    transport().answerData(endpoint::queryFriends, pageOfPlayers(1, 10));
    tapThenSettle("haoyou");
    EXPECT_TRUE(shows("已赠送"));

    // The first pull loses page 2 and the second asks for it again. That one is answered, though
    // with nothing, so the third pull goes on to page 3.
    dropNext(endpoint::queryFriends);
    pullUp();
    transport().answerData(endpoint::queryFriends, Json::object());
    pullUp();
    EXPECT_EQ(sent(endpoint::queryFriends), "page=2&key=11001") << "the page that failed is asked again";
    transport().answerData(endpoint::queryFriends, pageOfPlayers(11, 2));
    pullUp();
    EXPECT_EQ(sent(endpoint::queryFriends), "page=3&key=11001") << "an answered page counts, even an empty one";
    EXPECT_TRUE(shows("侠客10"));
    EXPECT_TRUE(shows("侠客11"));
    pullUp();
    // Pages 1, 2, 2 and 3 make four requests. Ten and two friends reach the count of twelve, so
    // the last pull asks for nothing.
    EXPECT_EQ(timesSent(endpoint::queryFriends), 4u);
}

TEST_F(Friends, TheWheelTurnsPagesOnlyOnceTheListRestsAtItsEnd) {
    logIn();
    transport().answerData(endpoint::queryFriends, pageOfPlayers(1, 10));
    transport().answerData(endpoint::queryFriends, pageOfPlayers(11, 2));
    tapThenSettle("haoyou");
    // A long turn only brings the list to its end. It takes another notch, once the list rests
    // there, to ask for the next page.
    wheel({100, 200}, -100);
    settle();
    EXPECT_EQ(timesSent(endpoint::queryFriends), 1u);
    wheel({100, 200}, -1);
    settle();
    EXPECT_EQ(sent(endpoint::queryFriends), "page=2&key=11001");
    wheel({100, 200}, -100);
    EXPECT_TRUE(shows("侠客12"));
    wheel({100, 200}, -1);
    settle();
    EXPECT_EQ(timesSent(endpoint::queryFriends), 2u) << "all twelve are shown";
}

TEST_F(Friends, RecommendedPagesReplaceEachOtherAndABlankSearchEndsTheSearch) {
    logIn();
    // Pages of ten, none and one. The empty one leaves the ten in place, and the third replaces
    // them, so a single name remains.
    transport().answerData(endpoint::queryNewFriends, pageOfPlayers(1, 10));
    transport().answerData(endpoint::queryNewFriends, pageOfPlayers(1, 0));
    transport().answerData(endpoint::queryNewFriends, pageOfPlayers(21, 1));
    tapThenSettle({"haoyou", "tuijianhaoyou"});
    pullUp();
    EXPECT_TRUE(shows("没有更多推荐好友"));
    EXPECT_TRUE(shows("侠客10"));
    pullUp();
    EXPECT_EQ(sent(endpoint::queryNewFriends), "page=3&key=11002");
    EXPECT_EQ(findAll("playerName").size(), 1u);

    fillIn("searchBox", "nobody");
    // The search finds nobody, so 侠客21 from the page before is still there to be touched, and that
    // touch already asks for the second page of results.
    tapThenSettle({"search", "侠客21"});  // so short a list needs no pull
    EXPECT_EQ(sent(endpoint::queryNewFriendsByName), "page=2&name=nobody&key=11002");
    EXPECT_TRUE(shows("没有更多搜索好友"));
    fillIn("searchBox", "  ");
    tapThenSettle("search");
    EXPECT_TRUE(shows("请输入内容"));
    // The blank search has cleared the name, so the pull turns to recommended players again: a
    // fourth request after pages 1, 2 and 3.
    pullUp();
    EXPECT_EQ(timesSent(endpoint::queryNewFriends), 4u);
}

TEST_F(Friends, CollectingNeedsRoomAndThenAnAllowance) {
    // Full energy and a spent allowance hold at once, and the full energy is reported first.
    player().energy2 = sandbox::kEnergy2Cap;
    logIn();
    transport().answerData(endpoint::queryGift,
                           Json::object({{"gifts", Json::array({playerRecord(7)})}, {"useGiftCount", 30}}));
    tapThenSettle({"haoyou", "lingqunaili", "getall"});
    EXPECT_TRUE(shows("今日剩余领取次数:0"));
    EXPECT_TRUE(shows("武力已满，无法领取"));
    // Set for the client and the server alike. Now there is room, so the spent allowance is what
    // refuses, and still no request is sent.
    global().playerInfo.energy2 = player().energy2 = 3;
    tapThenSettle("yaoqing");
    EXPECT_TRUE(shows("今日领取次数已用完"));
    EXPECT_EQ(timesSent(endpoint::updateGift) + timesSent(endpoint::updateGift1), 0u);

    // Opening the tab again brings the server's own gifts, as the scripted reply is used up. Six
    // points are collected: 3 + 6 = 9.
    tapThenSettle({"wodehaoyou", "lingqunaili", "getall"});
    EXPECT_EQ(sent(endpoint::updateGift1), "&key=11010");
    EXPECT_TRUE(shows("领取全部武力，并回赠"));
    EXPECT_TRUE(shows("9/20"));
}

TEST_F(Friends, TheMessagePopupClosesAtEveryReplyAndSaysWhatItMeans) {
    logIn();
    tapThenSettle({"haoyou", "tuijianhaoyou", "yaoqing", "input"});
    EXPECT_EQ(textOf("input"), "我对你一见如故，请加我好友吧");
    // The typed blank takes the place of the suggested greeting, so nothing is left to send and
    // the popup stays open.
    type(" ");
    tapThenSettle("fasong");
    EXPECT_TRUE(shows("请输入内容"));
    tapThenSettle("guanbi");

    // The reply may be a number, a number in a string or a word. A code without a text of its own
    // gets the general error, and the popup closes even when the request failed.
    const std::pair<Json, const char*> kCases[] = {
        {30003, "对方已经是好友!"}, {"20000", "操作失败"}, {"success", "发送成功"}, {12345, "错误提示"}};
    for (const auto& [data, toast] : kCases) {
        transport().answerData(endpoint::insertFriendRequest, data);
        tapThenSettle({"yaoqing", "input", "fasong"});  // leaving the box commits its text
        EXPECT_TRUE(shows(toast)) << toast;
        EXPECT_FALSE(shows("fasong"));
    }
}

TEST_F(Mailbox, PagesAreAppendedAndAnEmptyOneIsAskedAgain) {
    logIn();
    tapThenSettle("youjian");
    EXPECT_EQ(sent(endpoint::queryAllMails), "page=1&key=19001");
    // Unlike in the friend lists, a reply without mails doesn't count as a page here, so the next
    // pull asks for page 2 again.
    transport().answerData(endpoint::queryAllMails, Json::object());
    pullUp();
    EXPECT_TRUE(shows("已经没有更多邮件")) << "a reply without mails repeats no page";
    pullUp();
    EXPECT_EQ(sent(endpoint::queryAllMails), "page=2&key=19001");
    EXPECT_TRUE(shows("比武积分掠夺")) << "the list stays where it was pulled";
    EXPECT_TRUE(shows("同意好友请求"));
    scrollTo("比武场排行奖励");
    EXPECT_TRUE(shows("9天前"));

    // With no mails at all a picture takes the list's place, and pulling sends nothing more.
    transport().answerData(endpoint::querySystemMails, Json::object({{"mails", Json::array()}}));
    tapThenSettle("xitong");
    pullUp();
    EXPECT_TRUE(showsPicture("Text_Nothing_02"));
    EXPECT_EQ(timesSent(endpoint::querySystemMails), 1u);

    tapThenSettle({"zhandou", "【查看战报】"});
    EXPECT_FALSE(showsPicture("Text_Nothing_02"));
    EXPECT_TRUE(shows("查看战报"));
    // One level below the limit and then exactly at it.
    global().playerInfo.setLevel(13);
    tapThenSettle("去擂台");
    EXPECT_TRUE(shows("擂台14级开启"));
    global().playerInfo.setLevel(14);
    tapThenSettle("去擂台");
    EXPECT_EQ(scene(), "RingScene");
}

TEST_F(Mailbox, ASpinOfTheWheelAtTheEndAsksOnceThoughNothingComes) {
    logIn();
    tapThenSettle("youjian");
    // Two empty replies: one for the ten notches, one for the notch after the pause.
    for (int reply = 0; reply < 2; ++reply) transport().answerData(endpoint::queryAllMails, Json::object());
    wheel({100, 200}, -100);
    wait(0.5);
    // Ten notches within about a second count as one pull, so only a single request joins the one
    // sent on opening. After half a second of rest a further notch asks again.
    for (int notch = 0; notch < 10; ++notch) {
        wheel({100, 200}, -1);
        wait(0.1);
    }
    EXPECT_EQ(timesSent(endpoint::queryAllMails), 2u);
    wait(0.5);
    wheel({100, 200}, -1);
    wait(0.5);
    EXPECT_EQ(sent(endpoint::queryAllMails), "page=2&key=19001");
    EXPECT_EQ(timesSent(endpoint::queryAllMails), 3u);
}

TEST_F(Mailbox, AnAnsweredRequestLeavesItsPlaceAndComesBackAtTheEnd) {
    // Taken before the login, as the answered request must name this mail.
    const sandbox::Id requestId = player().mails.back().id;
    logIn();
    tapThenSettle({"youjian", "haoyou", "拒绝"});
    EXPECT_EQ(sent(endpoint::updateFriendRequestDecline), fmt::format("id={}&key=19002", requestId));
    // The answered request is gone from where it stood and turns up further down with its button
    // disabled.
    EXPECT_FALSE(shows("申请好友"));
    scrollTo("已拒绝");
    EXPECT_FALSE(find("btn_3").enabled);
    scrollTo("回复");
    tapThenSettle("回复");
    EXPECT_TRUE(shows("请在这里输入留言内容！"));
}

TEST(MailTexts, AreAssembledByType) {
    struct Case {
        int type;
        const char *message, *title, *text;
        MailAction action;
    };
    // The parts of a message are split at "|". In type 12, "x|300|7" gives 300 silver and rank 7.
    // An empty amount in type 21 leaves the number out, and an unknown item in type 32 drops the
    // whole loss, coins included. Type 120 is a player's own text, so its "|" stays. In type 210,
    // "3|98000*50" is rank 3 and 50 silver, while an unknown reward in type 220 adds nothing. An
    // empty message gives the error text.
    const Case kCases[] = {
        {12, "x|300|7", "擂台被掠夺银币", "玩家 {甲} 在擂台中轻松击败了你,你被掠夺了300银币，排名降至7【查看战报】",
         MailAction::Arena},
        {21, "x||9", "比武积分掠夺", "玩家 {甲} 在比武场中击败了你，你失去了积分【查看战报】", MailAction::Contest},
        {34, "x|5|71011", "夺宝被掠夺碎片",
         "玩家 {甲} 在比夺宝中掠夺你,你失去了5铜钱并被夺走走镖春点残卷一【查看战报】", MailAction::Grab},
        {32, "x|5|1", "夺宝被掠夺碎片", "玩家 {甲} 在比夺宝中掠夺你,你失去了【查看战报】", MailAction::Grab},
        {120, "a|b", "好友留言", "{甲}: a|b", MailAction::Reply},
        {210, "3|98000*50", "擂台排行奖励", "恭喜您在擂台中取得了第3名的成绩，获得奖励50银币", MailAction::None},
        {220, "3|99500*50", "比武场排行奖励", "恭喜您在比武场中取得了第3名的成绩，获得奖励", MailAction::None},
        {15, "", "错误的数据", "这条数据是错误的{甲}", MailAction::Arena},
        {150, "", "错误的数据", "这条数据是错误的{甲}", MailAction::None},
    };
    for (const Case& each : kCases) {
        // The name has braces, so it would come out wrong if it were ever taken for part of a
        // format string.
        const MailText shown =
            mailText(*shippedTablesOnce(), {.type = each.type, .friendName = "{甲}", .message = each.message}, [] {});
        // A mail's text comes in several runs and is compared as a whole.
        std::string text;
        for (const TextRun& run : shown.runs) text += run.content;
        EXPECT_EQ(shown.title, each.title);
        EXPECT_EQ(text, each.text);
        // The action depends on the type alone, so even a mail with broken data keeps it.
        EXPECT_EQ(mailAction(each.type), each.action) << each.type;
    }
    // The mail's time is in milliseconds and the present in seconds. Full days are counted: 23
    // hours make none, 25 hours make one, and a mail from the future counts as today's.
    EXPECT_EQ(mailAge(0, 23 * kSecondsPerHour), "今天");
    EXPECT_EQ(mailAge(0, 25 * kSecondsPerHour), "1天前");
    EXPECT_EQ(mailAge(3 * kSecondsPerDay * 1000, 0), "今天");
}

}  // namespace
}  // namespace vesk

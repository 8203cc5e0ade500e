/*
 * Feeds literal text through the encoders and parsers of server traffic, so no connection is
 * needed. What is written is often read back and compared: a query with its parsed form, a replay
 * with its own JSON. Malformed parts are expected to be left out or to give an empty result. Time
 * comes from a clock that the test moves by hand.
 */
#include <gmock/gmock.h>

#include "net/BattleReplay.h"
#include "net/Endpoints.h"
#include "net/Query.h"
#include "net/ReplyEnvelope.h"
#include "net/ServerClock.h"

namespace vesk {
namespace {

using testing::ElementsAre;

TEST(Query, EncodesEachValueOnceAndKeepsOrder) {
    Query query{{"name", "侠 &=#%41~"}, {"id", 9'000'000'000}};
    query.addEach("ids", std::vector{3, 1});
    // The percent sign is escaped too, so a literal %41 travels as %2541 and comes back as %41,
    // not as A.
    EXPECT_EQ(query.text(), "name=%E4%BE%A0%20%26%3D%23%2541~&id=9000000000&ids=3&ids=1");
    EXPECT_EQ(Query::parse(query.text()).params(), query.params());
    // A percent sign counts only with two hex digits behind it: %41 becomes A, while %4%, %zz, %-1
    // and the last % stay as they are.
    EXPECT_EQ(decodeParamValue("%4%zz%-1%41%"), "%4%zz%-1A%");
}

TEST(Query, BuildsBothFormsOfGameUrl) {
    EXPECT_EQ(gameUrl("http://h:1/g", endpoint::shareReward, "S/1", {}, 38001),
              "http://h:1/g/data/share;jsessionid=S%2F1?&key=38001");
    EXPECT_EQ(gameUrl("http://h", endpoint::insertOrder, "", Query{{"rechargeId", 2}}.withLeadingAmpersand()),
              "http://h/pay/insertOrder;?&rechargeId=2");
}

TEST(Query, TakesAUrlApart) {
    const RequestUrl url = RequestUrl::parse("http://h:1/role/deleteRoles;jsessionid=S%2F1?&ids=3&ids=1&flag");
    EXPECT_EQ(url.origin, "http://h:1");
    EXPECT_EQ(url.path, endpoint::deleteRoles);
    EXPECT_EQ(url.sessionId, "S/1");
    EXPECT_THAT(url.query.all("ids"), ElementsAre("3", "1"));
    // A name without an equals sign is present with empty text, which differs from a name that
    // does not occur.
    EXPECT_EQ(url.query.find("flag"), "");
    EXPECT_EQ(url.query.find("key"), std::nullopt);
    EXPECT_EQ(RequestUrl::parse("/user/login;?").path, endpoint::login);
}

TEST(ReplyEnvelope, ReadsNumbersAsTextAndTellsAbsentKeys) {
    const auto reply = ReplyEnvelope::parse(
        R"({"key":"38001","action":10000,"resTime":1999,"msg":[7,{"from":2,"name":"甲","id":"11001"}],"data":[1]})");
    ASSERT_TRUE(reply);
    // 38001 is 38 * 1000 + 1.
    EXPECT_EQ(reply->key->sceneIndex(), 38);
    EXPECT_EQ(reply->key->handlerIndex(), 1);
    EXPECT_EQ(reply->action, "10000");
    EXPECT_THAT(reply->msg, ElementsAre(Broadcast{"2", "甲", 11001}));
    EXPECT_EQ(reply->data.size(), 1u);

    const auto directive = ReplyEnvelope::parse(R"({"action":"#error#"})");
    EXPECT_FALSE(directive->key);
    EXPECT_EQ(directive->directive(), Directive::Reload);
    // The last two are valid JSON, but a reply has to be an object.
    for (const char* body : {"\n", "<html>", "[1]", "3"}) EXPECT_FALSE(ReplyEnvelope::parse(body)) << body;
    EXPECT_TRUE(isBlankBody("  "));
    EXPECT_FALSE(isBlankBody("\n"));
}

TEST(ServerClock, RunsOnFromTheLastReply) {
    ManualClock device;
    ServerClock clock(device);
    EXPECT_EQ(clock.getServerTime(), device.nowSeconds());
    clock.set(1999);
    device.advanceSeconds(5);
    // The reply's time is in milliseconds: 1.999 + 5 = 6.999 seconds, cut to 6 and not rounded to
    // 7.
    EXPECT_EQ(clock.getServerTime(), 6);
    clock.set(std::nullopt);
    EXPECT_EQ(clock.getServerTime(), device.nowSeconds());
}

TEST(BattleReplay, KeepsWhatIsPlayable) {
    const auto replay = BattleReplay::fromJson(*Json::parse(R"({"win":1,
        "cards":[{"id":1,"tid":5,"maxhp":0,"curhp":9},{"id":1},{"id":4},{"id":"18","tid":6,"maxhp":50,"rage":2}],
        "turns":[[], [{"a":[1]}, {"a":[1,1001],"t":[[18,0,70],["x"],[18,4,0],[18,90000,1]]}, {"a":[12,-20000]}]]})"));
    ASSERT_TRUE(replay);
    // Card 1 has its maximum raised from 0 to 1 and its 9 points cut to that; card 18 names no
    // current points and starts full. The entries without a tid are gone.
    EXPECT_THAT(replay->cards, ElementsAre(ReplayCard{1, 5, 1, 1, 0}, ReplayCard{18, 6, 50, 50, 2}));
    ASSERT_EQ(replay->turns.size(), 1u);
    ASSERT_EQ(replay->turns[0].size(), 2u);
    EXPECT_EQ(replay->turns[0][0].effects.size(), 3u);
    // Only the 70 counts: the 1 under the code 90000 is kept as an effect but is no damage.
    EXPECT_EQ(replay->totalDamage(), 70);
    EXPECT_TRUE(replay->win);
    EXPECT_EQ(BattleReplay::fromJson(replay->toJson()), replay);
    EXPECT_FALSE(BattleReplay::fromJson("null"));
}

}  // namespace
}  // namespace vesk

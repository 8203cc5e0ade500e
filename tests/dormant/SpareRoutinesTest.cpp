/*
 * Calls routines that stand apart from the running game and checks them against a logged-in
 * player. Some are plain questions about the player's data. Others are handlers, registered under
 * a key and then reached by sending a request whose answer was laid ready beforehand.
 */
#include "dormant/SpareRoutines.h"

#include "dormant/PlayerQueries.h"
#include "screens/battle/BattleRole.h"
#include "support/Scenario.h"
#include "ui/Tutorial.h"

namespace vesk::dormant {
namespace {

class SpareRoutines : public Scenario {
protected:
    SpareRoutines() { logIn(); }

    // The answer has to be in place before the request goes out. The endpoint is merely a carrier:
    // the key decides which handler gets the data, and settle lets it arrive.
    void exchange(HandleKey key, std::string_view data) {
        transport().answerData(endpoint::useItem, *Json::parse(data));
        httpRequest(endpoint::useItem, {}, key);
        settle();
    }
};

TEST_F(SpareRoutines, AnswerQuestionsAboutThePlayer) {
    const RoleInfo hero = global().playerRolesInfo.getRoles().back();
    const RolesManager roles = global().rolesManager();
    EXPECT_EQ(getNameById(roles, hero.getId()), hero.getName());
    EXPECT_EQ(getTianFusById(roles, hero.getId()).value().size(), hero.getTianFus().size());
    EXPECT_FALSE(getNameById(roles, -1));
    EXPECT_FALSE(getTianFusById(roles, -1));

    const Equip equip = global().playerEquipInfo.getAllEquips().front();
    // Both entries belong to the same equip, so the middle number has to tell them apart:
    // getfinalhurt takes the 7 beside 1500, getfinalnothurt the 3 beside 1600.
    global().cardEquipmentEnhancementsInfo.enhancements = {{equip.getId(), 1500, 7}, {equip.getId(), 1600, 3}};
    EXPECT_EQ(getfinalhurt(equip), 7);
    EXPECT_EQ(getfinalnothurt(equip), 3);

    const CardItem purse(global(), 90001), cake(global(), 90011);
    EXPECT_EQ(getTypeNum(purse), 8);
    EXPECT_EQ(getTypeNum(cake), 9);
    EXPECT_EQ(getReward(purse), "98000*10000");

    // One count is a JSON number and the other a string, and both have to be read as integers.
    setGlobalData(*Json::parse(R"({"loginInfo": {"continuousCount": 2, "loginCount": "9"}})"));
    const LoginInfo logins(getGlobalDataByKey("loginInfo"));
    EXPECT_EQ(logins.continuousCount, 2);
    EXPECT_EQ(logins.loginCount, 9);
    EXPECT_FALSE(getGlobalDataByKey("bonus").present());
    EXPECT_THAT(logged(), testing::HasSubstr("没有 bonus 数据"));
}

TEST_F(SpareRoutines, StartTheChapterOfANewlyReachedLevel) {
    using tutorial::Step;
    // Clears the current step before asking, so an empty Step means that no chapter was started.
    // Marks set by markDone survive this: with help10_1 done, chapter 10 starts at step 6 instead
    // of 1.
    const auto startAt = [](int level, int exp) {
        global().playerInfo.setLevel(level);
        global().playerInfo.exp = exp;
        tutorial::moveTo({});
        checkStartHelp();
        return tutorial::current();
    };
    EXPECT_EQ(startAt(2, 1), Step{});
    EXPECT_EQ(startAt(6, 0), Step{});
    EXPECT_EQ(startAt(11, 109), (Step{13, 1}));
    EXPECT_EQ(startAt(11, 110), Step{});
    EXPECT_EQ(startAt(13, 149), (Step{10, 1}));
    tutorial::markDone("help10_1");
    EXPECT_EQ(startAt(13, 149), (Step{10, 6}));
    tutorial::markDone("help10_2");
    EXPECT_EQ(startAt(13, 149), Step{});
}

TEST_F(SpareRoutines, HandleTheUnusedKeys) {
    std::int64_t goldSeen = 0;
    // The callback reads the gold itself, so 77 proves that the answer is merged before the
    // callback runs.
    registerSpareMergeHandler([&] { goldSeen = global().playerInfo.gold; });
    exchange(HandleKey{36003}, R"({"cardPlayer": {"gold": 77}})");
    EXPECT_EQ(goldSeen, 77);

    Node& tower = runningScene().add<Node>();
    registerTowerRankingHandler(tower);
    exchange(HandleKey{39003}, R"({"towerRank": 12})");
    EXPECT_EQ(textOf("towerRank"), "12");
    // The handler is tied to the node: once the tower has gone, the same answer must show nothing.
    tower.removeFromParent();
    exchange(HandleKey{39003}, R"({"towerRank": 12})");
    EXPECT_FALSE(shows("towerRank"));
}

TEST_F(SpareRoutines, HealEachCardByItsOwnValue) {
    const auto addCard = [](CardSlotId id) {
        // With 40 of 100 points neither card reaches its maximum: 40 + 10 = 50 and 40 + 25 = 65.
        const ReplayCard card{.id = id, .maxhp = 100, .curhp = 40};
        return &runningScene().add<battle::BattleRole>(card, battle::CardLook{}, Vec2{});
    };
    battle::BattleRole *first = addCard(1), *second = addCard(2);
    AttackHandlerHeal handler;
    handler.setTriggers({{first, 10}, {second, 25}});
    handler.doEffect();
    EXPECT_EQ(first->curhp(), 50);
    EXPECT_EQ(second->curhp(), 65);
}

}  // namespace
}  // namespace vesk::dormant

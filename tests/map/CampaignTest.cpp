/*
 * Plays campaign, elite, money tree and tower stages through the running scenes and checks the
 * texts shown, the scene reached and the request strings sent. The account in player() is changed
 * before logIn(), the client's copy in global() after it, and prepared or edited replies are set
 * on transport() before the tap that asks for them. Nodes are found by name, picture or shown
 * text, and goOnUntil() carries a fight from its button to the panel that ends it. Some cases call
 * campaign functions directly, and those run at several window heights compare boxes to see what
 * is covered or cut.
 */
#include <set>

#include "data/Tables.h"
#include "screens/map/Campaign.h"
#include "screens/map/MapPanels.h"
#include "screens/map/SideFights.h"
#include "support/Scenario.h"

namespace vesk {
namespace {

using testing::IsEmpty;

// Steps shared by the cases below. They act on the scene that is running, so a case logs in and
// reaches the right scene before it looks for nodes.
class Campaign : public Scenario {
protected:
    // Seconds of waiting allowed, not rounds: at 0.3 a round, goOnUntil() gives up after about
    // 2000 rounds.
    static constexpr double kLongestFight = 600;

    // The map takes its world from selectWorldId, so the id has to be set before the scene is
    // opened.
    void openWorld(int world) {
        global().selectWorldId = world;
        open(scene::kWorldMap);
    }

    // Box y grows upwards, so the smallest y is the lowest row. At least one row must be on the
    // screen, because std::ranges::min has no result for an empty range.
    void tapLowestRow() {
        auto rows = findAll("iconBtn");
        tapThenSettle(std::ranges::min(rows, {}, [](const SeenNode& row) { return row.box.y; }).touchPoint);
    }

    // Reads every talk, starts the waves and closes the panels, until `goal` is on the screen.
    void goOnUntil(std::string_view goal) {
        // The goal is looked for before anything is tapped, so a goal already on the screen costs
        // no tap. Only the waits are counted, not the time the taps take. A failed ASSERT leaves
        // this helper alone; the calling test goes on with its next line.
        for (double seconds = 0; !shows(goal); seconds += 0.3) {
            ASSERT_LT(seconds, kLongestFight) << describe(nodes());
            // One tap at most in a round, and a talk, level or bonus panel goes before the
            // buttons: if one of them shows together with startBtn, it is closed first and the
            // button waits for a later round.
            if (shows("tutorial/ui_talk_01") || shows("levelNode2") || shows("bonusItemParent")) {
                tap(Vec2{160, 100});
            } else if (shows("startBtn")) {
                tap("startBtn");
            } else if (shows("确 认")) {
                // This label has a space in it. Panels whose button reads "确认" without the space
                // are not confirmed here, so a case has to stop at them and tap the button itself.
                tap("确 认");
            }
            wait(0.3);
        }
    }

    // The control of that name inside the named node, where several are on the screen.
    SeenNode within(std::string_view holder, std::string_view name) {
        // When the holder is not in the scene, outer is null, no node matches and the search ends
        // in the failure below.
        const Node* outer = runningScene().findDescendant(holder);
        for (const SeenNode& seen : findAll(name)) {
            if (outer && seen.node->isInside(*outer)) return seen;
        }
        // ADD_FAILURE records the failure and goes on, since the ASSERT macros cannot be used in a
        // function that returns a value. The caller then gets a value-initialised SeenNode.
        ADD_FAILURE() << name << " is not in " << holder;
        return {};
    }

    // Kept as the text on the screen, so that comparing two of them compares what the player
    // reads, formatting included.
    struct Spoils {
        std::string money, expPoint, exp;
    };

    // Fights on from the stage's fight button to the win panel, and reads what it counted up.
    Spoils fightToTheWin(const SeenNode& fightButton) {
        tap(fightButton.touchPoint);
        goOnUntil("shareBtn");
        wait(1);  // while the panel counts up
        // The texts are looked up inside the win panel only, because nodes with the same names may
        // be on the screen elsewhere.
        constexpr std::string_view kPanel = "battle/war_Settlement_01";
        return {within(kPanel, "moneyText").text, within(kPanel, "expPointText").text, within(kPanel, "expText").text};
    }
};

// What a stage's popup shows is what its win pays, and what the win panel then counts up.
TEST_F(Campaign, AWinPaysWhatTheStagePromised) {
    logIn();
    // Read before the first fight and used for both. The config gives exp for one level: with an
    // exp of 12, a player at level 50 is paid 600.
    const std::int64_t level = global().playerInfo.getLevel();
    const auto perLevel = [level](std::string_view exp) {
        return std::to_string(std::stoll(std::string(exp)) * level);
    };

    openWorld(11);
    tapThenSettle("onReadyGame");
    const std::string stageName = textOf("levelNameText");
    // Read before the fight button is tapped, while the popup still stands. The money and expPoint
    // belong to the tier in item_2, the exp to the stage as a whole.
    const Spoils hardTier{within("item_2", "tierMoney").text, within("item_2", "tierExpPoint").text,
                          textOf("stageExp")};
    const Spoils paidForTier = fightToTheWin(within("item_2", "fightBtn"));
    EXPECT_EQ(paidForTier.money, hardTier.money);
    EXPECT_EQ(paidForTier.expPoint, hardTier.expPoint);
    EXPECT_EQ(paidForTier.exp, hardTier.exp);
    // The popup shows its exp already multiplied by the level. Equal texts in popup and panel
    // would not prove that, so the sum is worked out again from the config row with the stage's
    // name.
    for (const ConfigRow& stage : tables()["gameLevels_config"].rows()) {
        if (stage.text("name") == stageName) {
            EXPECT_EQ(paidForTier.exp, perLevel(stage.text("exp")));
        }
    }

    tapThenSettle("确 认");
    goOnUntil("worldName");
    open(scene::kWorldList);
    tapThenSettle("btn_1");
    auto rows = findAll("iconBtn");
    // Sorted from the top of the screen down, so that index 1 is the second row from the top.
    std::ranges::sort(rows, std::greater(), [](const SeenNode& row) { return row.box.y; });
    tap(rows.at(1).touchPoint);  // the elite stage in progress, below the next one
    wait(0.6);
    EXPECT_EQ(textOf("levelNameText"), "再战花半面");
    const Spoils elite{textOf("money"), textOf("expPoint"), textOf("exp")};
    const Spoils paidForElite = fightToTheWin(find("sureBtn"));
    EXPECT_EQ(paidForElite.money, elite.money);
    EXPECT_EQ(paidForElite.expPoint, elite.expPoint);
    // Unlike the popup of a normal stage, the elite popup shows the exp for one level, so the
    // level is multiplied in here before comparing.
    EXPECT_EQ(paidForElite.exp, perLevel(elite.exp));
}

TEST_F(Campaign, ClearingAWorldBringsItsPoemAndBannerAndOpensTheNextWithItsIntro) {
    player().campaign.stars.clear();
    // Stages 1 to 5 of world 1 hold one star each, which leaves stage 6 as the one whose win
    // clears the world.
    for (int stage = 1; stage <= 5; ++stage) player().campaign.stars.push_back({1, stage, 1});
    player().campaign.process = 1;
    logIn();
    tapThenSettle("mainfubenbg");
    // World 2 is still locked and its row names the condition. The tap must change nothing, so the
    // scene is checked before the row of world 1 is tapped.
    tapBeside("开启条件:通关青石镇", "iconBtn");
    EXPECT_EQ(scene(), scene::kWorldList);
    tapLowestRow();

    tapBeside("镇口牌楼", "onReadyGame");
    goOnUntil("fightBtn");
    settle();
    tapThenSettle("fightBtn");
    // Checked before the fight is played on: the request goes out when the fight starts.
    EXPECT_EQ(sent(endpoint::insertNormalWroldProcess), "worldId=1&levelId=6&difficulty=1&key=4001");
    goOnUntil("poem_1");
    goOnUntil("worldNamePng");
    EXPECT_EQ(find("worldNamePng").picture, "world_name_02");
    // The five stars from the setup and the one for difficulty 1 make 6. The banner already names
    // world 2, but the count is still that of world 1, as world 2 has no star yet.
    EXPECT_EQ(textOf("currentStarNumText"), "6");

    // The banner goes away without a tap.
    waitUntil([this] { return !shows("worldNamePng"); });
    tapThenSettle("backBtn");
    // With world 1 cleared, the row of world 2 shows its star count in place of the condition, so
    // this text also proves that the world is open.
    tapBeside("获得星数  0/" + std::to_string(global().levelInfos.getWorldTotalStarNum(2)), "iconBtn");
    waitFor("poem_1");
    // The mark that the intro was shown is stored by the time the poem is up, before the player
    // has tapped through it.
    EXPECT_EQ(getStringForKey("preCaption2"), "1");
    while (!shows("tutorial/ui_talk_01")) tapThenSettle(Vec2{160, 100});
    const std::vector<SeenNode> seen = nodes();
    // The paper must be on the screen here, since the result of the search is dereferenced at
    // once.
    const Rect paper = std::ranges::find(seen, "theme/popup_paper", &SeenNode::picture)->box;
    for (const SeenNode& name : seen) {
        // Stage names are known by their node name, stars by their picture. Either of them under
        // the paper would be half hidden by the story.
        const bool isAStage = name.node->name() == "levelNameText" || name.picture.starts_with("theme/star");
        EXPECT_FALSE(isAStage && !name.box.intersection(paper).empty()) << "the story hides " << name.text;
    }
}

TEST_F(Campaign, ALostOrRefusedFightLeavesTheMapAsItWas) {
    logIn();
    openWorld(12);
    tapBeside("壁画窟", "onReadyGame");
    settle();
    // The start request is answered with an id and a msg instead of a fight, so the notice appears
    // and the stage popup stays open.
    transport().answerData(endpoint::insertNormalWroldProcess, Json::object({{"id", 11204}, {"msg", "2"}}));
    tapThenSettle("fightBtn");
    EXPECT_TRUE(shows("战斗失败请稍后重试"));

    // The second try gets the usual reply with only replay.win turned to 0, so the fight is played
    // to its end and lost. The popup left open by the refusal supplies the button.
    transport().editReply(endpoint::updateNormalWroldProcess,
                          [](Json& reply) { reply.member("data").member("replay").set("win", 0); });
    tapThenSettle("fightBtn");
    // The lost fight ends in a panel with peiyangBtn rather than shareBtn. It is closed by a tap
    // in the corner, away from its buttons.
    goOnUntil("peiyangBtn");
    wait(2);
    tap(Vec2{5, 5});
    waitFor("worldName");
    EXPECT_EQ(textOf("currentStarNumText"), "4");
    EXPECT_EQ(global().winBackFromBattle, false);
}

TEST_F(Campaign, ASweepAsksForStaminaListsItsFightsAndThenRestsForAnHour) {
    // Too little for the sweep of ten fights, which makes sweepBtn lead to the stamina panel
    // instead.
    player().energy1 = 30;
    logIn();
    global().playerInfo.setLevel(global().playerInfo.getLevel() + 1);  // an earlier level-up is no news
    openWorld(11);
    for (const char* control : {"onReadyGame", "sweepBtn", "buyBtn", "useBtn"}) tapThenSettle(control);
    EXPECT_EQ(sent(endpoint::buyItem), "&goodId=8&count=1&key=36002");
    EXPECT_TRUE(shows("体力增加25点"));
    // One pill adds 25 to the 30 from the setup, which gives 55.
    EXPECT_EQ(textOf("energyText"), "55/150");

    // The first sweep gets an empty object and must leave the stage open to another try. The
    // second gets the ordinary reply, and the checks below are about that one.
    transport().answerData(endpoint::updateNormalWroldProcessCombo, Json::object());
    for (int attempt = 0; attempt < 2; ++attempt) {
        tapThenSettle("onReadyGame");
        tapThenSettle("sweepBtn");
    }
    // Only the end is compared, which leaves the world and stage in front of it open: the third
    // tier, fought ten times.
    EXPECT_THAT(sent(endpoint::updateNormalWroldProcessCombo), testing::EndsWith("&difficulty=3&count=10&key=4003"));
    EXPECT_TRUE(shows("第1次"));
    tapThenSettle("sureBtn");
    // The level panel may come up only if the sweep really took the account past level 60. The
    // client's level was raised by one above, so reaching that same level brings no panel.
    EXPECT_EQ(shows("levelNode2"), player().level > 60);
    while (shows("bonusItemParent") || shows("levelNode2")) tap(Vec2{5, 5});

    tapThenSettle("onReadyGame");
    EXPECT_FALSE(shows("sweepBtn"));
    // The prefix accepts 00:59:50 to 00:59:59, so the hour must have begun to run and at most ten
    // seconds of it may be gone.
    EXPECT_THAT(textOf("cooldown"), testing::StartsWith("00:59:5"));
    // A full hour is more than what is left, and the popup has to bring the sweep button back by
    // itself, without being opened again.
    clock().advanceSeconds(kSecondsPerHour);
    waitFor("sweepBtn", 2);
}

// The world list counts the tiers of every stage that names the world, the elite stage that waits for it too; the
// map counts only the stages on it. The stars earned are the same on both.
TEST_F(Campaign, AWorldsCardAlsoCountsTheEliteStageThatWaitsForIt) {
    constexpr int kWorld = 12, kElite = 30011;
    logIn();
    const ConfigRow& elite = tables()["gameLevels_config"].at(kElite);
    ASSERT_EQ(elite.integer("worldId"), kWorld);
    const int earned = global().levelInfos.getWorldStarNum(kWorld);
    // With no stars the text would begin like that of every world not yet played, and the card
    // could not be told from the others.
    ASSERT_GT(earned, 0);
    open(scene::kWorldList);
    // The slash ends the number, so 4 does not match a card with 40. For a card that reads "获得星数
    // 4/37", cutting the prefix off leaves "37" for stoi. Both size() and substr() count bytes, so
    // the Chinese text does no harm.
    const std::string prefix = fmt::format("获得星数  {}/", earned);
    std::vector<SeenNode> cards = findAll("starText");
    std::erase_if(cards, [&prefix](const SeenNode& card) { return !card.text.starts_with(prefix); });
    ASSERT_EQ(cards.size(), 1u) << describe(nodes());
    const int onCard = std::stoi(cards[0].text.substr(prefix.size()));

    openWorld(kWorld);
    EXPECT_EQ(textOf("currentStarNumText"), std::to_string(earned));
    const std::string onMap = textOf("totalStarNumText");
    // The elite stage adds as many stars as its difficulty. If the card says 37 and the difficulty
    // is 3, the map has to say "/34".
    EXPECT_EQ(onMap, fmt::format("/{}", onCard - elite.integer("difficulty")));
}

TEST_F(Campaign, APillThatWasNotUsedAnnouncesNoGain) {
    player().energy1 = 0;
    logIn();
    openWorld(11);
    // The pill's request is answered, but with no data about a gain, so the client must not
    // announce the usual 25 from its own knowledge.
    transport().answerData(endpoint::useItem, Json::object());
    for (const char* control : {"onReadyGame", "fightBtn", "useBtn"}) tapThenSettle(control);
    EXPECT_EQ(sent(endpoint::useItem), "&id=90009&count=1&key=36002");
    EXPECT_FALSE(shows("体力增加25点"));
}

// The chest shows its rewards in their own order, one row 60 points apart; the panel that hands them over puts
// four or fewer in the other order, the first on the right.
TEST_F(Campaign, AChestIsClaimedOnce) {
    // No chest may count as claimed at the start, or the first tap would not offer sureBtn.
    player().worldRewards.clear();
    logIn();
    openWorld(2);
    const ConfigRow& chest = tables()["normalWorldRewards_config"].at(21);
    std::vector<std::string> promised;
    for (const IdCount& reward : parseRewards(chest.text("reward")))
        promised.push_back(global().iconManager().getInfoByTid(reward.id).name);
    // The names inside one panel in the order they are read, sorted by x because the order of
    // nodes in the scene need not be that on the screen. A holder that is not there gives an empty
    // list, which then fails the comparison.
    const auto namesFromLeft = [this](std::string_view holder) {
        const Node* outer = runningScene().findDescendant(holder);
        std::vector<SeenNode> cells = findAll("nameText");
        std::erase_if(cells, [outer](const SeenNode& cell) { return !outer || !cell.node->isInside(*outer); });
        std::ranges::sort(cells, {}, [](const SeenNode& cell) { return cell.box.x; });
        // Sized beforehand, because transform writes over existing elements and does not add any.
        std::vector<std::string> names(cells.size());
        std::ranges::transform(cells, names.begin(), &SeenNode::text);
        return names;
    };

    tapThenSettle("chestBtn");
    EXPECT_EQ(namesFromLeft("map/ui_p3_07"), promised);
    std::vector<float> places;
    // These positions are relative to rewardParent, so they do not depend on the window.
    for (const Node* cell : runningScene().findDescendant("rewardParent")->children()) {
        EXPECT_EQ(cell->position().y, 0);
        places.push_back(cell->position().x);
    }
    EXPECT_THAT(places, testing::ElementsAre(0, 60, 120, 180));

    tapThenSettle("sureBtn");
    std::vector<std::string> handedOver = namesFromLeft("panels/reward_stage");
    // This chest holds four rewards, the largest number that the second panel still lays out from
    // the right. Reversing the names brings them back to the config's order.
    std::ranges::reverse(handedOver);
    EXPECT_EQ(handedOver, promised);
    EXPECT_EQ(sent(endpoint::getNormalWorldReward2), "id=21&key=4002");
    tapThenSettle("确认");
    wait(3);
    // Opened again, the chest must show its mark and no longer offer a button, so that a second
    // claim cannot be sent.
    tapThenSettle("chestBtn");
    EXPECT_TRUE(shows("taken"));
    EXPECT_FALSE(shows("sureBtn"));
}

TEST(StarChests, ThresholdsGoByIdAndContentsByStars) {
    // Ids 21, 22 and 23 have stars 30, 20 and 10, so the two orders are exact opposites and
    // neither can pass for the other. The rows come in a third order, and row 11 belongs to
    // another world and has to be left out.
    const ConfigTable rows = ConfigTable::parse("normalWorldRewards_config",
                                                "id\tworldId\tstar\treward\n"
                                                "23\t2\t10\ta\n"
                                                "11\t1\t6\tb\n"
                                                "21\t2\t30\tc\n"
                                                "22\t2\t20\td\n");
    const auto keys = [](const std::vector<const ConfigRow*>& chests) {
        std::vector<std::string> keys;
        keys.reserve(chests.size());
        for (const ConfigRow* chest : chests) keys.push_back(chest->key());
        return keys;
    };
    const campaign::WorldChests chests = campaign::chestsOf(rows, 2);
    EXPECT_THAT(keys(chests.byId), testing::ElementsAre("21", "22", "23"));
    EXPECT_THAT(keys(chests.byStar), testing::ElementsAre("23", "22", "21"));
    EXPECT_THAT(keys(campaign::chestsOf(rows, 3).byId), IsEmpty());
}

TEST_F(Campaign, TheElitePopupHasAGateOfItsOwn) {
    constexpr std::int64_t kStage = 30003;
    logIn();
    const ConfigRow& stage = tables()["gameLevels_config"].at(kStage);
    const std::int64_t level = tables()["normalWorlds_config"].at(kStage).integer("level");
    const std::int64_t world = stage.integer("worldId");
    // The two progress values and the level are what the gate looks at. An empty refusal means
    // that the popup must offer the fight.
    struct Case {
        std::int64_t eliteInProgress, normalInProgress;
        int playerLevel;
        std::string refusal;
    };
    // Each refused case misses just one condition and meets the other two, so its message can only
    // come from that one. For stage 30003, progress 30001 is refused and 30002 is enough; the
    // normal world is refused at world - 1 and enough at world itself; the level is refused one
    // below the required one.
    const std::vector<Case> cases{
        {kStage - 2, world + 1, 80, "需通关：" + tables()["gameLevels_config"].at(kStage - 1).text("name")},
        {kStage - 1, world + 1, static_cast<int>(level) - 1, fmt::format("需要:{}级才可开启", level)},
        {kStage, world - 1, 80, "需要通关:" + tables()["normalWorlds_config"].at(world).text("name") + "才可开启"},
        {kStage - 1, world, 80, ""},
    };
    for (const Case& each : cases) {
        // Opening the list again removes the popup of the case before, whose texts would otherwise
        // still be found.
        open(scene::kWorldList);
        global().levelInfos.herroPlayingWorld = each.eliteInProgress;
        global().levelInfos.currentPlayingWorld = each.normalInProgress;
        global().playerInfo.setLevel(each.playerLevel);
        campaign::showHeroWordDetail(kStage, runningScene());
        settle();
        EXPECT_EQ(shows("战斗"), each.refusal.empty()) << each.refusal;
        EXPECT_TRUE(each.refusal.empty() || shows(each.refusal)) << each.refusal;
    }
}

TEST_F(Campaign, AnEliteFightCountsAndComesBackToItsTab) {
    logIn();
    tapThenSettle("mainfubenbg");
    tapThenSettle("btn_1");
    // Only the first try meets this reply. The scene check at the top of the second round shows
    // that the refusal left the player on the list, and the second try starts the fight.
    transport().answerData(endpoint::insertHeroWroldProcess, Json::object({{"id", 30002}, {"mag", 2}}));
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(scene(), scene::kWorldList);
        tapLowestRow();
        tapThenSettle("sureBtn");
    }
    EXPECT_THAT(sent(endpoint::insertHeroWroldProcess), testing::MatchesRegex("id=3000[0-9]&key=3003"));
    // heroCount shows only once the win panel is confirmed and the elite tab is back; goOnUntil()
    // taps that confirmation itself.
    goOnUntil("heroCount");
    EXPECT_EQ(textOf("heroCount"), "2");
}

TEST_F(Campaign, TheMoneyTreePaysAlsoWhenItsFirstClaimFails) {
    logIn();
    const std::int64_t silver = global().playerInfo.money;
    tapThenSettle("mainfubenbg");
    tapThenSettle("btn_3");
    tapLowestRow();
    tapThenSettle("sureBtn");
    EXPECT_EQ(sent(endpoint::insertMoneyLevel), "&key=3002");

    // A successful status with a blank body is not JSON, so the claim fails although the request
    // went through.
    transport().answer(endpoint::getNormalWorldReward, {200, " "});
    waitFor("sureBtn", kLongestFight);
    settle();
    // The first sureBtn runs into the blank reply, and the last one claims again and is paid. If
    // the failure used up the claim, the silver checked below would not have grown.
    for (const char* control : {"sureBtn", "quxiao", "sureBtn"}) tapThenSettle(control);
    EXPECT_EQ(scene(), scene::kWorldList);
    EXPECT_TRUE(shows("今日剩余次数:1"));
    EXPECT_GT(global().playerInfo.money, silver);
}

TEST_F(Campaign, TheTowerIsClimbedSweptAndReset) {
    logIn();
    open(scene::kTower);
    EXPECT_EQ(textOf("cengTTF"), "5层");
    tapThenSettle("bossBtn");
    // The reward panel's button has no space in its label, so the loop would not tap it. The
    // panel's title is therefore the goal, and the button is tapped here.
    goOnUntil("爬塔奖励");
    settle();
    tapThenSettle("确认");
    EXPECT_EQ(textOf("cengTTF"), "6层");

    tapThenSettle("saodang");
    EXPECT_TRUE(shows("扫荡到第24层是否进行扫荡？"));
    tapThenSettle("确认");
    // At most 00:09:29 may be left, that is 569 seconds, so the 600 added to the clock below are
    // sure to end the sweep.
    EXPECT_THAT(textOf("cleanTimeTTF"), testing::StartsWith("扫荡倒计时:00:09:2"));
    EXPECT_FALSE(find("chongzhi").enabled);
    clock().advanceSeconds(600);
    waitFor("领取奖励", 2);
    // The same button now collects the sweep's reward. Swept up to floor 24, the tower stands at
    // floor 25.
    tapThenSettle("saodang");
    tapThenSettle("确认");
    EXPECT_EQ(textOf("cengTTF"), "25层");

    // Two resets are confirmed. The third is left at its question, so the price of 200 gold can be
    // read and nothing is paid.
    for (const char* control : {"chongzhi", "确认", "chongzhi", "确认", "chongzhi"}) tapThenSettle(control);
    EXPECT_EQ(textOf("cengTTF"), "1层");
    EXPECT_TRUE(shows("是否花费200金币 重置试练塔回到第1层？"));
}

// A finished fight always leads somewhere, also when the tower's level gate turns its way back away.
TEST_F(Campaign, ATowerFightWhoseWayBackIsRefusedLeadsHome) {
    logIn();
    open(scene::kTower);
    tapThenSettle("bossBtn");
    goOnUntil("shareBtn");
    settle();
    // Lowered only after the fight, since the tower has to let the player in first. The way back
    // then meets the level gate.
    global().playerInfo.setLevel(1);
    tapThenSettle("确 认");
    EXPECT_EQ(scene(), scene::kHome);
}

TEST_F(Campaign, ATowerStateOutOfRangeIsHeldWithinIt) {
    logIn();
    // The floor comes as a string far above the last one. It has to be held at 100, and the boss
    // button must answer with a notice and send no request.
    transport().answerData(endpoint::getTowerData,
                           *Json::parse(R"({"towerData":{"currentFloor":"9999","deathCount":7,"cleanStatus":"0"}})"));
    open(scene::kTower);
    EXPECT_EQ(textOf("cengTTF"), "100层");
    tapThenSettle("bossBtn");
    EXPECT_TRUE(shows("已经通关最高层"));
    EXPECT_THAT(transport().requests(endpoint::updateTower), IsEmpty());
}

// Runs the cases below once for each window height in the list at the end; GetParam() is that
// height.
class CampaignAtHeight : public AtHeight<Campaign> {};

// The extra drops' panel is as high as its rows, as far as the window allows: each drop shows whole, its words too,
// or the panel says that more lie below.
TEST_P(CampaignAtHeight, ExtraDropsShowWhole) {
    logIn();
    openWorld(1);
    // Drops are written id*count and joined by semicolons, so the number of asterisks is the
    // number of rows: two, three and four.
    for (const std::string_view drops :
         {"90033*5;44101*1", "90033*5;44101*1;90003*2", "90033*5;44101*1;90003*2;90004*1"}) {
        campaign::showBonusPanel(runningScene(), drops);
        settle();
        const SeenNode list = find("bonusItemParent");
        EXPECT_THAT(cutInBox(list), IsEmpty()) << drops;
        const auto count = static_cast<std::size_t>(std::ranges::count(drops, '*'));
        const bool scrolls = shows("moreBelow");
        EXPECT_TRUE(scrolls || findAll("dropName").size() == count) << drops;
        // Among the heights used, only four drops at 854 need scrolling. From 960 up four rows
        // fit, and three fit everywhere.
        EXPECT_EQ(scrolls, count > 3 && GetParam() < 960) << drops;
        // A tap above the panel closes it, so the next round does not find this round's rows.
        tapThenSettle(Vec2{160, 20});
        EXPECT_FALSE(shows("bonusItemParent"));
    }
}

// Under the three special stages a window with room shows a painting, so that the list does not leave half the screen
// empty; it stands below the last row, inside the list, and a tap on it does nothing. A lower room and the other tabs
// show the list alone.
TEST_P(CampaignAtHeight, APaintingFillsTheRoomUnderTheSpecialStages) {
    logIn();
    open(scene::kWorldList);
    tapThenSettle("btn_3");
    const bool roomy = GetParam() >= 1136;
    EXPECT_EQ(shows("vista"), roomy);
    if (!roomy) return;
    const Rect list = find("mapviewParent").box, vista = find("vista").box;
    // As y grows upwards, a row whose lower edge is at or above the painting's top does not touch
    // it.
    for (const SeenNode& row : findAll("iconBtn")) EXPECT_GE(row.box.y, vista.top()) << "over a row";
    EXPECT_TRUE(vista.y >= list.y && vista.top() <= list.top()) << "inside the list";
    // Three rows of 97 take 291. In a list 600 high that leaves 309, so the painting must be
    // taller than 249 for less than a tenth to stay empty.
    EXPECT_LT(list.height - 3 * 97 - vista.height, 0.1f * list.height) << "the room below the rows stands empty";

    // Counted before the tap. A popup or notice would add nodes and an opened stage might send a
    // request, so equal counts show that the tap was ignored.
    const auto sent = transport().requests().size();
    const auto seen = nodes().size();
    tapThenSettle(Vec2{vista.x + vista.width / 2, vista.y + vista.height / 2});
    EXPECT_EQ(transport().requests().size(), sent);
    EXPECT_EQ(nodes().size(), seen) << "a popup or a notice opened";
    EXPECT_EQ(scene(), "mapSelectScene");

    for (const char* tab : {"btn_2", "btn_1"}) {
        tapThenSettle(tab);
        EXPECT_FALSE(shows("vista")) << tab;
    }
}

// Each stage in turn is the newest, the one that the map opens on; its head, name, stars and swords then stand clear of
// the bars, the world's banner and the ranking button, which the map slides under. Worlds that share a road are walked
// once.
TEST_P(CampaignAtHeight, TheNewestStageOpensClearOfTheHead) {
    // The glow of the newest stage and the rays of a chest to open are lights, and cover nothing.
    const auto isLight = [](const SeenNode& seen) {
        return seen.picture == "theme/glow" || seen.picture == "theme/rays";
    };
    logIn();
    std::set<std::string> roads;
    for (const ConfigRow& world : tables()["normalWorlds_config"].rows()) {
        const std::int64_t id = world.integer("id");
        // The order of the tests matters: ids outside the normal worlds drop out before the
        // insert, so their road is not noted. insert().second is false for a road already walked.
        if (id < 1 || id >= campaign::kEliteIds || !roads.insert(world.text("iconPositions")).second) continue;
        const auto stages = campaign::stagesOf(id);
        for (std::size_t newest = 1; newest <= stages.size(); ++newest) {
            std::vector<StarInfos>& stars = global().levelInfos.allStars;
            // The world's stars are rebuilt for each stage. For newest = 3, stages 1 and 2 get one
            // star each, which makes 3 the first stage without any. Stars of other worlds stay.
            std::erase_if(stars, [id](const StarInfos& each) { return each.world == id; });
            for (std::size_t before = 1; before < newest; ++before) {
                stars.push_back({id, static_cast<std::int64_t>(before), 1});
            }
            open(scene::kWorldList);  // the map is built anew only when it is not on the screen
            openWorld(static_cast<int>(id));

            const std::vector<SeenNode> seen = nodes();
            // Looked up again for each map, because the nodes belong to the scene just built. Both
            // bars must exist, as isInside() takes a reference.
            const auto isOfBars = [bars = std::array{runningScene().findDescendant("headBar"),
                                                     runningScene().findDescendant("footBar")}](const Node& node) {
                return std::ranges::any_of(bars, [&](const Node* bar) { return &node == bar || node.isInside(*bar); });
            };
            // The tag carries the stage's number, which tells apart the many nodes named
            // onReadyGame.
            const auto icon = std::ranges::find_if(seen, [&](const SeenNode& each) {
                return each.node->name() == "onReadyGame" && each.node->tag() == static_cast<int>(newest);
            });
            ASSERT_NE(icon, seen.end()) << "world " << id << ", stage " << newest;
            // The parent of the button holds the whole stage, so name, stars and swords are
            // measured together with the head.
            const Node& stage = *icon->node->parent();
            for (const SeenNode& part : seen) {
                if (!part.node->isInside(stage) || isLight(part)) continue;
                for (const SeenNode& over : seen) {
                    if (isLight(over) || !isOfBars(*over.node)) continue;
                    EXPECT_TRUE(part.box.intersection(over.box).empty())
                        << "world " << id << ", stage " << newest << ": " << part.node->name() << " " << part.text
                        << " under " << over.node->name() << " " << over.picture << over.text;
                }
            }
        }
    }
}

// The heights lie on both sides of the limits tested above: 854 scrolls four drops, 960 neither
// scrolls nor has a painting, 1136 is the lowest with a painting, and 1386 gives the most room.
INSTANTIATE_TEST_SUITE_P(Heights, CampaignAtHeight, testing::Values(854, 960, 1136, 1386));

}  // namespace
}  // namespace vesk

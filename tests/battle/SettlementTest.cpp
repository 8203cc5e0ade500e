// Campaign fights and fights between players, from the launch through their panels to the way back.
#include "BattleScenario.h"
#include "drive/ScriptedTransport.h"
#include "sandbox/World.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

using testing::Contains;

// A stage whose fight runs through two waves, each reported to the server on its own.
constexpr int kTwoWaves = 10300;

// Does not log in by itself, since its tests differ in who logs in and in what is cleared
// afterwards.
class NewPlayer : public BattleScenario {};

TEST_F(NewPlayer, GoesThroughThePrologueAndTheFirstLevelToTheHomeScreen) {
    settings().user = "newcomer";
    sandbox().player("newcomer");
    logIn();
    watchUntil([this] { return scene() == scene::kPrologue; });
    // The prologue can be neither skipped nor sped up.
    EXPECT_FALSE(shows("jumpBtn") || shows("addSpeed1Btn"));
    EXPECT_EQ(card(7).card().tid, global().playerInfo.playerTid);

    transport().answerData(endpoint::insertNormalWroldProcess, Json::object({{"msg", 2}}));
    watchUntil([this] { return shows("startBtn"); });
    tap("startBtn");
    EXPECT_EQ(transport().lastRequest().query.text(), "worldId=1&levelId=1&difficulty=1&key=1005");
    waitFor("addSpeed1Btn");
    tap("addSpeed1Btn");
    EXPECT_TRUE(shows("5级开启 2 倍加速")) << "a speed above the player's level is named and not taken";
    EXPECT_TRUE(shows("addSpeed1Btn") && !shows("addSpeed2Btn"));
    EXPECT_EQ(timeScale(), 1);

    watchUntil([this] { return shows("levelNode2"); });
    EXPECT_EQ(textOf("levelNode2"), "2");
    // The level-up from 1 to 2 brings no second energy, so both figures read the same and the new
    // one is not coloured as a gain.
    EXPECT_EQ(textOf("nailiNode1"), textOf("nailiNode2")) << "below level 10 the second energy did not grow";
    EXPECT_EQ(find("nailiNode2").color, find("levelNode1").color);
    EXPECT_TRUE(shows("确 认") && shows("Lv.2")) << "the win panel stays beneath";
    // The level-up takes no tap while it is still opening.
    wait(1);
    tap("levelNode2");
    EXPECT_FALSE(shows("levelNode2"));
    EXPECT_GT(find("桂花婶").box.width, 0) << "the spoils have landed beneath it";
    tap("确 认");
    wait(1);
    EXPECT_EQ(scene(), scene::kHome);
    EXPECT_EQ(global().rolesManager().getCountByTid(12101), 1);
}

TEST_F(NewPlayer, WithoutALoginThePrologueHasAStandInButALoadedPlayerIsKept) {
    logIn();
    const PlayerInfo loaded = global().playerInfo;
    // The session is still there, and it is enough to keep the loaded player: the name and the
    // hero stay as they were.
    global().username.clear();  // as some login roads leave it
    startPrologue();
    watchUntil([this] { return scene() == scene::kPrologue; });
    EXPECT_EQ(global().playerInfo.name, loaded.name);
    EXPECT_EQ(card(7).card().tid, loaded.playerTid);

    global().sessionId.clear();  // as if nobody had logged in
    startPrologue();
    watchUntil([] { return global().username == "GM"; });
    EXPECT_EQ(global().playerInfo.name, "gm");
    watchUntil([this] {
        const Node* cards = runningScene().findDescendant("cardNode");
        return cards && field().getBattleRole(7) && card(7).card().tid == 19202;
    });
}

class Campaign : public BattleScenario {
protected:
    Campaign() { logIn(); }

    // Feeds a start reply straight into the handler, as if the server had just allowed the fight.
    // Normal stages take the difficulty along; the other kinds go through a handler that is not
    // given it, so for them the argument has no effect. The space in the process id is there to
    // show that it is escaped in later requests.
    bool launch(int level, FightKind kind = FightKind::Normal, int difficulty = 1) {
        ReplyEnvelope start;
        start.data = Json::object({{"id", level}, {"processId", "a 7"}, {"isFirst", "1"}});
        return kind == FightKind::Normal ? pveResponse(start, difficulty) : pveResponseJY(start, kind);
    }

    // Queues the reply to one report of a wave. Replies are used up in the order they were queued,
    // so a test has to queue them in the order of its waves, failures included. Without a reward
    // the field is sent as null.
    void answerWave(bool win, Json reward = {}) {
        const BattleReplay replay = skirmish({{1, 210007, {{11, Effect::Damage, 400}}}}, win);
        transport().answerData(endpoint::updateNormalWroldProcess,
                               Json::object({{"msg", 1}, {"replay", replay.toJson()}, {"pveReward", reward}}));
    }

    std::size_t sent(std::string_view path) { return transport().requests(path).size(); }
    void waitForScene(std::string_view name) {
        waitUntil([&] { return scene() == name; });
    }
};

// The first report gets an empty reply and fails, so the player dismisses the message and presses
// start to send it again. The retry is answered with the first wave's win, and the next report
// with the second's.
TEST_F(Campaign, ReportsEachWaveShowsTheWinAndClaimsIt) {
    // An unknown stage is refused by the launch itself.
    EXPECT_FALSE(launch(99999));
    transport().answer(endpoint::updateNormalWroldProcess, {200, ""});
    answerWave(true, Json::object({{"bonus", "90029*1"}}));
    answerWave(true,
               Json::object({{"money", 245}, {"expPoint", 9}, {"exp", 10}, {"reward", "90033*25000,"}, {"bonus", ""}}));
    setSpeed(2);
    launch(kTwoWaves);

    waitFor("1/2");
    waitFor("startBtn");
    settle();
    tap("quxiao");
    tap("startBtn");
    EXPECT_THAT(transport().urls().back(), testing::EndsWith("?&processId=a%207"));
    waitFor("2/2");
    waitFor("确 认");
    // Lets the panel's figures count up to their final values.
    wait(3);

    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(sounds().music, "");
    EXPECT_EQ(std::ranges::count(sounds().played, "zhaojiangxingji"), 2) << "the stars stored, not the tier fought";
    // The experience shown is the reply's 10 times the player's level of 60, so 600. The 25000
    // pieces are shortened to 2.5万, with 万 standing for ten thousand.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"245", "600", "Lv.60", "2.5万"}));
    // The bonus came with the first wave, and the empty one of the second has not wiped it out.
    EXPECT_EQ(global().bonus, "90029*1");
    tap("addSpeed2Btn");
    EXPECT_EQ(timeScale(), 1) << "the panel blocks the battle's buttons";

    tap("确 认");
    waitForScene(scene::kWorldMap);
    EXPECT_EQ(sent(endpoint::getNormalWorldReward), 1u);
}

// Reports that fail, so that the test can write the reply that stands for the cards on the field.
class WavesOnTheField : public Campaign {
protected:
    static constexpr int kBossInSecondWave = 11703;
    static constexpr CardSlotId kBoss = 17;

    void failNextReport() { transport().answer(endpoint::updateNormalWroldProcess, {200, ""}); }

    // Waits for the failed report of the wave, and answers the next with the placeholders' places and heroes, or with
    // all but the last of them. The placeholders are held by handles: a card made after one has gone may stand at its
    // address, so an address alone would not tell a kept card from a new one.
    std::vector<Handle<battle::BattleRole>> answerPlaceholders(bool oneFewer) {
        waitFor("startBtn");
        // The failure message has to be settled before its button can be tapped away; the start
        // button beneath it is then free for the retry.
        settle();
        tap("quxiao");
        std::vector<battle::BattleRole*> placeholders = field().allCards();
        BattleReplay replay{.cards = {}, .turns = {}, .win = true};
        // Maximum and current health differ from each other, so that a mix-up of the two would
        // show. The rage of 3 differs from the zero pips lit before the reply.
        for (const battle::BattleRole* card : placeholders)
            replay.cards.push_back({card->id(), card->card().tid, 900, 640, 3});
        if (oneFewer) replay.cards.pop_back();
        // Needs at least one card of the player's side on the field, as the result is dereferenced
        // unchecked.
        const battle::BattleRole* striker =
            *std::ranges::find_if(placeholders, [](auto* card) { return !card->isEnemy(); });
        replay.turns.push_back({{striker->id(), 210007, {{kBoss, Effect::Damage, 5}}}});
        transport().answerData(endpoint::updateNormalWroldProcess,
                               Json::object({{"msg", 1}, {"replay", replay.toJson()}}));
        return {placeholders.begin(), placeholders.end()};
    }
};

// Those of the cards that are still on the field, and null for each that has gone.
std::vector<battle::BattleRole*> stillThere(const std::vector<Handle<battle::BattleRole>>& cards) {
    std::vector<battle::BattleRole*> there(cards.size());
    std::ranges::transform(cards, there.begin(), &Handle<battle::BattleRole>::get);
    return there;
}

// The rage pips that are lit on the card.
int litPips(const battle::BattleRole& card) {
    int lit = 0;
    for (const char* pip : {"p1", "p2", "p3", "p4"}) {
        lit += dynamic_cast<const Sprite&>(*card.findDescendant(pip)).pictureName() == "battle/pip_on";
    }
    return lit;
}

// Two fights of two waves each. In the first, both replies hold every placeholder, so the same
// card objects fight on. In the second fight, the second wave's reply lacks one card, and none of
// the old objects may survive. The speed picked in the first fight has to greet the player in the
// second.
TEST_F(WavesOnTheField, AReplyOfThePlaceholdersKeepsThemAndTheSpeedIsKeptForTheNextFight) {
    for (const bool oneFewerInTheSecondWave : {false, true}) {
        failNextReport();
        launch(kBossInSecondWave);
        waitFor("startBtn");
        EXPECT_EQ(timeScale(), oneFewerInTheSecondWave ? 2 : 1) << "the speed chosen in the last fight";
        const auto firstWave = answerPlaceholders(false);
        for (const auto& card : firstWave) {
            EXPECT_EQ(litPips(*card), 0) << "until the reply, the pips stand as the card's layout draws them";
        }
        // Queued after the reply to the first wave, so the retry below succeeds and it is the
        // second wave's report that fails.
        failNextReport();
        tap("startBtn");
        wait(0.1);
        // Compares addresses in order: the reply has filled in the cards on the field without
        // replacing or reordering them.
        EXPECT_EQ(field().allCards(), stillThere(firstWave));
        for (const battle::BattleRole* card : field().allCards()) {
            EXPECT_EQ(card->curhp(), 640);
            EXPECT_EQ(card->card().maxhp, 900);
            // A card has four pips, so rage beyond 4 lights no more.
            EXPECT_EQ(litPips(*card), std::min(card->rage(), 4)) << "the reply's rage";
        }
        // Pressed in the first fight alone, which is why the second is expected to begin at speed
        // 2.
        if (!oneFewerInTheSecondWave) tap("addSpeed1Btn");

        // Both buttons together mean that the second wave is up and its report has failed.
        waitUntil([this] { return shows("startBtn") && shows("quxiao"); });
        const auto secondWave = answerPlaceholders(oneFewerInTheSecondWave);
        ASSERT_TRUE(field().getBattleRole(kBoss));
        EXPECT_FLOAT_EQ(card(kBoss).scale().x, 1.3f);
        tap("startBtn");
        wait(0.1);
        const auto& fighting = field().allCards();
        for (const battle::BattleRole* card : fighting) EXPECT_EQ(litPips(*card), std::min(card->rage(), 4));
        EXPECT_EQ(fighting == stillThere(secondWave), !oneFewerInTheSecondWave);
        EXPECT_EQ(fighting.size(), secondWave.size() - (oneFewerInTheSecondWave ? 1 : 0));
        EXPECT_TRUE(!oneFewerInTheSecondWave || std::ranges::none_of(secondWave, &Handle<battle::BattleRole>::get))
            << "a reply that does not hold every card on the field rebuilds them all";
        // The boss keeps its larger size whether its card was kept or rebuilt.
        EXPECT_FLOAT_EQ(card(kBoss).scale().x, 1.3f);

        waitUntil([this] { return scene() == scene::kWorldMap; },
                  kLongestFight);  // a win without reward claims at once
    }
}

TEST_F(Campaign, ALostWaveEndsTheFightAndIsReportedOnce) {
    answerWave(false);
    // Holding the reply keeps the report under way while the player presses start again. The count
    // at the end shows that the press sent no second report.
    transport().hold(endpoint::updateNormalWroldProcess);
    launch(kTwoWaves);
    waitFor("startBtn");
    hideLoading();  // as the late reply to an earlier request does
    tap("startBtn");
    transport().release();
    waitFor("peiyangBtn");
    EXPECT_THAT(sounds().played, Contains("zhandoushibai"));
    // A tap on the loss panel away from its advice buttons leaves the battle.
    tap("nameText");
    waitForScene(scene::kWorldMap);
    EXPECT_EQ(global().winBackFromBattle, false);
    EXPECT_EQ(sent(endpoint::updateNormalWroldProcess), 1u);
}

// One slot for each tier that the stage offers, filled up to the stars stored for it; an elite stage stores none.
TEST_F(Campaign, ALossShowsTheStagesTiersAndTheStarsHeldOnThem) {
    struct Case {
        int stage;
        FightKind kind;
        std::string_view endpoint;
        std::vector<std::string> slots;
    };
    const std::string kFilled = "Icon_Settlement_01", kEmpty = "Icon_Settlement_02";
    for (const Case& each : std::vector<Case>{
             {10300, FightKind::Normal, endpoint::updateNormalWroldProcess, {kFilled, kFilled}},
             {11200, FightKind::Normal, endpoint::updateNormalWroldProcess, {kFilled, kEmpty, kEmpty}},
             {30001, FightKind::Elite, endpoint::updateHeroWroldProcess, {kEmpty, kEmpty, kEmpty}},
         }) {
        SCOPED_TRACE(each.stage);
        const BattleReplay replay = skirmish({{1, 210007, {{11, Effect::Damage, 400}}}}, false);
        transport().answerData(each.endpoint, Json::object({{"msg", 1}, {"replay", replay.toJson()}}));
        launch(each.stage, each.kind);
        // The start button is pressed whenever a poll finds it, until the loss panel is up.
        watchUntil([this] {
            if (shows("startBtn")) tap("startBtn");
            return shows("peiyangBtn");
        });
        const Node* slotRow = runningScene().findDescendant("starParent");
        std::vector<std::string> slots;
        for (const SeenNode& seen : nodes()) {
            // Takes the pictures within the row in the order they are listed, leaving out the row
            // itself.
            if (seen.node->isInside(*slotRow) && seen.node != slotRow) slots.push_back(seen.picture);
        }
        EXPECT_EQ(slots, each.slots);
        tap("nameText");
        waitForScene(each.kind == FightKind::Normal ? scene::kWorldMap : scene::kWorldList);
    }
}

// Two replies that cannot be played: one that refuses the wave, and one that accepts it but brings
// no replay. Both send the player back to the map the stage was chosen from, which is the world
// list for an elite stage and the world map for a normal one.
TEST_F(Campaign, ARefusedWaveLeavesAtNormalSpeed) {
    setSpeed(3);
    transport().answerData(endpoint::updateHeroWroldProcess, Json::object({{"msg", 2}}));
    launch(30001, FightKind::Elite);
    waitForScene(scene::kWorldList);
    EXPECT_EQ(timeScale(), 1);

    transport().answerData(endpoint::updateNormalWroldProcess, Json::object({{"msg", 1}}));
    launch(kTwoWaves);
    waitForScene(scene::kWorldMap);
}

TEST_F(Campaign, ALevelUpOpensOverTheWinWhichWaitsBeneathForItsConfirm) {
    answerWave(true, Json::object({{"money", 245}, {"expPoint", 9}, {"exp", 10}, {"reward", "90033*6"}}));
    launch(10100);
    PlayerInfo& player = global().playerInfo;
    // Raised after the launch, which has already noted level 60; raised before it, no gain would
    // be seen and no panel would open.
    player.setLevel(61);  // as the last wave's merge leaves it
    player.energy2 += 20;
    waitFor("levelNode2");
    EXPECT_EQ(textOf("levelNode1"), "60");
    EXPECT_TRUE(shows("确 认") && shows("shareBtn") && shows("245")) << "the win panel stays in view";
    EXPECT_EQ(textOf("levelText"), "Lv.61");

    // Past the opening, during which the level-up ignores taps.
    wait(2);
    tap("确 认");
    EXPECT_FALSE(shows("levelNode2")) << "a tap over the win's button closes the level-up only";
    EXPECT_EQ(scene(), scene::kCampaignBattle);
    EXPECT_TRUE(shows("确 认") && shows("进阶丹"));
    tap("确 认");
    waitForScene(scene::kWorldMap);
}

// Whatever lies under it, a tap on the level-up closes it alone: while it opens, nothing at all.
TEST_F(Campaign, ATapOnTheLevelUpClosesItAloneAndReachesNothingBeneath) {
    answerWave(true, Json::object({{"money", 245}, {"expPoint", 9}, {"exp", 10}, {"reward", "90033*6"}}));
    launch(10100);
    global().playerInfo.setLevel(61);
    waitFor("levelNode2");
    wait(3);
    Node& root = *find("battle/war_Settlement_01").node->parent();
    // Taken away so that the list made next holds the battle and the win panel alone, as the state
    // each round must return to.
    find("battle/ui_Upgrade").node->removeFromParent();
    frames(1);
    const auto beneath = [this] {
        std::vector<const Node*> shown;
        for (const SeenNode& seen : nodes()) shown.push_back(seen.node);
        return shown;
    };
    // By handle, since a node made again after one has gone may stand at its address.
    const std::vector<const Node*> shown = beneath();
    const std::vector<Handle<const Node>> winAlone(shown.begin(), shown.end());

    for (const std::string_view target : {"确 认", "shareBtn", "进阶丹", "jumpBtn", "addSpeed1Btn"}) {
        // Opened on the parent of the win panel, where the fight itself had put it.
        showUplevel(root);
        frames(1);
        // The first tap comes one frame after the opening and must do nothing; the second, half a
        // second later, must close the panel.
        tap(target);
        EXPECT_TRUE(shows("levelNode2")) << target << ": the panel is still opening";
        wait(0.5);
        sounds().played.clear();
        tap(target);
        EXPECT_FALSE(shows("levelNode2")) << target;
        // Exactly these two sounds belong to closing the level-up. A button reached beneath it
        // would add its own.
        EXPECT_THAT(sounds().played, testing::ElementsAre("common_back", "button_01")) << target;
        settle();
        EXPECT_EQ(scene(), scene::kCampaignBattle) << target;
        EXPECT_EQ(timeScale(), 1) << target;
        // Each node seen now is matched in order with a handle taken earlier. A handle whose node
        // has gone gives null and so fails the match, even if a new node looks the same.
        EXPECT_TRUE(std::ranges::equal(beneath(), winAlone, {}, {}, &Handle<const Node>::get))
            << target << " opened or closed something beneath";
    }
    EXPECT_EQ(sent(endpoint::getNormalWorldReward), 0u);
}

// No step of the tutorial lights the campaign's win panel; were the guide to point at its confirm, whose spotlight
// takes touches before any popup, the level-up would still close on the first tap once it has opened, and the confirm
// beneath it would work after that.
TEST_F(Campaign, ALevelUpUnderTheGuideClosesOnATapBeforeTheSpotlitConfirm) {
    answerWave(true, Json::object({{"money", 245}, {"expPoint", 9}, {"exp", 10}, {"reward", "90033*6"}}));
    launch(10100);
    global().playerInfo.setLevel(61);
    waitFor("确 认");
    Node& win = *runningScene().findDescendant("battle/war_Settlement_01");
    highLight(*win.parent(), *win.findDescendant("sureBtn"));
    waitFor("levelNode2");
    wait(1);
    // Without the spotlight still in place, the taps below would prove nothing about the guide.
    ASSERT_TRUE(shows("spotlight"));
    tap("确 认");  // under the level-up
    // Time for a change of scene to show, had the tap gone through to the confirm.
    wait(0.5);
    EXPECT_FALSE(shows("levelNode2"));
    EXPECT_EQ(scene(), scene::kCampaignBattle) << "the tap reached the confirm beneath";
    EXPECT_EQ(sent(endpoint::getNormalWorldReward), 0u);
    tap("确 认");
    waitForScene(scene::kWorldMap);
}

// From level 12 at 400 of 480 to level 13 at 65 of 650: the bar runs from 83.3 % to the end in 0.63 s, empties, and
// runs on to 10 % in 0.07 s; the level label turns as it empties, and the level-up comes on the frame after.
TEST_F(Campaign, TheBarRunsFullAndTheLevelUpOpensOnTheFrameAfterTheLevelTurns) {
    PlayerInfo& player = global().playerInfo;
    // The level and experience before the win, from which the bar sets off; the player's own
    // values are where it ends.
    player.tempLevel = 12;
    player.tempExp = 400;
    player.setLevel(13);
    player.exp = 65;
    showWinResult({245, 9, 10, ""}, {"晒网滩", 3, 1, 1}, runningScene(), {});
    const auto& exp = dynamic_cast<const ProgressBar&>(*find("expBar").node);
    EXPECT_NEAR(exp.percent(), 83.33, 0.01);
    EXPECT_EQ(textOf("levelText"), "Lv.12");

    constexpr int kFps = 60;
    int frame = 0;
    // The limit of 3 seconds ends the loop if the label does not turn, and the frame count below
    // then fails. Stepping one frame at a time is what lets the test tell the turn of the label
    // from the opening of the panel.
    for (; frame < 3 * kFps && textOf("levelText") == "Lv.12"; ++frame) {
        EXPECT_FALSE(shows("levelNode2")) << "frame " << frame;
        frames(1);
    }
    // 2.63 seconds at 60 frames a second are 157.8 frames, so 157 or 158 pass, with one frame
    // allowed either way.
    EXPECT_NEAR(frame, (2 + 0.63) * kFps, 1) << "the bar set off at 2 s and took 0.63 s to the end";
    EXPECT_EQ(textOf("levelText"), "Lv.13");
    EXPECT_LT(exp.percent(), 2) << "it has emptied";
    EXPECT_FALSE(shows("levelNode2")) << "not yet on the frame where the level turns";
    frames(1);
    EXPECT_TRUE(shows("levelNode2") && shows("确 认"));
    EXPECT_EQ(textOf("levelNode1"), "12");
    // The short second run of the bar: 65 of the 650 that level 13 needs is 10 %.
    wait(0.07);
    EXPECT_NEAR(exp.percent(), 10, 0.01);
}

// Over a win panel that the fight took from the level before.
TEST_F(Campaign, TheLevelUpShowsBothSecondEnergiesAndMarksOnlyAGain) {
    struct Case {
        int level, levelsGained, energy;
        std::string before, team;
        bool grew;
    };
    for (const Case& each : std::vector<Case>{{2, 1, 20, "20", "2", false},
                                              {5, 1, 26, "26", "3", false},
                                              {9, 1, 31, "31", "3", false},
                                              {10, 1, 35, "15", "3", true},
                                              {kMaxPlayerLevel, 2, 300, "280", "6", true}}) {
        PlayerInfo& player = global().playerInfo;
        player.setLevel(each.level);
        player.tempLevel = each.level - each.levelsGained;
        player.energy2 = each.energy;
        showWinResult({245, 9, 10, ""}, {"晒网滩", 3, 1, 1}, runningScene(), {});
        waitFor("levelNode2");
        EXPECT_EQ(textOf("levelNode1"), std::to_string(each.level - 1)) << "one below, whatever the level before";
        EXPECT_EQ(textOf("levelNode2"), std::to_string(each.level));
        EXPECT_TRUE(shows("nailiNode1") && shows("nailiNode2")) << each.level;
        EXPECT_EQ(textOf("nailiNode1"), each.before) << each.level;
        EXPECT_EQ(textOf("nailiNode2"), std::to_string(each.energy)) << each.level;
        // The colours differ exactly when the energy grew; equal figures share one colour.
        EXPECT_EQ(find("nailiNode1").color != find("nailiNode2").color, each.grew) << each.level;
        EXPECT_EQ(textOf("teamNode"), each.team) << each.level;
        EXPECT_TRUE(shows("确 认") && shows(fmt::format("Lv.{}", each.level))) << "over the win panel";
        // Both panels are removed before the next case, or its wait would be met by the old
        // level-up and its figures read from there.
        for (const char* panel : {"battle/ui_Upgrade", "battle/war_Settlement_01"})
            find(panel).node->removeFromParent();
        frames(1);
    }
}

TEST_F(Campaign, AWinWithoutRewardClaimsAtOnceAndAgainAfterAFailure) {
    answerWave(true);
    // A blank reply counts as a failed claim. It answers the first claim, which the panel sends
    // unasked; the confirm then sends the second, and that one succeeds.
    transport().answer(endpoint::getNormalWorldReward, {200, " "});
    launch(10100);
    waitFor("确 认");
    settle();
    tap("quxiao");
    tap("确 认");
    waitForScene(scene::kWorldMap);
    EXPECT_EQ(sent(endpoint::getNormalWorldReward), 2u);
}

// A tier already cleared may be skipped at any VIP level, an uncleared one from VIP 8. Stage 11200
// has one star, so tier 1 can be skipped and tier 2 cannot; of the elite stages, 30003 is cleared
// and 30004 is not. A special stage looks at the VIP level alone.
TEST_F(Campaign, ASkipNeedsAClearedLevelOrAHighVip) {
    struct Case {
        int level;
        FightKind kind;
        int difficulty, vip;
        std::string refusal;
    };
    for (const Case& each : std::vector<Case>{{11200, FightKind::Normal, 2, 7, "此难度通关后或VIP8可以跳过"},
                                              {11200, FightKind::Normal, 1, 0, ""},
                                              {30004, FightKind::Elite, 3, 0, "此精英副本通关后或VIP8可以跳过"},
                                              {30003, FightKind::Elite, 3, 0, ""},
                                              {40001, FightKind::Special, 3, 7, "VIP8可以跳过此副本"},
                                              {40001, FightKind::Special, 3, 8, ""}}) {
        global().playerInfo.vip = each.vip;
        launch(each.level, each.kind, each.difficulty);
        frames(2);
        tap("jumpBtn");
        wait(0.5);
        // A permitted skip must show no refusal of any wording, so the search is for the part that
        // all three share.
        EXPECT_TRUE(each.refusal.empty() ? !showsTextWith("可以跳过") : shows(each.refusal)) << each.level;
        // Leaves the fight, so that the next case launches from a scene without a battle or an old
        // message.
        switchScene(scene::kHome);
        frames(2);
    }
}

TEST_F(Campaign, ASkipBetweenWavesIsCarriedOutByTheNext) {
    answerWave(true);
    answerWave(false);
    launch(kTwoWaves);
    waitFor("2/2");
    tap("jumpBtn");
    // Cleared after the tap, so that the sounds of the first wave do not count. If the second were
    // played out rather than skipped, its skill would be heard.
    sounds().played.clear();
    waitFor("peiyangBtn");
    EXPECT_THAT(sounds().played, testing::Not(Contains("skill/slash")));
}

// Fights between players get their replay and reward at the launch and report no waves. When the
// player leaves, the battle calls back instead of choosing a scene, and confirms_ counts those
// calls.
class Pvp : public BattleScenario {
protected:
    Pvp() { logIn(); }

    // Starts a fight of one blow and returns once its panel, or a level-up over it, has settled.
    // The boxes are pairs of item and amount joined by commas, with or without one at the end. A
    // piece other than 0 makes it a grab, and success tells whether the piece was won.
    void fight(bool win, const char* boxes = "90033*5,98000*3000,90009*1,", Tid piece = 0, int success = 0) {
        startPvpBattle({.fight = {skirmish({{1, 1001, {{11, Effect::Damage, 40}}}}, win), opponent_, 3400, 1200},
                        .reward = Json::object({{"money", 800}, {"exp", 3}, {"reward", boxes}, {"success", success}}),
                        .otherName = "柳如烟",
                        .levelBefore = levelBefore_,
                        .pieceTid = piece,
                        .onConfirm = [this] { ++confirms_; }});
        waitUntil([this] { return shows("sureBtn") || shows("levelNode1"); });
        wait(1);  // while the boxes shine
    }

    // Equal to the player's own level, so no level-up opens unless a test lowers it.
    int levelBefore_ = 60, confirms_ = 0;
    std::int64_t opponent_ = 0;
};

// The first reward, 90033, goes to the box the player picks, and the other two fill the remaining
// boxes in order. Picking box 3 therefore puts 98000 in box 1 and 90009 in box 2.
TEST_F(Pvp, TheChosenBoxHoldsTheFirstRewardAndAReplayReturnsToThePanel) {
    fight(true);
    // The reply's 3 times the level of 60.
    EXPECT_EQ(textOf("expText"), "180");
    // Confirming has to wait for a box, and a fight that is no grab says nothing of a piece.
    EXPECT_FALSE(find("sureBtn").enabled || shows("failedTextContent"));
    tap("selectBtn_3");
    const auto boxes = [this] { return std::vector{textOf("boxName_1"), textOf("boxName_2"), textOf("boxName_3")}; };
    EXPECT_THAT(boxes(), testing::ElementsAre("银币", "体力丹", "进阶丹"));

    tap("重 播");
    EXPECT_FALSE(shows("sureBtn"));
    EXPECT_EQ(sounds().music, "music1");
    tap("addSpeed1Btn");
    waitFor("sureBtn");
    EXPECT_EQ(timeScale(), 1);
    // The choice made before the replay still stands, so the boxes are open and the confirm works
    // without picking again.
    EXPECT_EQ(boxes().back(), "进阶丹");
    tap("确 认");
    EXPECT_EQ(confirms_, 1);
}

// The panel moves the tutorial from step 6 to step 7 as it opens, and the choice of a box moves it
// on to step 8.
TEST_F(Pvp, TheGrabTutorialLeadsThroughTheBoxes) {
    tutorial::moveTo({8, 6});
    fight(true, "90033*5,98000*3000,90009*1", 72011, 1);
    EXPECT_TRUE(shows("sucessTextContent"));
    EXPECT_TRUE(tutorial::at({8, 7}) && tutorial::isDone("help8"));
    tapThenSettle("selectBtn_1");
    tap("sureBtn");
    EXPECT_TRUE(tutorial::at({8, 8}));
    EXPECT_EQ(confirms_, 1);
}

TEST_F(Pvp, ALevelUpOpensOverAWinThatSaysTheGrabFailed) {
    levelBefore_ = 59;
    // A piece was at stake but success is left at 0: the fight is won and the grab has failed.
    fight(true, "90033*5,98000*3000,90009*1", 72011);
    EXPECT_EQ(textOf("levelNode1"), "59");
    EXPECT_EQ(textOf("teamNode"), "6");
    EXPECT_TRUE(shows("failedTextContent")) << "the win panel stays beneath";
    tap("selectBtn_2");
    EXPECT_FALSE(shows("levelNode1"));
    EXPECT_TRUE(shows("failedTextContent"));
    EXPECT_FALSE(find("sureBtn").enabled) << "the tap closed the level-up and chose no box beneath it";
}

// Any fight's win panel lifts its boxes past the guide at that step of the grab tutorial, an arena's as well.
TEST_F(Pvp, ALevelUpOverTheGuidedBoxesClosesOnATapAndTheGuideGoesOn) {
    levelBefore_ = 59;
    tutorial::moveTo({8, 6});
    fight(true);
    ASSERT_TRUE(shows("levelNode1") && shows("spotlight"));
    // The same spot is tapped twice. The first tap closes the level-up and leaves the tutorial at
    // step 7; the second reaches the box and moves it to step 8.
    tap("selectBtn_2");
    EXPECT_FALSE(shows("levelNode1"));
    EXPECT_FALSE(find("sureBtn").enabled) << "the tap closed the level-up and chose no box beneath it";
    EXPECT_EQ(tutorial::current(), (tutorial::Step{8, 7}));
    tap("selectBtn_2");
    EXPECT_EQ(tutorial::current(), (tutorial::Step{8, 8}));
    tap("确 认");
    EXPECT_EQ(confirms_, 1);
}

TEST_F(Pvp, ABadRewardStillLetsThePlayerLeave) {
    // Two rewards cannot fill three boxes. The panel reports the error, and dismissing it confirms
    // the fight, so the player is not stuck without a box to choose.
    fight(true, "90033*5,98000*3000");
    EXPECT_TRUE(shows("服务器传过来奖励错误"));
    tapThenSettle("quxiao");
    EXPECT_EQ(confirms_, 1);
}

TEST_F(Pvp, TheWinnersLineupCoversTheLossPanelUntilItIsClosed) {
    // With an opponent whose lineup can be looked up, the button for it is enabled; the default of
    // 0 leaves it disabled.
    opponent_ = sandbox::botId(0);
    fight(false);
    tap("checkTeamBtn");
    wait(0.5);
    EXPECT_EQ(textOf("levelText"), "72/72");
    tap("stage");
    wait(0.5);
    EXPECT_TRUE(shows("roleName"));
    // A tap in the corner, off the hero's details, closes them and uncovers the lineup's own close
    // button.
    tap(Vec2{2, 2});
    tap("closeViewBtn");
    // Closing the views laid over the loss panel must not count as leaving it.
    EXPECT_EQ(confirms_, 0);
    tap("sureBtn");
    wait(1);
    EXPECT_EQ(confirms_, 1);
}

TEST_F(Pvp, ALossOffersAdviceAndNoLevelUp) {
    // One level was gained here, which would open the level-up after a win.
    levelBefore_ = 59;
    fight(false);
    EXPECT_FALSE(find("checkTeamBtn").enabled || shows("levelNode1"));
    tap("strengthBtn");
    EXPECT_EQ(currentSceneName(), scene::kEquip);
    // The advice button goes to another scene by itself, so the callback for a confirmed result is
    // not made.
    EXPECT_EQ(confirms_, 0);
}

}  // namespace
}  // namespace vesk

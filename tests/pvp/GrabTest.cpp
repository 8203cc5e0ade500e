// The treasure grab, by real taps.
#include <set>

#include "PvpScenario.h"
#include "base/Random.h"
#include "engine/ScrollView.h"
#include "screens/pvp/Grab.h"

namespace vesk {
namespace {

using testing::ElementsAre;

// A piece has the number of its treasure with a 7 in front and its own place at the end: 72311,
// 72312 and 72313 make up 62310.
constexpr Tid kHorse = 62310, kThirdPiece = 72313;

class Grab : public PvpScenario {
protected:
    using PvpScenario::PvpScenario;

    void enter() {
        logIn();
        open(scene::kGrab);
    }
    // A negative distance drags to the left, towards the next card. The drag runs at a height of
    // 200, well inside the area where swipes count.
    void swipe(float distance) {
        drag({160, 200}, {160 + distance, 200});
        settle();
    }
    bool showsCard(Tid treasure) { return shows(global().iconManager().getInfoByTid(treasure).name); }
    // The last slot of the first card holds the piece that the player lacks.
    void openAttackList() {
        tapThenSettle("pieceBtn");
        tapThenSettle("atkBtn");
    }
    // Reads the ids from the state behind the screen, in the order that rob uses for its rows.
    std::vector<std::string> opponents() {
        std::vector<std::string> ids;
        for (const pvp::GrabOpponent& opponent : pvp::grabState().opponents) ids.push_back(opponent.id);
        return ids;
    }
    // Row 0 is the lowest. Troops come first in the list and players last, so in the usual list
    // rows 0 and 1 are troops, rows 2 and 3 players.
    void rob(int rowFromBottom) {
        tapBeside(pvp::grabState().opponents[rowFromBottom].name, "itemAtkBtn");
        wait(0.5);  // a fight may begin
    }
};

TEST_F(Grab, TroopsFillTheListAndDoNotComeAgainAtOnce) {
    client();
    Random random;
    std::vector<int> drawn;
    std::set<std::string> troops;
    // drawn carries over from one fill to the next, which is how a troop that has just been shown
    // is kept from being drawn again.
    for (int fill = 0; fill < 3; ++fill) {
        for (const auto& troop : pvp::drawOpponents({}, 10, drawn, random)) {
            EXPECT_TRUE(troops.insert(troop.id).second);
            EXPECT_NEAR(troop.level, 10, 3);
        }
    }
    // One player leaves three of the four places to troops. drawn then holds just those three, and
    // the player comes last.
    const auto mixed = pvp::drawOpponents({Json::object({{"id", 1}})}, 10, drawn, random);
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(!mixed[2].isPlayer && mixed[3].isPlayer);
    // Of five players only four get a place.
    EXPECT_EQ(pvp::drawOpponents(Json::Array(5, Json::object()), 10, drawn, random).size(), 4u);

    // Each upper bound belongs to the lower word: 10 is still the lowest and 11 the next, and 40
    // and 41 part in the same way.
    const std::pair<int, const char*> words[] = {
        {10, "低概率"}, {11, "较低概率"}, {30, "一般概率"}, {40, "较高概率"}, {41, "高概率"}};
    for (const auto& [rate, word] : words) EXPECT_EQ(pvp::chanceWord(rate), word);
}

TEST_F(Grab, SwipesBetweenCardsAndRemembersEachKinds) {
    enter();
    // 62310 and 62320 are listed whether or not a piece is held, and come first; 62320 has none
    // here. Further treasures follow by number when a piece points to them, and 71011 adds no card
    // to this kind.
    EXPECT_THAT(pvp::getTreasureByPieces(pvp::TreasureKind::Horses, {{1, 72211}, {2, 71011}, {3, 71211}, {4, 72311}}),
                ElementsAre(62310, 62320, 61210, 62210));
    // There is no card before the first, so this swipe stays where it is, and the next one is too
    // short: 50 does not turn a card, while the 60 used below does.
    swipe(100);
    swipe(-50);
    EXPECT_TRUE(showsCard(kHorse));
    EXPECT_FALSE(shows("宝物信息")) << "a swipe over a button is no tap";
    tapThenSettle("combineBtn");
    EXPECT_TRUE(shows("碎片不全,请收集"));

    const auto& heads = dynamic_cast<const ScrollView&>(*find("heads").node);
    for (int card = 1; card < 6; ++card) swipe(-60);
    constexpr float kStep = 119.0f * 50 / 120;  // the strip's cells are 50 wide
    EXPECT_FLOAT_EQ(heads.offset(), -kStep) << "the sixth head is the fifth in view";
    tapThenSettle(Vec2{60, find("heads").box.centre().y});
    EXPECT_TRUE(showsCard(62320));
    EXPECT_FLOAT_EQ(heads.offset(), -kStep) << "a head that is tapped never scrolls the strip";

    // Moves to the other kind and leaves from there. Coming back has to show the horse chosen
    // last, not the first one.
    tapThenSettle("bookGrabBtn");
    EXPECT_TRUE(showsCard(62130));
    tapThenSettle("backBtn");
    tapThenSettle("duobao");
    EXPECT_TRUE(showsCard(62320));
}

// Five heads are in view and each step is 119/120 of a cell. Card 5 at offset 0 moves the strip by
// one step, to -119, and card 9 needs 9 - 4 = 5 steps, so -595. A card to the left of the view
// becomes its first head: card 3 at -500 gives -3 * 119 = -357. A card already in view leaves the
// offset alone.
TEST_F(Grab, TheStripOfHeadsStepsByOneHeadShortOfACell) {
    // Offset, card from 0, cell width, offset after.
    const std::tuple<float, int, float, float> cases[] = {
        {0, 4, 120, 0},       {0, 5, 120, -119},    {-119, 0, 120, 0}, {-119, 1, 120, -119},
        {-238, 1, 120, -119}, {-119, 9, 120, -595}, {0, 2, 120, 0},    {0, 5, 50, -119.0f * 50 / 120},
        {-500, 3, 120, -357},
    };
    for (const auto& [offset, card, cell, after] : cases) {
        EXPECT_FLOAT_EQ(pvp::headStripOffset(offset, card, cell), after) << offset << " " << card << " " << cell;
    }
}

TEST_F(Grab, CombinesOnceWhateverIsTouchedDuringTheEffect) {
    const auto piece = [](int id, int tid) { return Json::object({{"id", id}, {"tid", tid}}); };
    // The first piece is held twice, as ids 4 and 5, and the last entry does not belong to this
    // treasure. The request must name one id for each piece, in the order of the pieces: 4, 6, 9.
    const Json pieces = Json::array({piece(9, 72313), piece(4, 72311), piece(5, 72311), piece(6, 72312), piece(1, 5)});
    logIn();
    transport().answerData(endpoint::getPlunderData, Json::object({{"cardTreasurePieces", pieces}}));
    open(scene::kGrab);
    transport().answerEnvelope(endpoint::updatePieces, Json::object());
    tap("combineBtn");
    // The second tap and the swipe fall into the effect of the first tap and must change nothing,
    // so that only one request goes out.
    tap("combineBtn");
    swipe(-100);
    wait(2);
    EXPECT_EQ(timesSent(endpoint::updatePieces), 1u);
    EXPECT_EQ(sent(endpoint::updatePieces), "tid=62310&ids=4&ids=6&ids=9&key=30005");

    tapThenSettle("pieceBtn");
    EXPECT_EQ(textOf("pieceCount"), "当前拥有：1") << "a reply without data opens nothing and keeps the pieces";
    EXPECT_FALSE(shows("atkBtn"));
}

TEST_F(Grab, TheListComesBackUntilThePieceIsTaken) {
    enter();
    openAttackList();
    EXPECT_EQ(sent(endpoint::plunderQueryPlayers), "id=72313&key=30002");
    EXPECT_EQ(findAll("itemAtkCountBtn").size(), 2u) << "only troops can be robbed several times";
    const auto before = opponents();

    // None of these replies holds a fight, so the list stays open. Only 3 brings the notice of a
    // truce, and it is read from text as well as from a number.
    for (const Json& data : {Json::object({{"msg", 2}}), Json::object(), Json::object({{"msg", "3"}})}) {
        transport().answerData(endpoint::plunderPlayer, data);
        rob(3);
        EXPECT_EQ(shows("目标玩家已开免战"), data["msg"].integer() == 3);
    }
    EXPECT_EQ(sent(endpoint::plunderPlayer), "atkId=" + before[3] + "&key=30003");

    for (const bool won : {false, true}) {
        // Takes the piece from the sandbox's player, so that each round begins with the player
        // lacking it.
        player().stacks.erase(kThirdPiece);
        decide(endpoint::plunderNPC, won);
        rob(0);
        EXPECT_EQ(playBattle(), won);
        EXPECT_TRUE(shows("changeAtkListBtn"));
        // The same opponents come back after a loss and after a win that did not bring the piece,
        // and without another query.
        EXPECT_EQ(opponents(), before);
    }
    EXPECT_EQ(sent(endpoint::plunderNPC), "npcId=" + before[0] + "&id=72313&key=30003");
    EXPECT_EQ(timesSent(endpoint::plunderQueryPlayers), 1u);

    player().stacks.erase(kThirdPiece);
    // The third argument lets the win take the piece as well, and the way back then leads to the
    // card instead of the list.
    decide(endpoint::plunderPlayer, true, true);
    rob(2);
    EXPECT_TRUE(playBattle());
    EXPECT_TRUE(showsCard(kHorse) && !shows("changeAtkListBtn"));
}

// A fight's way back that a level gate refuses builds no grab screen to read what the fight left for it, so the next
// visit must not find it: that visit opens as any other does, on the horses and without the old opponents.
TEST_F(Grab, AWayBackThatIsRefusedLeavesNothingForTheNextVisit) {
    enter();
    // Leaves the horses, so that the check for the horse card at the end shows that this visit was
    // not remembered.
    tapThenSettle("bookGrabBtn");
    openAttackList();
    const int level = global().playerInfo.getLevel();
    editData(endpoint::plunderNPC, [](Json& data) {
        data.member("replay").member("replay").set("win", "0");
        data.member("cardPlayer").set("level", 9);  // garbled, and below the grab's gate
    });
    rob(0);
    watchBattle();
    confirmResult();
    EXPECT_EQ(scene(), scene::kHome);

    global().playerInfo.setLevel(level);  // as the next reply will have it
    tapThenSettle({"mainpvpbg", "duobao"});
    EXPECT_EQ(scene(), scene::kGrab);
    EXPECT_FALSE(shows("changeAtkListBtn"));
    EXPECT_TRUE(showsCard(kHorse));
    openAttackList();
    // The second visit had to ask for opponents of its own.
    EXPECT_EQ(timesSent(endpoint::plunderQueryPlayers), 2u);
}

TEST_F(Grab, ATruceRunsUntilThePlayerRobsAnother) {
    player().gold = 20;
    // Without a truce card the second button is refused, and the first one takes gold instead. It
    // buys four hours, and what is left of the 20 gold does not pay for another truce.
    player().stacks.erase(90034);
    enter();
    tapThenSettle("notFightBtn");
    tapThenSettle("btn_2");
    EXPECT_TRUE(shows("对不起，您的免战牌不足"));
    tapThenSettle("btn_1");
    waitFor("免战剩余:03:59:58");
    tapThenSettle("notFightBtn");
    tapThenSettle("btn_1");
    EXPECT_TRUE(shows("对不起，您的金币不足"));
    tap(Vec2{20, 400});

    openAttackList();
    wait(1);  // the list shows the truce from the next tick of its countdown
    EXPECT_EQ(findAll("noWarText").size(), 2u);
    // Robbing a player during a truce asks first. Cancelling sends nothing, while confirming
    // starts the robbery and ends the truce.
    rob(3);
    tapThenSettle("取消");
    EXPECT_EQ(timesSent(endpoint::plunderPlayer), 0u);
    rob(3);
    tap("确认");
    wait(0.5);
    playBattle();
    EXPECT_FALSE(shows("noWarText"));
}

TEST_F(Grab, TheTruceCountsDownFromTheNextTickFractionAndAll) {
    constexpr std::int64_t kServerMs = 2'000'000'000'000;
    // The reply gives the server's time together with the end of the truce, 5400 ms later. The
    // first tick leaves 4.4 s, shown as 04; the fifth leaves 0.4 s, shown as 00; the sixth passes
    // the end and hides the text.
    player().gold = 20;
    enter();
    transport().answerEnvelope(
        endpoint::updateNowarByGold,
        Json::object({{"resTime", kServerMs},
                      {"data", Json::object({{"noWar", Json::object({{"noWarTime", kServerMs + 5400}})}})}}));
    tapThenSettle("notFightBtn");
    tap("btn_1");
    std::vector<std::string> seen;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        const std::string text = shows("noWarText") ? textOf("noWarText") : "hidden";
        // Keeps a text only when it differs from the one before, so eight seconds of frames shrink
        // to the sequence of changes.
        if (seen.empty() || seen.back() != text) seen.push_back(text);
        frames(1);
    }
    EXPECT_THAT(seen, ElementsAre("hidden", "免战剩余:00:00:04", "免战剩余:00:00:03", "免战剩余:00:00:02",
                                  "免战剩余:00:00:01", "免战剩余:00:00:00", "hidden"));
}

TEST_F(Grab, RobsAsOftenAsTheEnergyPaysFor) {
    player().energy2 = 1;
    // Recovery counts from now, so that no energy comes back by itself and upsets the numbers.
    player().recoverTime2 = clock().nowMs();
    enter();
    openAttackList();
    // A robbery costs 2 energy, so 1 pays for none; the 11 after the refill pay for five.
    EXPECT_TRUE(shows("抢夺0次"));
    rob(0);
    tapThenSettle("useBtn");
    EXPECT_EQ(global().playerInfo.energy2, 11);

    const auto attempt = [](int success) {
        return Json::object({{"success", success}, {"exp", 2}, {"money", 777}, {"reward", "90033*5"}});
    };
    // Five attempts are asked for, but the second succeeds and ends the series, so the reply holds
    // two. It also raises the player to level 61, which opens the level-up over the result.
    transport().answerData(
        endpoint::plunderNPC2,
        Json::object({{"rewards", Json::array({attempt(0), attempt(1)})},
                      {"cardTreasurePieces", Json::array({Json::object({{"id", 1}, {"tid", kThirdPiece}})})},
                      {"cardPlayer", Json::object({{"level", 61}})}}));
    EXPECT_EQ(textOf("energyText"), "1/20") << "the list keeps what it showed when it opened";
    EXPECT_TRUE(shows("抢夺0次"));
    tapThenSettle("changeAtkListBtn");
    EXPECT_TRUE(shows("抢夺0次")) << "new opponents keep the count of the list's opening";
    tapThenSettle("backBtn");
    openAttackList();
    EXPECT_EQ(textOf("energyText"), "11/20");
    tapThenSettle("抢夺5次");
    EXPECT_EQ(sent(endpoint::plunderNPC2), "count=5&id=72313");
    wait(3);
    EXPECT_TRUE(shows("levelNode2"));
    tap(Vec2{20, 400});
    EXPECT_EQ(textOf("titlettf"), "抢夺2次 抢到了 " + pvp::pieceName(kThirdPiece) + "\n连续抢夺终止");
    // Twice 61: the level that the same reply brings is already the one used.
    EXPECT_EQ(textOf("rewardexp"), "122");
    tapThenSettle("自动抽取2次");
    settle();
    tapThenSettle("sureBtn");
    wait(2);
    tapThenSettle("pieceBtn");
    // The one piece in the reply has reached the client's own store.
    EXPECT_EQ(textOf("pieceCount"), "当前拥有：1");
}

TEST_F(Grab, NoRobberiesOpenNoPopup) {
    enter();
    openAttackList();
    transport().answerData(endpoint::plunderNPC2, Json::object({{"rewards", Json::array()}}));
    tapThenSettle("itemAtkCountBtn");
    EXPECT_FALSE(shows("chouqujiangli") || shows("changeAtkListBtn"));

    // The same button with the sandbox's own answer: a robbery that did take place opens the popup
    // and brings the piece.
    openAttackList();
    tapThenSettle("itemAtkCountBtn");
    EXPECT_TRUE(shows("抢第1次奖励"));
    EXPECT_EQ(player().stacks[kThirdPiece], 1);
}

class GrabAtHeight : public AtHeight<Grab> {};

TEST_P(GrabAtHeight, SwipesOnlyBelowTheSameBandAtEveryHeight) {
    enter();
    for (const SeenNode& piece : findAll("pieceBtn")) {
        // The neighbouring cards lie beside the 320 wide screen and are passed over.
        if (piece.box.x < 0 || piece.box.right() > 320) continue;
        EXPECT_LE(piece.box.top(), 304) << "a card beyond the band";
    }
    // The edge is at 304 and the height of the touch decides. The start that must not turn the
    // card comes first, as the second drag does turn it.
    for (const auto& [from, moves] : {std::pair{305.0f, false}, {303.0f, true}}) {
        drag({300, from}, {180, from});
        settle();
        EXPECT_EQ(showsCard(62320), moves) << "a touch going down at " << from;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, GrabAtHeight, testing::Values(854, 1400));

class NewcomersGrab : public Grab {
protected:
    NewcomersGrab() : Grab("newcomer") {}

    // Taps the control that the guide points at and checks that step nextStep of tutorial 8 comes
    // next.
    void follow(std::string_view control, int nextStep) {
        tapThenSettle(control);
        EXPECT_EQ(tutorial::current(), (tutorial::Step{8, nextStep})) << control;
    }
};

TEST_F(NewcomersGrab, TheTutorialRobsAndCombinesTheFirstHorse) {
    player().level = 10;
    player().exp = 1;
    logIn();
    tutorial::moveTo({8, 2});
    follow("mainpvpbg", 3);
    follow("duobao", 4);
    follow("pieceBtn", 5);
    follow("atkBtn", 6);
    // A newcomer meets troops in all four rows, so row 3 is a troop here and not a player.
    EXPECT_EQ(findAll("itemAtkCountBtn").size(), 4u);
    rob(3);
    watchBattle();
    EXPECT_EQ(textOf("sucessTextContent"), pvp::pieceName(kThirdPiece));
    // The fight itself took step 7, which is why the choice of a box leads to 8.
    follow("selectBtn_2", 8);
    follow("sureBtn", 9);
    tap("combineBtn");
    wait(3);
    EXPECT_EQ(global().rolesManager().getCountByTid(kHorse), 1);
    follow("宝物信息", 11);
    EXPECT_TRUE(shows("spotlight"));

    // Shows that the tutorial also ends when it is taken up at this late step and the grab is
    // entered.
    tutorial::moveTo({8, 14});
    open(scene::kPvp);
    tapThenSettle("duobao");
    EXPECT_EQ(tutorial::current(), tutorial::kFinished);
}

// The grab's win raises the player to level 11: the level-up opens over the win panel, whose boxes are lifted past
// the guide, and the guide then lights them. Once it has opened, a tap on it closes it alone, wherever it falls, and
// the tutorial goes on as ever.
TEST_F(NewcomersGrab, ALevelUpOverTheGuidedWinClosesOnATapAndTheTutorialGoesOn) {
    player().level = 10;
    player().exp = 399;  // of 400
    logIn();
    tutorial::moveTo({8, 2});
    for (const auto& [control, nextStep] : {std::pair{"mainpvpbg", 3}, {"duobao", 4}, {"pieceBtn", 5}, {"atkBtn", 6}}) {
        follow(control, nextStep);
    }
    rob(3);
    waitFor("levelNode2", 600);
    // The button is enabled only once a box has been chosen, so it tells whether a tap reached the
    // boxes.
    const auto boxChosen = [this] { return find("sureBtn").enabled; };
    tap("selectBtn_2");  // under the level-up, while it opens
    wait(1);
    // The tap came while the level-up was still opening, and it neither closed it nor reached the
    // box below.
    ASSERT_TRUE(shows("levelNode2"));
    EXPECT_EQ(textOf("levelNode2"), "11");
    EXPECT_FALSE(boxChosen());
    EXPECT_TRUE(shows("spotlight"));
    EXPECT_EQ(tutorial::current(), (tutorial::Step{8, 7}));

    // Leaves only the sounds of the next tap to be compared.
    sounds().played.clear();
    tap("selectBtn_2");
    wait(0.5);
    EXPECT_FALSE(shows("levelNode2"));
    EXPECT_THAT(sounds().played, ElementsAre("common_back", "button_01"));
    EXPECT_FALSE(boxChosen()) << "the tap closed the level-up alone, and chose no box beneath it";
    wait(4);
    EXPECT_TRUE(shows("spotlight")) << "the tap did not count as a use of the boxes, which would end the guide's wait";
    EXPECT_EQ(tutorial::current(), (tutorial::Step{8, 7}));
    // With the level-up gone the same control chooses a box at last, and the steps continue as in
    // the test before.
    follow("selectBtn_2", 8);
    follow("sureBtn", 9);
    EXPECT_EQ(scene(), scene::kGrab);
}

}  // namespace
}  // namespace vesk

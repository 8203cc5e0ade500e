/*
 * Plays the lineup screen by taps and drags on a sandboxed player, then compares three things:
 * what the screen shows, which requests went out, and what the sandbox holds afterwards. Tests
 * usually seed the sandbox player first, enter the screen through the home page, act, and read the
 * last request body. The game keeps its own copy of the player beside the sandbox's, so a test
 * that changes the player midway may have to write to both. The screen also remembers its page
 * between visits, which is why several tests go back to the first page before the next round.
 */
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "sandbox/Rules.h"
#include "screens/camp/Camp.h"
#include "support/Scenario.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

using testing::IsEmpty;

// Tests that skip startOver lean on the scenario's stock player, whose second position is filled
// and wears a 44201 weapon.
class Lineup : public Scenario {
protected:
    // Leaves the player with the leader alone, and nothing else.
    void startOver(int level) {
        // The order matters: the team is built from heroes[0], so the hero list has to be cut down
        // first. Assigning a whole new team also resets the fields not named here, formation and
        // buddies among them. What is worn refers to pieces by id, so it is emptied together with
        // the pieces.
        sandbox::Player& me = player();
        me.level = level;
        me.heroes = {me.leader()};
        me.team = {.members = {me.heroes[0].id}};
        me.worn.clear();
        me.equipment.clear();
        me.treasures.clear();
    }

    // Needs a game that is not logged in yet, and takes the player's own road through the home
    // screen's button.
    void enter() {
        logIn();
        tapThenSettle("mainzhenrongbg");
    }

    // Needs a logged-in game. Going by way of home makes the lineup open afresh, and the step is
    // set in between so that the screen already finds it when it opens. kFinished keeps the guide
    // out of the way.
    void enterAgainAt(tutorial::Step step) {
        open(scene::kHome);
        tutorial::moveTo(step);
        open(scene::kLineup);
    }

    // Travel is in points: negative drags to the left and turns to a later page. The drag starts
    // inside the touch band, since one outside it turns nothing.
    void swipe(float travel) {
        const Vec2 middle = find("touchBand").touchPoint;
        drag(middle, middle + Vec2{travel, 0});
        settle();
    }

    // The strip marks the chosen cell with a child node, so the mark's parent carries the page's
    // name.
    std::string shownPage() { return find("shownMark").node->parent()->name(); }
    // The template is dereferenced unchecked, so the tid must be one that the shipped tables hold.
    static std::string nameOf(Tid tid) { return shippedTablesOnce()->findTemplate(tid)->text("name"); }
};

TEST_F(Lineup, SwipesAndTheStripPassOverTheLockedPosition) {
    startOver(2);
    enter();
    EXPECT_EQ(textOf("cardName"), player().name);
    EXPECT_EQ(textOf("levelText"), "2/2");
    tapThenSettle("5级\n开启");
    EXPECT_TRUE(shows("5级开启"));

    // At level 2 page3 is locked. From page1, +80 has nowhere to go and -40 is too short to turn;
    // then -80 reaches page2 and the next -80 jumps over page3 to page4, the last one, where a
    // further -80 stays. The bonds belong to page4 alone among these.
    const std::pair<float, std::string> swipes[] = {{80, "page1"},  {-40, "page1"}, {-80, "page2"}, {-80, "page4"},
                                                    {-80, "page4"}, {80, "page2"},  {-80, "page4"}};
    for (const auto& [travel, page] : swipes) {
        swipe(travel);
        EXPECT_EQ(shownPage(), page) << travel;
        EXPECT_EQ(shows("bondList"), page == "page4");
    }
    EXPECT_FALSE(find("20级开启\n小伙伴").enabled);

    enterAgainAt(tutorial::kFinished);
    EXPECT_EQ(shownPage(), "page4");
    // Raises the level in the sandbox and in the game's copy at once. At 5 page3 opens and page4
    // becomes the locked one, so the remembered page can't be shown and the screen falls back to
    // page1.
    global().playerInfo.setLevel(player().level = 5);
    enterAgainAt(tutorial::kFinished);
    EXPECT_EQ(shownPage(), "page1") << "the remembered page is the locked one now";
}

TEST_F(Lineup, PlacesAHeroAndRefusesItsDouble) {
    startOver(5);
    const sandbox::Id hero = addHero(player(), 12101).id;
    addHero(player(), 12101);
    enter();
    tapThenSettle("page2");
    // A slot of an empty position opens no picker, just the notice to choose a hero first.
    tapThenSettle("weaponBtn");
    EXPECT_TRUE(shows("请先选择个角色上阵"));

    tapThenSettle("stage");
    EXPECT_EQ(findAll("shengji").size(), 2u);
    // Both rows show the same hero, so the name can't tell them apart. Since y grows upwards, the
    // largest y is the top row, expected to be the double added first. Positions count from 0 in
    // the request: page2 sends position=1.
    tapThenSettle(*std::ranges::max(findAll("shengji"), {}, [](const SeenNode& seen) { return seen.box.y; }).node);
    EXPECT_EQ(sent(endpoint::updatePositionRole), fmt::format("position=1&id={}&key=23003", hero));
    EXPECT_EQ(textOf("cardName"), "桂花婶");
    EXPECT_FALSE(shows("nobody"));

    tapThenSettle("page3");
    tapThenSettle("stage");
    tapThenSettle("上阵");
    EXPECT_TRUE(shows("该镖师已在阵上"));
    tapThenSettle("返回");
    // Still the one request from page2: the double is turned down before anything is sent.
    EXPECT_EQ(transport().requests(endpoint::updatePositionRole).size(), 1u);
}

TEST_F(Lineup, ASwappedInHeroTakesOverWhatThePositionWears) {
    // No startOver here: the test needs a second position that is already filled and dressed.
    const sandbox::Id hero = addHero(player(), 11002).id;
    enter();
    tapThenSettle("page2");
    tapThenSettle("stage");
    tapThenSettle("更换镖师");
    tapInRow(nameOf(11002), "shengji");
    EXPECT_EQ(player().team.members[1], hero);
    EXPECT_EQ(textOf("cardName"), nameOf(11002));
    EXPECT_TRUE(shows(nameOf(44201)));
    EXPECT_FALSE(showsTextWith("攻击:")) << "another hero's totals are no change";
}

TEST_F(Lineup, WearsReplacesAndTakesOff) {
    startOver(30);
    // Both pieces fit the weapon slot, so the second can replace the first.
    const sandbox::Id first = addEquipment(player(), 42201).id, second = addEquipment(player(), 43201).id;
    const sandbox::Id book = addTreasure(player(), 62130).id;
    enter();

    tapThenSettle("weaponBtn");
    tapInRow(nameOf(42201), "xilian");
    EXPECT_EQ(sent(endpoint::updatePositionEquipment), fmt::format("position=0&index=12&id={}&key=23002", first));
    EXPECT_TRUE(shows("攻击: +13")) << "the attack of a new 柴刀";

    tapThenSettle("weaponBtn");
    tapThenSettle("tihuan");
    // Two weapons are owned and one is worn, which leaves a single row.
    EXPECT_EQ(findAll("xilian").size(), 1u) << "the worn piece is not offered";
    tapThenSettle("xilian");
    // Replacing is the same request as putting on, with the new id; the old piece is not taken off
    // separately.
    EXPECT_EQ(sent(endpoint::updatePositionEquipment), fmt::format("position=0&index=12&id={}&key=23002", second));

    tapThenSettle("weaponBtn");
    tapThenSettle("xiexia");
    // Taking off names the position and the slot but no id, and the loss shown is that of the
    // second piece, the one worn last.
    EXPECT_EQ(sent(endpoint::updatePositionEquipmentOff), "position=0&index=12&key=23002");
    EXPECT_TRUE(shows("攻击: -37")) << "the attack of a new 趟子手朴刀";
    EXPECT_FALSE(shows(nameOf(43201)));

    tapThenSettle("bookBtn");
    tapThenSettle("xilian");
    EXPECT_EQ(sent(endpoint::updatePositionEquipment), fmt::format("position=0&index=22&id={}&key=23002", book));
    EXPECT_TRUE(shows(nameOf(62130)));
}

TEST_F(Lineup, TheGrowthScreenOfAWornPieceLeadsBackToItsPage) {
    enter();
    tapThenSettle("page2");
    tapThenSettle("weaponBtn");
    tapThenSettle("qianghua");
    EXPECT_EQ(scene(), scene::kEquipStrengthen);
    // The growth screen learns which piece to open from the global selection, so the id left there
    // must be the one page2 wears.
    EXPECT_EQ(player().equip(global().selectedEquipId).tid, 44201);
    settle();
    tapThenSettle("backBtn");
    EXPECT_EQ(shownPage(), "page2");
}

TEST_F(Lineup, AutoEquipSendsOnlyWhatIsBetter) {
    startOver(30);
    sandbox::Player& me = player();
    // Slots 11 and 12 of position 0 start out filled. The spare 42101 equals the worn one and so
    // is no gain, while the spare 42201 is a level up on its twin. Slot 21 is empty and has two
    // treasures to choose from.
    me.worn = {{addEquipment(me, 42101).id, 11, 0}, {addEquipment(me, 42201).id, 12, 0}};
    addEquipment(me, 42101);
    addEquipment(me, 42201).level = 1;
    // lastId has to be read before the treasure is added, because it stands for the weapon created
    // just above.
    const sandbox::Id weapon = me.lastId, mount = addTreasure(me, 62310).id;
    addTreasure(me, 62390);
    enter();
    tapThenSettle("autoEquipBtn");
    // Slot 11 is missing from the request as nothing better exists for it. Indexes and ids run in
    // parallel, 12 with the weapon and 21 with the mount.
    EXPECT_EQ(sent(endpoint::updatePositionEquipmentAuto),
              fmt::format("position=0&indexs=12&indexs=21&ids={}&ids={}&key=23002", weapon, mount));
    tapThenSettle("autoEquipBtn");
    // After the first round nothing better is left, so the second tap sends nothing.
    EXPECT_EQ(transport().requests(endpoint::updatePositionEquipmentAuto).size(), 1u);
}

TEST_F(Lineup, ABuddyLightsABondUntilItLeaves) {
    startOver(20);
    const sandbox::Id friendOfLeader = addHero(player(), 12101).id, stranger = addHero(player(), 11201).id;
    enter();
    swipe(-80);
    tapThenSettle("page7");
    // The colour of the bond's title is the sign that the bond is active.
    const auto isLit = [&] { return find("[一饭之恩]").node->color() == Color{255, 218, 0}; };
    EXPECT_FALSE(isLit());
    EXPECT_FALSE(find("buddy2").enabled);

    tapThenSettle("buddy1");
    tapInRow("桂花婶", "shengji");
    // Buddies have their own count from 0, so buddy1 is position=0. The id 0 further down empties
    // the place.
    EXPECT_EQ(sent(endpoint::updateBuddy), fmt::format("position=0&id={}&key=23002", friendOfLeader));
    EXPECT_TRUE(isLit());

    tapThenSettle("buddy1");
    tapThenSettle("更换小伙伴");
    tapThenSettle("上阵");
    EXPECT_EQ(player().team.buddies[0], stranger);
    EXPECT_FALSE(isLit());

    tapThenSettle("buddy1");
    tapThenSettle("卸 载");
    EXPECT_EQ(sent(endpoint::updateBuddy), "position=0&id=0&key=23002");
    EXPECT_FALSE(shows(nameOf(11201)));
}

TEST_F(Lineup, AFormationDragIsSavedAndTheCardsMoveOnTheReply) {
    // The starting formation is fixed because the number sent after the swap depends on it.
    player().team.formation = 0;
    enter();
    tapThenSettle("campBtn");
    const Handle<Node> third = find("position3").node, fourth = find("position4").node;
    const Vec2 thirdHome = third->worldPosition(), fourthHome = fourth->worldPosition();

    // A drop 45 points to the side reaches no other position: the card returns home and nothing is
    // sent.
    drag(thirdHome, thirdHome + Vec2{-45, 0});
    settle();
    EXPECT_EQ(third->worldPosition(), thirdHome);
    EXPECT_THAT(transport().requests(endpoint::updateFormation), IsEmpty());

    // Holding the reply opens the gap between request and answer, in which the other card must not
    // have moved yet. The drop lands 10 points off the target on both axes and still counts as a
    // hit.
    transport().hold(endpoint::updateFormation);
    drag(thirdHome, fourthHome + Vec2{10, 10});
    frames(30);
    EXPECT_EQ(sent(endpoint::updateFormation), "formation=18&key=36001");
    EXPECT_EQ(fourth->worldPosition(), fourthHome);
    transport().release();
    wait(0.3);
    EXPECT_EQ(third->worldPosition(), fourthHome);
    EXPECT_EQ(fourth->worldPosition(), thirdHome);
    EXPECT_EQ(global().playerTeamInfo.getFormation(), 18);
    tapThenSettle("closeBtn");
    EXPECT_FALSE(shows("campHeadParent"));
}

TEST_F(Lineup, AnotherPlayersLineupIsReadOnlyAndLeavesOnesOwnWhole) {
    logIn();
    // The rival is a copy of the player under another name, so that even the ids are the same, but has no enchants.
    sandbox::Player& rival = sandbox().world().edit(sandbox::botId(0));
    // The copy overwrites the id and the name too, so both are set again after it.
    rival = player();
    rival.id = sandbox::botId(0);
    rival.name = "对手";
    sandbox().world().commit();
    open(scene::kLineup);
    const std::int64_t ownAttack = std::stoll(textOf("atkText"));
    open(scene::kHome);

    // Clears the log so that the final count of one covers just the fetch of the rival's data.
    transport().forgetRequests();
    showPlayerLineup(runningScene(), rival.id);
    wait(0.5);
    EXPECT_EQ(sent(endpoint::getTargetData), fmt::format("targetId={}&key=23004", rival.id));
    EXPECT_EQ(textOf("cardName"), "对手");
    EXPECT_LT(std::stoll(textOf("atkText")), ownAttack);
    // The strip's page2 is dead here along with the controls that change or leave the lineup, yet
    // a swipe still turns the page.
    for (const auto* control : {"weaponBtn", "autoEquipBtn", "campBtn", "page2", "mainbeibaobg"})
        tapThenSettle(control);
    EXPECT_EQ(shownPage(), "page1");
    swipe(-80);
    EXPECT_EQ(textOf("cardName"), nameOf(12001));
    EXPECT_EQ(transport().requests().size(), 1u);

    // An update of the player's own data arrives while the rival is on view. It uses the same
    // cardPlayer key as the rival's reply, and must end up with the player: 7 gold once the view
    // is closed.
    setGlobalData(Json::object({{"cardPlayer", Json::object({{"gold", 7}})}}));
    tapThenSettle("closeViewBtn");
    tapThenSettle("mainzhenrongbg");
    EXPECT_EQ(textOf("cardName"), player().name);
    EXPECT_EQ(std::stoll(textOf("atkText")), ownAttack);
    EXPECT_EQ(textOf("gold"), "7");
}

TEST_F(Lineup, ABadOrLateLineupOfAnotherPlayerChangesNothing) {
    logIn();
    // A reply with a name and nothing else: the lineup is not drawn, but the view can still be
    // closed.
    transport().answerData(endpoint::getTargetData, Json::object({{"cardPlayer", Json::object({{"name", "对手"}})}}));
    showPlayerLineup(runningScene(), sandbox::botId(0));
    settle();
    EXPECT_FALSE(shows("headPanel"));
    tapThenSettle("closeViewBtn");

    // The reply is held until the screen that asked for it has been left. Arriving late, it must
    // not write the rival's name over the player's.
    transport().hold(endpoint::getTargetData);
    showPlayerLineup(runningScene(), sandbox::botId(0));
    switchScene(scene::kLineup);
    frames(5);
    transport().release();
    wait(0.5);
    EXPECT_EQ(global().playerInfo.name, player().name);
}

TEST_F(Lineup, TheTutorialFillsTheNewPositions) {
    startOver(12);
    // The 11001 hero is the wrong row in the first lesson, and later the one still free to fill
    // page3.
    addHero(player(), 11001);
    addHero(player(), 12101);
    logIn();

    enterAgainAt({1, 2});
    tapThenSettle("page2");
    EXPECT_TRUE(tutorial::at({1, 4}));
    tapThenSettle("mainshouyebg");  // any touch opens the picker
    tapInRow(nameOf(11001), "shengji");
    EXPECT_EQ(player().team.members[1], 0) << "only the spotlit row takes a tap";
    tapInRow("桂花婶", "shengji");
    EXPECT_TRUE(tutorial::at({1, 6}) && tutorial::isDone("help1"));

    enterAgainAt({4, 9});
    for (const auto* control : {"page3", "stage", "上阵"}) tapThenSettle(control);
    EXPECT_TRUE(tutorial::at({4, 13}) && tutorial::isDone("help4_3"));
    tapThenSettle("stage");
    EXPECT_TRUE(tutorial::at({4, 14}));

    enterAgainAt({9, 2});
    tapThenSettle("page4");
    EXPECT_TRUE(tutorial::at(tutorial::kFinished) && tutorial::isDone("help9"));
    EXPECT_EQ(shownPage(), "page4");
    EXPECT_FALSE(shows("spotlight"));
}

TEST_F(Lineup, TheTutorialDressesAHeroWhateverPageWasLeftOpen) {
    startOver(10);
    addEquipment(player(), 42201);
    addTreasure(player(), 62310);
    enter();

    tapThenSettle("page2");
    // Page2 is empty after startOver, and its slots would refuse. The lesson can go on just
    // because the screen opens on a position with a hero instead of the remembered page.
    enterAgainAt({8, 11});
    for (const auto* control : {"horseBtn", "xilian"}) tapThenSettle(control);
    EXPECT_TRUE(tutorial::at({8, 14}));
    EXPECT_TRUE(shows(nameOf(62310)));

    // Ends the lesson first, so that page5 can be tapped freely and left open for the next one.
    enterAgainAt(tutorial::kFinished);
    tapThenSettle("page5");
    enterAgainAt({7, 2});
    for (const auto* control : {"autoEquipBtn", "weaponBtn"}) tapThenSettle(control);
    EXPECT_TRUE(tutorial::at({7, 5}) && tutorial::isDone("help7"));
}

// The parameter is the window's height in pixels, two to a point: 854 makes a screen 427 points
// high. Hence the halving in the tests below.
class LineupAtHeight : public AtHeight<Lineup> {};

// The band runs from 200 to 330 points above the screen's foot at every height: a touch just outside it neither
// turns the page nor opens the hero, one just inside does both.
TEST_P(LineupAtHeight, OnlyTheTouchBandTurnsThePageOrOpensTheHero) {
    enter();
    const Rect band = find("touchBand").box;
    EXPECT_FLOAT_EQ(band.y, 200);
    EXPECT_FLOAT_EQ(band.top(), 330);
    const auto onLeader = [this] { return textOf("cardName") == player().name; };

    // Two points outside the band on either side. The drag of 100 points would be long enough to
    // turn the page inside it.
    for (const float y : {198.f, 332.f}) {
        drag({200, y}, {100, y});
        settle();
        EXPECT_TRUE(onLeader()) << y;
        tapThenSettle(Vec2{160, y});
        EXPECT_FALSE(shows("进 阶")) << y;
        enterAgainAt(tutorial::kFinished);
        tapThenSettle("page1");
    }
    // The tap opens the hero's own screen, so the lineup is entered again before the drag. The
    // drag leaves another page remembered, so page1 is chosen again before the next height.
    for (const float y : {202.f, 328.f}) {
        tapThenSettle(Vec2{160, y});
        EXPECT_TRUE(shows("进 阶")) << y;
        enterAgainAt(tutorial::kFinished);
        drag({200, y}, {100, y});
        settle();
        EXPECT_FALSE(onLeader()) << y;
        enterAgainAt(tutorial::kFinished);
        tapThenSettle("page1");
    }
}

// Around the fixed band the strip, the slots, the name plate and the level bar each keep their own room, and the hero
// stays large, on the shortest screen too.
TEST_P(LineupAtHeight, TheSlotsPlatesAndStripKeepClearOfTheCard) {
    enter();
    const Rect card = find("camp/card").box, strip = find("headPanel").box;
    EXPECT_GE(card.height, 100) << "the hero is drawn as a thumbnail";
    EXPECT_GE(strip.y, 330) << "the strip reaches into the band";
    // On the shortest window this is 427 - 64 = 363, which leaves the strip 33 points above the
    // band, while its cells must keep 30.
    EXPECT_LE(strip.top(), GetParam() / 2.f - 64) << "under the top bar";
    EXPECT_GE(find("page1").box.height, 30) << "the strip's cells stay readable";

    constexpr float kNamePlate = 12;  // under each slot's box
    std::vector<std::pair<std::string, Rect>> boxes;
    for (const char* slot : {"headBtn", "weaponBtn", "horseBtn", "nickBtn", "clothBtn", "bookBtn"}) {
        Rect box = find(slot).box;
        // y is the lower edge, so moving it down by 12 and adding 12 to the height takes in the
        // plate and leaves the top edge where it was.
        box.y -= kNamePlate;
        box.height += kNamePlate;
        boxes.emplace_back(slot, box);
    }
    boxes.emplace_back("card", card);
    boxes.emplace_back("strip", strip);
    for (const char* label : {"cardName", "levelText", "talentText", "hpText"})
        boxes.emplace_back(label, find(label).box);
    // Starting j after i compares each pair once and no box with itself.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Rect overlap = boxes[i].second.intersection(boxes[j].second);
            EXPECT_TRUE(overlap.empty()) << boxes[i].first << " meets " << boxes[j].first;
        }
    }
}

// A picker is as high as its rows, within the window.
TEST_P(LineupAtHeight, APickerFitsItsRows) {
    startOver(30);
    addTreasure(player(), 62130);
    enter();
    const Rect window{0, 0, 320, GetParam() / 2.f};
    const auto inWindow = [&window](const Rect& box) {
        return window.contains({box.x, box.y}) && window.contains({box.right(), box.top()});
    };
    // The counts must rise, since the loop below adds books and removes none.
    for (const int books : {1, 12}) {
        while (player().treasures.size() < static_cast<std::size_t>(books)) addTreasure(player(), 62130);
        enterAgainAt(tutorial::kFinished);
        tapThenSettle("bookBtn");
        const SeenNode list = find("cardParent");
        // A cast to a reference throws if the node is no table, which fails the test. The
        // reference is used before the picker closes.
        const auto& rows = dynamic_cast<const TableView&>(*list.node);
        // One book: the row is on screen and the list is exactly as high as its content. Twelve:
        // fewer or more buttons than books are found and the heights differ, because the list is
        // cut to the window and scrolls.
        EXPECT_EQ(findAll("xilian").size() == static_cast<std::size_t>(books), books == 1);
        EXPECT_EQ(list.box.height == rows.contentLength(), books == 1) << books << " rows";
        const Rect title = find("title").box, back = find("backBtn").box;
        EXPECT_TRUE(inWindow(title) && inWindow(back)) << books << " rows";
        EXPECT_LT(title.y - list.box.top(), 40) << "the title stands over the first row";
        tapThenSettle("backBtn");
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, LineupAtHeight, testing::Values(854, 960, 1136, 1386));

}  // namespace
}  // namespace vesk

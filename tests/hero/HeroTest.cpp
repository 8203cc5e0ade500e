/*
 * Plays the hero screens by taps against the sandbox's server: composing from pieces, feeding,
 * buying levels, ranking up, the meridians, the atlas and the detail popup. A test shapes the
 * sandbox's player first, then logs in, opens a screen and compares three things: what is shown,
 * which request went out and what the player owns afterwards. The stock has to be in place before
 * `logIn`, while canned replies are set just before the tap or the opening that asks for them. The
 * classes at the end repeat layout checks at four window heights.
 */
#include "screens/hero/Hero.h"

#include "engine/ScrollView.h"
#include "sandbox/Rules.h"
#include "support/Scenario.h"
#include "ui/Icons.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

using sandbox::Id;
using testing::IsEmpty;

// Five stars: its first levels need 80, 125 and 185 experience.
constexpr Tid kRare = 11002;
constexpr Tid kThug = 15001, kDummy = 19901;  // worth 50 and 5000 as food
constexpr Tid kRankPill = 90033;

class Heroes : public Scenario {
protected:
    // Leaves the veteran the lineup and the buddies.
    Heroes() {
        // With the spare heroes and the stacks gone, the lists of free cards hold only what a test
        // adds, so rows and counts can be stated exactly.
        std::erase_if(player().heroes, [this](const auto& hero) { return !player().isInUse(hero.id); });
        player().stacks.clear();
    }

    // Hands back the id and not the hero, because a reference into the player's heroes need not
    // outlive the next addition. The tests call it before `logIn`.
    Id own(Tid tid, int level = 1, int rank = 0) {
        sandbox::OwnedHero& hero = sandbox::addHero(player(), tid);
        hero.level = level;
        hero.rank = rank;
        return hero.id;
    }

    // The level-up and the rank-up screen each read their hero from a global of their own. Setting
    // both lets one helper open either.
    void grow(std::string_view sceneName, Id id) {
        global().strengthRoleId = global().rankRoleId = id;
        open(sceneName);
    }

    // A refusal is a toast and no request at all. Earlier requests are forgotten first, so that
    // the empty list speaks for this tap alone.
    void expectRefusal(std::string_view control, std::string_view toast) {
        transport().forgetRequests();
        tapThenSettle(control);
        EXPECT_TRUE(shows(toast)) << toast;
        EXPECT_THAT(transport().urls(), IsEmpty()) << toast;
    }
};

TEST_F(Heroes, PiecesComposeWhileTheBagIsNotOverItsLimit) {
    // 90 pieces are three sets of 30, while the 9 of the other kind give the row that is not yet
    // complete. The bag is then filled to exactly 100, its limit, at which composing must still go
    // through.
    player().stacks = {{31002, 90}, {32102, 9}};
    while (player().heroes.size() < 100) own(kThug);
    logIn();
    tapThenSettle("yingxiong");
    EXPECT_TRUE(shows("尚未集齐"));

    tapThenSettle("合 成");
    EXPECT_EQ(sent(endpoint::deleteRolePieces), "id=31002&key=7001");
    EXPECT_TRUE(shows("恭喜获得 阮青蛾"));
    // 90 - 30 leaves 60 pieces, enough for another hero, so the refusal that follows is due to the
    // bag alone, which now holds 101.
    EXPECT_TRUE(shows("(60/30)"));
    expectRefusal("合 成", "你的卡牌数量已达到上限，是否去处理?");
    tapThenSettle("确认");

    tapThenSettle("biaoshi");
    EXPECT_EQ(textOf("bagCount"), "101/100");
    tapThenSettle("kuochong");
    EXPECT_TRUE(shows("购买5个武将背包携带上限，需要花费25金币"));
    tapThenSettle("确认");
    // Five places are added to the limit, 100 + 5 = 105, while the count stays at 101, so the bag
    // is within its limit again.
    EXPECT_EQ(sent(endpoint::updateBag), "id=1&key=7002");
    EXPECT_EQ(textOf("bagCount"), "101/105");
}

TEST_F(Heroes, RowsLeadToTheirOwnHeroAfterScrolling) {
    const Id spare = own(kRare);
    // A hero at the player's own level cannot be levelled further, so his row lacks that button.
    // This is the one row by which the two counts below differ.
    player().hero(player().team.members[1]).level = player().level;
    logIn();
    tapThenSettle("yingxiong");
    EXPECT_EQ(findAll("shengji").size() + 1, findAll("jinjie").size());
    tapBeside("程远辔", "shengji");
    EXPECT_EQ(scene(), scene::kHero);

    scrollTo("阮青蛾");
    tapBeside("阮青蛾", "shengji");
    settle();
    // The id shows that a button reached by scrolling belongs to the hero named beside it, and not
    // to one who stood in that place before.
    EXPECT_EQ(global().strengthRoleId, spare);
    tapThenSettle("backBtn");
    EXPECT_EQ(scene(), scene::kHero);
    // The way back must clear both the chosen hero and the scene to return to, or the next screen
    // would start from stale values.
    EXPECT_EQ(global().strengthRoleId, -1);
    EXPECT_EQ(global().backScene, "");
    tapThenSettle("wuhun");
    EXPECT_TRUE(showsPicture("Text_Nothing_04"));
}

TEST_F(Heroes, TheDetailPopupOffersWhatItsCallerAllows) {
    logIn();
    const sandbox::Team team = player().team;
    // The leader can only be ranked up: he is neither swapped nor levelled here. Another member
    // gets all three actions, a buddy can be swapped or taken off, and the plain mode offers
    // nothing. Without an owned hero there is nothing to act on, even in the member's mode.
    const struct {
        Id id;
        HeroInfoMode mode;
        std::vector<std::string> buttons;
    } cases[] = {{team.members[0], HeroInfoMode::Member, {"进 阶"}},
                 {team.members[1], HeroInfoMode::Member, {"更换镖师", "进 阶", "升 级"}},
                 {team.buddies[0], HeroInfoMode::Buddy, {"更换小伙伴", "卸 载"}},
                 {team.members[1], HeroInfoMode::Plain, {}},
                 {kNoId, HeroInfoMode::Member, {}}};
    for (const auto& each : cases) {
        showHeroInfo(runningScene(), kRare, each.id, each.mode);
        settle();
        auto buttons = findAll("action");
        // Sorted from left to right, so that the captions are compared in the order in which they
        // are seen, whatever the order of the nodes.
        std::ranges::sort(buttons, {}, [](const SeenNode& button) { return button.box.x; });
        std::vector<std::string> captions;
        captions.reserve(buttons.size());
        for (const SeenNode& button : buttons) captions.push_back(button.text);
        EXPECT_EQ(captions, each.buttons);
        // A tap on the name closes the popup. It has to be gone before the next case, whose search
        // for `action` would otherwise find the buttons of both.
        tap("roleName");
        EXPECT_FALSE(shows("roleName"));
    }

    std::optional<HeroOption> chosen;
    // The caller's answer opens a second detail popup from inside the callback, so the first one's
    // closing must not take the new one with it.
    showHeroInfo(runningScene(), 0, team.buddies[0], HeroInfoMode::Buddy, [&](HeroOption option) {
        chosen = option;
        getObjDetailByTid(kRare, runningScene());
    });
    settle();
    tapThenSettle("卸 载");
    EXPECT_EQ(chosen, HeroOption::TakeOff);
    EXPECT_TRUE(shows("Lv.0/60"));
    scrollTo("进阶等级[2]级时开启");

    showHeroInfo(runningScene(), 12001);
    EXPECT_EQ(textOf("roleName"), "阮青蛾");
    tap("roleName");
    // An id that the player does not own opens nothing, although the tid beside it is valid. The
    // tid serves alone only when no id is given, as in the call above.
    showHeroInfo(runningScene(), kRare, 987654);
    EXPECT_FALSE(shows("roleName"));
}

TEST_F(Heroes, FeedingSendsTheCardsInTapOrder) {
    const Id eater = own(kRare);
    own(11101);  // four stars: never offered
    const Id first = own(kThug), second = own(kThug), third = own(kThug);
    logIn();
    grow(scene::kHeroLevelUp, eater);
    expectRefusal("strengthBtn_1", "你还没有选择卡牌");

    tapThenSettle("itemBtn3");
    ASSERT_EQ(findAll("objectName").size(), 3u);
    // Row 0 is the third card and row 2 the first. The taps pick second, third and first, and the
    // last tap drops the second again, which leaves third, first: the order in which the request
    // must name them.
    for (const int row : {1, 0, 2, 1}) tapRow("objectName", row);  // the list reads upwards
    EXPECT_EQ(textOf("roleNumText"), "已选择:2");
    EXPECT_EQ(textOf("expText"), "经验:100");
    tap("返回");
    // 0.4 seconds fall in the first pass, which shows the present level. Two more seconds reach
    // the second pass, with the level that the cards would buy.
    wait(0.4);  // the preview turns between the level now and the level then
    EXPECT_EQ(textOf("payText"), "100");
    EXPECT_EQ(textOf("levelText"), "Lv.1");
    EXPECT_EQ(find("levelText").node->opacity(), 255) << "the level stays in view until it turns";
    wait(2);
    EXPECT_EQ(textOf("levelText"), "Lv.2");

    const std::int64_t silver = player().money;
    // The two taps that follow at once fall while the feeding is under way. They must neither pick
    // the card left over nor leave the screen: the cost reads 0 afterwards and the second card is
    // still owned.
    tap("strengthBtn_1");
    tap("autoAdd_1");
    tapThenSettle("backBtn");
    EXPECT_EQ(sent(endpoint::updateLevelByCard), fmt::format("id={}&ids={}&ids={}&key=20001", eater, third, first));
    EXPECT_TRUE(shows("强化成功"));
    EXPECT_TRUE(showsTextWith("生命 +"));
    EXPECT_EQ(textOf("payText"), "0");
    // Two cards give 100 experience. The first level takes 80 of it, so the hero stands at level 2
    // with 20 towards the next, and the silver falls by the same 100.
    EXPECT_EQ(player().hero(eater), (sandbox::OwnedHero{eater, kRare, 2, 20}));
    EXPECT_EQ(player().money, silver - 100);
    EXPECT_EQ(player().heroes.back().id, second);
}

// What the preview shows, frame by frame, after a real tap on 自动添加.
TEST_F(Heroes, TheLevelPreviewTurnsWhileTheLevelIsFadedOut) {
    const Id eater = own(kRare), grown = own(kRare, 50);
    for (int i = 0; i < 3; ++i) own(kThug);  // 150 experience: one level from level 1, none from level 50
    logIn();
    grow(scene::kHeroLevelUp, eater);
    tapThenSettle("autoAdd_1");
    EXPECT_EQ(textOf("levelText"), "Lv.1");
    EXPECT_EQ(find("levelText").node->opacity(), 255) << "a settled screen shows the level";

    struct Frame {
        std::string level;
        float levelOpacity, gainsOpacity, barOpacity;
    };
    // A frame is run before each reading, so the first entry is the picture one frame after the
    // tap. Text and opacities are stored as values, since the nodes change with the next frame.
    const auto watch = [this](int count) {
        std::vector<Frame> seen;
        for (int frame = 0; frame < count; ++frame) {
            frames(1);
            seen.push_back({textOf("levelText"), find("levelText").node->opacity(), find("gains").node->opacity(),
                            find("previewExp").node->opacity()});
        }
        return seen;
    };
    tap("autoAdd_1");
    // Seven seconds at 60 frames each. With a turn every 120 frames that covers the start and
    // three turns, hence the four passes asserted below.
    const std::vector<Frame> seen = watch(7 * 60);
    // Holds the first frame of each pass: 0 for the start, then each frame whose level differs
    // from that of the frame before.
    std::vector<std::size_t> turns{0};
    for (std::size_t frame = 1; frame < seen.size(); ++frame) {
        if (seen[frame].level != seen[frame - 1].level) turns.push_back(frame);
    }
    ASSERT_EQ(turns.size(), 4u) << "the level turns every two seconds";
    for (std::size_t pass = 0; pass < turns.size(); ++pass) {
        const std::size_t from = turns[pass], to = pass + 1 < turns.size() ? turns[pass + 1] : seen.size();
        EXPECT_EQ(seen[from].level, pass % 2 == 0 ? "Lv.1" : "Lv.2") << "pass " << pass;
        if (pass > 0) {
            EXPECT_LT(seen[from].levelOpacity, 10) << "it turns faded out, pass " << pass;
        }
        // The distance is measured between two turns, so it starts with the third pass: the first
        // pass begins with the tap and not with a turn.
        if (pass > 1) {
            EXPECT_NEAR(static_cast<double>(from - turns[pass - 1]), 120, 1) << "pass " << pass;
        }
        float brightest = 0;
        for (std::size_t frame = from; frame < to; ++frame) {
            brightest = std::max(brightest, seen[frame].levelOpacity);
            EXPECT_NEAR(seen[frame].gainsOpacity, seen[frame].barOpacity, 0.5) << "frame " << frame;
            // In the first pass the level is in full view from the outset and need not follow the
            // bar. From the first turn on, the two must fade together.
            if (pass > 0) {
                EXPECT_NEAR(seen[frame].levelOpacity, seen[frame].barOpacity, 0.5) << "frame " << frame;
            }
        }
        EXPECT_GT(brightest, 250) << "each state comes into view, pass " << pass;
    }
    EXPECT_EQ(seen.front().levelOpacity, 255) << "the level now stays in view until it fades";

    // Cards that buy no level leave the level as it is, in full.
    tapThenSettle("backBtn");
    grow(scene::kHeroLevelUp, grown);
    tap("autoAdd_1");
    // Five seconds would hold two turns if the preview ran. The assertions stop at the first wrong
    // frame instead of reporting up to 300 of them.
    for (const Frame& frame : watch(5 * 60)) {
        ASSERT_EQ(frame.level, "Lv.50");
        ASSERT_EQ(frame.levelOpacity, 255);
    }
    EXPECT_EQ(textOf("hpTextAdd"), "");
}

TEST_F(Heroes, FiveCardsAtMostAreFedAndOnlyWithinTheMeans) {
    const Id eater = own(kRare), grown = own(kRare, 60);
    own(kThug, 9);
    for (int i = 0; i < 5; ++i) own(kThug);
    // Feeding costs as much silver as it gives experience. Five cards of 50 come to 250, so 249 is
    // short by a single coin.
    player().money = 249;
    logIn();
    grow(scene::kHeroLevelUp, eater);
    tapThenSettle("autoAdd_1");
    EXPECT_EQ(textOf("getExpText"), "250");
    expectRefusal("strengthBtn_1", "你的银币不足");

    tapThenSettle("itemBtn1");
    scrollTo("Lv.9");
    tap("Lv.9");
    // The sixth card is turned away and the sum stays at 250, so a refused tap must not change the
    // choice already made.
    EXPECT_TRUE(shows("最多只能选择5个角色"));
    EXPECT_EQ(textOf("expText"), "经验:250");
    tapThenSettle("sureBtn");
    tapThenSettle("backBtn");

    grow(scene::kHeroLevelUp, grown);
    tapThenSettle("autoAdd_1");
    // The silver is still 249, yet the toast names the level: this hero, at 60, may not grow past
    // the leader.
    expectRefusal("strengthBtn_1", "要升级的卡牌等级不能超过主角卡牌等级");
}

TEST_F(Heroes, PointsBuyAsManyLevelsAsTheyCover) {
    const Id eater = own(kRare);
    // Points and silver for exactly three levels, 80 + 125 + 185 = 390, so that the third one uses
    // up both to the last.
    player().expPoint = player().money = 80 + 125 + 185;
    logIn();
    grow(scene::kHeroLevelUp, eater);
    expectRefusal("autoAdd_1", "没有更多的卡牌进行升级");
    tapThenSettle("deadStrength");
    EXPECT_EQ(textOf("deadMustPayText"), "80");

    // A reply without data must not be announced as a success. It is given in the sandbox's place,
    // so nothing is spent, and the points still cover three levels for the tap further down.
    transport().answerEnvelope(endpoint::updateLevelByExpPoint, Json::object());
    tapThenSettle("strengthBtn_2");
    EXPECT_EQ(sent(endpoint::updateLevelByExpPoint), fmt::format("id={}&key=20002", eater));
    EXPECT_FALSE(showsTextWith("强化成功"));

    tap("autoStrength_2");
    wait(0.4);  // while the gains rise
    EXPECT_EQ(sent(endpoint::updateLevelByExpPoint5), fmt::format("id={}&count=3&key=20002", eater));
    EXPECT_TRUE(shows("强化成功，提升3级"));
    EXPECT_EQ(textOf("deadPointText"), "0");
    // Silver and points are both at 0 now. The button for one level names the silver, the button
    // for several names the points.
    expectRefusal("strengthBtn_2", "你的银币不足");
    expectRefusal("autoStrength_2", "修为不足了");
}

TEST_F(Heroes, RankingUpHandsInOnlyFreeMaterials) {
    // Of three heroes of this kind one is ranked, one is free and one becomes a buddy. Only the
    // free one may be handed in.
    const Id ranked = own(kRare, 40, 3), copy = own(kRare);
    player().team.buddies[2] = own(kRare);
    std::erase_if(player().treasures, [this](const auto& treasure) { return !player().isInUse(treasure.id); });
    // A worn treasure of a needed kind. Its id must not turn up in the request, although it was
    // added before the free ones.
    player().worn.push_back({sandbox::addTreasure(player(), 62310).id, 21, 5});
    std::string treasures;
    for (const auto& [name, tid] : {std::pair("treasures1", 62310), {"treasures2", 62320}}) {
        // The expected part of the request is written while the treasures are added, so it names
        // four of each kind in the order of their adding. The fifth of the second kind, added
        // after the loop, must stay behind.
        for (int i = 0; i < 4; ++i) treasures += fmt::format("&{}={}", name, sandbox::addTreasure(player(), tid).id);
    }
    sandbox::addTreasure(player(), 62320);
    // Pills for both rank-ups in a row, 1600 and then 3200, so that neither of them fails for want
    // of pills.
    player().stacks[kRankPill] = 1600 + 3200;
    logIn();
    grow(scene::kHeroRankUp, ranked);
    EXPECT_TRUE(shows("4/4"));
    EXPECT_EQ(textOf("needMoneyText"), "160000");

    // The figure promised before the tap is kept, to be compared with the one that the success
    // panel shows once the rank is gained.
    const std::string promised = textOf("hpText_2");
    tapThenSettle("rankBtn");
    EXPECT_EQ(sent(endpoint::updateRank), fmt::format("id={}{}&key=21001", ranked, treasures));
    EXPECT_EQ(textOf("hp_2"), promised);
    tapThenSettle("hp_2");
    EXPECT_EQ(textOf("rankText_1"), " +4");
    EXPECT_TRUE(shows("1/1"));

    tapThenSettle("rankBtn");
    // The step from rank 4 asks for another card of the same hero in place of treasures, so the
    // request carries `roleId` with the free copy.
    EXPECT_EQ(sent(endpoint::updateRank), fmt::format("id={}&roleId={}&key=21001", ranked, copy));
    tapThenSettle("hp_2");
    // The hero is still at level 40, which was enough for the two ranks before but falls short of
    // the 50 that the next one needs.
    expectRefusal("rankBtn", "等级必须达到50才能进阶");
}

TEST_F(Heroes, ARefusedRankUpNamesItsGravestObstacle) {
    const std::pair<Id, const char*> cases[] = {{own(kRare, 3), "你的银币不够"},
                                                {own(kRare, 10, 1), "你所需要的物品不足"},
                                                {own(11101, 60, 6), "该镖师进阶次数已达上限"}};
    // The three heroes share these means, so the toasts differ only through the hero's own kind,
    // level and rank.
    player().stacks[kRankPill] = 100;
    player().money = 19999;
    logIn();
    for (const auto& [id, toast] : cases) {
        grow(scene::kHeroRankUp, id);
        expectRefusal("rankBtn", toast);
        tapThenSettle("backBtn");
    }

    // At this step the guide waits for a rank-up that the silver does not allow. The refused tap
    // must end the guide, or the player would be held at a step that he cannot complete.
    tutorial::moveTo({2, 3});
    grow(scene::kHeroRankUp, cases[0].first);
    tapThenSettle("rankBtn");
    EXPECT_TRUE(tutorial::at(tutorial::kFinished));
    EXPECT_TRUE(tutorial::isDone("help2"));
}

TEST_F(Heroes, TheGuideLeadsThroughTheLeadersFirstRank) {
    // Ranking up gives the leader another tid, 19001 becoming 19002. The player's own record has
    // to follow, which the last check reads.
    player().leader().tid = 19001;
    player().leader().rank = 0;
    player().stacks = {{kRankPill, 50}, {31002, 30}};
    logIn();
    tutorial::moveTo({2, 2});
    open(scene::kHero);
    tapBeside("资质  8", "jinjie");
    settle();
    for (const char* control : {"rankBtn", "hp_2", "backBtn"}) tapThenSettle(control);
    EXPECT_TRUE(tutorial::at({2, 6}));
    EXPECT_TRUE(tutorial::isDone("help2"));
    EXPECT_EQ(global().playerInfo.playerTid, 19002);
}

TEST_F(Heroes, TheGuideLeadsThroughFeeding) {
    own(kDummy);
    logIn();
    tutorial::moveTo({4, 13});
    // The popup is opened over the home screen and not from the lineup, yet the way back from the
    // level-up screen must lead to the lineup.
    showHeroInfo(runningScene(), 0, player().team.members[2], HeroInfoMode::Member);
    settle();
    for (const char* control : {"升 级", "autoAdd_1", "strengthBtn_1"}) tapThenSettle(control);
    EXPECT_TRUE(tutorial::at({4, 17}));
    tapThenSettle("backBtn");
    EXPECT_EQ(scene(), scene::kLineup);
}

// 宋验娘 at level 46 in the second position, wearing 踏雪裘 at level 10 (outer defence 49 + 6 a level) with 20 outer
// defence enchanted onto it, which lights her bond 雪夜轻裘 (defence × 1.25). Her talents give attack +50 and × 1.04,
// and inner defence +30. Her base is 666, 151, 40, 59; her growth a level 66.6, 15.1, 4, 5.9; a rank 266, 61, 16, 23.
TEST_F(Heroes, EachScreenShowsTheFiguresOfItsOwnCalculator) {
    const Id hero = own(13104, 46);
    sandbox::OwnedEquipment& fur = sandbox::addEquipment(player(), 44401);
    fur.level = 10;
    fur.enchants = {{1300, 20}};
    const int position = 1;
    player().team.members[position] = hero;
    // Whatever else was worn in this position goes, so that the fur alone adds to the figures
    // worked out above.
    std::erase_if(player().worn, [](const sandbox::WornItem& worn) { return worn.position == position; });
    player().worn.push_back({fur.id, 14, position});
    player().stacks[kRankPill] = 50;
    player().money = 10000;
    logIn();

    using Figures = std::array<std::string, 4>;
    // Every stat grows with level - 1, and the enchant counts: 666 + 66.6 × 45 = 3663, 151 + 15.1 × 45 = 830.5,
    // (40 + 4 × 45 + 109 + 20) × 1.25 = 436.25, (59 + 5.9 × 45) × 1.25 = 405.625.
    const Figures lineup{"3663", "830", "436", "405"};
    // One rank's growth on those, without the bond's rate: 436 + 16, 405 + 23.
    const Figures promised{"3929", "891", "452", "428"};
    // Figures are cut to whole numbers and not rounded: 830.5 shows as 830, and with a rank's 61
    // the 891.5 shows as 891. The rows form one walk and depend on their order: an empty screen
    // means staying where the row before ended, an empty control means no tap.
    const struct {
        std::string_view screen, control, suffix;
        Figures expected;
    } cases[] = {
        {scene::kLineup, "page2", "Text", lineup},
        {"", "camp/card", "", lineup},  // the detail popup
        // Attack and defences grow with the level itself, talents count, the enchant does not: (151 + 15.1 × 46 + 50)
        // × 1.04 = 931.424, (40 + 4 × 46 + 109) × 1.25 = 416.25, (59 + 5.9 × 46 + 30) × 1.25 = 450.5.
        {scene::kHeroLevelUp, "", "Text", {"3663", "931", "416", "450"}},
        {"", "deadStrength", "TextAdd", {"+66", "+15", "+4", "+5"}},  // one level's growth, whole
        {scene::kHeroRankUp, "", "Text_1", lineup},
        {"", "", "Text_2", promised},
        {"", "rankBtn", "_2", promised},  // the success panel
        // The ranked hero's own: (349 + 16) × 1.25 = 456.25, (324.5 + 23) × 1.25 = 434.375.
        {"", "hp_2", "Text_1", {"3929", "891", "456", "434"}},
    };
    for (const auto& each : cases) {
        if (!each.screen.empty()) grow(each.screen, hero);
        if (!each.control.empty()) tapThenSettle(each.control);
        // The names of the four labels are put together from stat and suffix: `hp` with `Text_1`
        // gives `hpText_1`.
        Figures shown;
        for (std::size_t i = 0; i < shown.size(); ++i)
            shown[i] = textOf(fmt::format("{}{}", std::array{"hp", "atk", "pdef", "mdef"}[i], each.suffix));
        EXPECT_EQ(shown, each.expected) << each.screen << " " << each.control << " " << each.suffix;
    }
}

TEST_F(Heroes, TheAtlasOpensAHeroOnATapButNotOnADrag) {
    logIn();
    // Even with a scene to return to set here, the atlas must go back to the settings.
    global().backScene = "HeroScene";
    open(scene::kAtlas);
    tapThenSettle("biaoju");
    const Vec2 head = find("程远辔").touchPoint + Vec2{0, 30};
    // Starts on the portrait, 30 points above the name, and moves by 15. That is enough to count
    // as a drag, while the tap on the same spot further down opens the hero.
    drag(head, head - Vec2{0, 15});
    settle();
    EXPECT_FALSE(shows("roleName"));
    tapThenSettle(head);
    EXPECT_EQ(textOf("roleName"), "程远辔");
    tapThenSettle("roleName");
    tapThenSettle("backBtn");
    EXPECT_EQ(scene(), scene::kSettings);
}

Json ladder(int level, int score) {
    return Json::object({{"level", level}, {"score", score}});
}

TEST_F(Heroes, MeridiansOpenOneByOneUntilTheSilverIsNoMoreThanTheNeed) {
    player().money = 6000;
    player().slots.erase("meridians");  // from the foot of the ladder
    player().lineupEffects.clear();
    logIn();
    // The screen opens on a reply without a ladder. The first tap on the button must then ask for
    // it again instead of opening a step.
    transport().answerEnvelope(endpoint::getTianmingData, Json::object());
    open(scene::kMeridian);
    tapThenSettle("addtianming");  // asks again
    EXPECT_EQ(textOf("xuyaotongqian"), "需要星数:3 需要银币3000");
    EXPECT_EQ(textOf("addShuxing"), "生命＋150");
    EXPECT_TRUE(shows("还需要打通20个经脉,即可晋升为紫卡"));

    // A reply that leaves the level at 0 has opened nothing, so the button must still be there.
    // The next tap gets the sandbox's real answer, and then the button is hidden while the opening
    // plays.
    transport().answerData(endpoint::updateTianmingData, ladder(0, 9));
    tap("addtianming");
    wait(0.1);
    EXPECT_TRUE(shows("addtianming"));

    const std::int64_t power = player().forcePoint;
    tap("addtianming");
    wait(0.1);
    EXPECT_FALSE(shows("addtianming"));
    settle();
    EXPECT_EQ(textOf("hp"), "+150");
    // The 150 life promised before now stands among the gains, and the line shows what the next
    // step would give.
    EXPECT_EQ(textOf("addShuxing"), " 攻击＋15");
    EXPECT_GT(player().forcePoint, power);
    // The first step took 3000 of the 6000 silver, and what is left does not open the second.
    expectRefusal("addtianming", "银币不够！");
}

TEST_F(Heroes, AMeridianNeedsStarsAndTheRankOfTheStepToOpen) {
    logIn();
    // The first state lacks stars. The others have 999, so that only the leader's rank, or the end
    // of the ladder at 154, can stand in the way.
    const std::pair<Json, const char*> cases[] = {
        {ladder(1, 5), "星数不够！"}, {ladder(103, 999), "主角进阶需要:4"}, {ladder(154, 999), "天命已经到顶级了"}};
    for (const auto& [state, toast] : cases) {
        // Set before the screen opens, because opening it is what asks for the ladder.
        transport().answerData(endpoint::getTianmingData, state);
        open(scene::kMeridian);
        expectRefusal("addtianming", toast);
        tapThenSettle("fanhui");
    }
}

class HeroesAtHeight : public AtHeight<Heroes> {
protected:
    // Offers that many cards to feed, and checks that the picker keeps its title, counters and buttons in the window.
    const TableView& openFeedPicker(int cards) {
        // Must be called once, before any login. The rows it returns belong to the open picker and
        // are valid only as long as that stands.
        const Id eater = own(kRare);
        for (int i = 0; i < cards; ++i) own(kThug);
        logIn();
        grow(scene::kHeroLevelUp, eater);
        tapThenSettle("itemBtn1");
        const Rect title = find("title").box, sure = find("sureBtn").box;
        // The parameter is in pixels at two to a point, so 854 means a window 427 points high.
        // Heights count upwards from the bottom edge.
        EXPECT_TRUE(title.top() <= GetParam() / 2.f && sure.y >= 0);
        EXPECT_LT(title.y - find("cardParent").box.top(), 50) << "the counters stand between the title and the rows";
        // The cast is to a reference, so a node of another kind throws and ends the test instead
        // of yielding a null pointer.
        return dynamic_cast<const TableView&>(*find("cardParent").node);
    }
};

// The dossier under a hero's figures scrolls at every height: at rest a band over its foot, which says that more
// follows, keeps to a whole line, and it goes once the story's end is in view.
TEST_P(HeroesAtHeight, TheDetailShowsWholeLinesAndThatItScrolls) {
    logIn();
    showHeroInfo(runningScene(), 0, player().team.members[1], HeroInfoMode::Member);
    settle();
    // The band over the list's foot, which says that it goes on, hides what lies under it.
    ASSERT_TRUE(shows("moreBelow"));
    SeenNode list = find("listParent");
    const float bandTop = find("moreBand").box.top();
    // Cuts off the part under the band and keeps the top. With a list from 100 to 400 and a band
    // up to 140, the height becomes 300 - 40 = 260 and the foot 140. The height has to come first,
    // as it needs the old foot.
    list.box.height -= bandTop - list.box.y;
    list.box.y = bandTop;
    EXPECT_THAT(cutInBox(list), IsEmpty());
    // Much further than the list is long, so that it ends at its foot at every height. The wait
    // lets it come to rest.
    drag(list.box.centre(), list.box.centre() + Vec2{0, 1000});
    wait(2);
    EXPECT_FALSE(shows("moreBelow")) << "at the end";
}

// The feed picker is as high as its rows, within the window: a few leave no empty band under the last.
TEST_P(HeroesAtHeight, AFewFeedRowsLowerThePicker) {
    const TableView& rows = openFeedPicker(3);
    // Equal heights mean that the picker neither leaves room under its third row nor cuts it off.
    EXPECT_FLOAT_EQ(find("cardParent").box.height, rows.contentLength()) << "room under the last row";
    EXPECT_EQ(findAll("objectName").size(), 3u);
}

TEST_P(HeroesAtHeight, ManyFeedRowsScrollInAPickerThatFillsTheWindow) {
    const TableView& rows = openFeedPicker(20);
    EXPECT_GT(rows.contentLength(), find("cardParent").box.height);
    // Title, counters and buttons may take at most 150 points from the rows: in a window of 427
    // points, more than 277 are left to them.
    EXPECT_GT(find("cardParent").box.height, GetParam() / 2.f - 150);
}

INSTANTIATE_TEST_SUITE_P(Heights, HeroesAtHeight, testing::Values(854, 960, 1136, 1386));

class RankGainedAtHeight : public AtHeight<> {};

// The card that announces a new rank stands between the bars: its title under the top bar, and nothing of it on the
// bottom bar's buttons and their words. Its sheet of figures hides the cards of the screen behind whole, so that no
// piece of one shows beside it.
TEST_P(RankGainedAtHeight, TheAnnouncementFitsBetweenTheBarsAndHidesTheCardsBehind) {
    constexpr float kTopBar = 64;
    logIn();
    // No stock is prepared here: the test relies on the veteran's own means being enough to rank
    // up his first buddy.
    global().rankRoleId = global().playerTeamInfo.getBuddyAt(0).getId();
    open(scene::kHeroRankUp);
    tapThenSettle("rankBtn");
    // One snapshot serves all the checks. The iterators found below point into it, so it must stay
    // unchanged until the end.
    const auto seen = nodes();
    const auto announcement =
        std::ranges::find(seen, "hero/ui_p904", [](const SeenNode& node) { return node.node->name(); });
    ASSERT_NE(announcement, seen.end());
    // Walks up the parents until it meets the announcement or runs out. The announcement itself
    // and mere layers are left out, so that their boxes are not held against the buttons.
    const auto inAnnouncement = [&announcement](const SeenNode& node) {
        const Node* up = node.node;
        while (up != nullptr && up != announcement->node) up = up->parent();
        return up != nullptr && node.node != announcement->node && node.node->kind() != "layer";
    };
    const auto title = std::ranges::find(seen, "hero/rank_gained", &SeenNode::picture);
    ASSERT_NE(title, seen.end());
    // At 854 pixels the window is 427 points high, so the title must end at 363 or lower.
    EXPECT_LE(title->box.top(), GetParam() / 2.f - kTopBar) << "over the top bar";
    EXPECT_GE(find("hp_2").box.height, 12) << "the figures stay readable";

    std::vector<SeenNode> barButtons, cardsBehind, sheets;
    for (const SeenNode& node : seen) {
        if (node.node->name().starts_with("main") && node.node->kind() == "button") barButtons.push_back(node);
        // These two pictures are the backgrounds of cards. Inside the announcement one is its
        // sheet, anywhere else it is a card of the screen behind.
        if (node.picture != "theme/row_dark" && node.picture != "theme/panel_lacquer") continue;
        (inAnnouncement(node) ? sheets : cardsBehind).push_back(node);
    }
    // The counts are asserted first, because the loops below would pass without checking anything
    // if a list were empty.
    ASSERT_EQ(barButtons.size(), 6u);
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_FALSE(cardsBehind.empty());
    for (const SeenNode& node : seen) {
        if (!inAnnouncement(node)) continue;
        for (const SeenNode& button : barButtons) {
            EXPECT_TRUE(node.box.intersection(button.box).empty())
                << node.node->name() << " \"" << node.text << node.picture << "\" stands on " << button.node->name();
        }
    }
    const Rect sheet = sheets.front().box;
    for (const SeenNode& card : cardsBehind) {
        const Rect box = card.box;
        // A card counts as soon as its heights overlap the sheet's, and must then lie within it on
        // all four sides. With a sheet from 100 to 300, a card from 250 to 350 fails, while one
        // from 300 to 360 only touches it and is passed over.
        const bool besideTheSheet = box.y < sheet.top() && box.top() > sheet.y;
        const bool hidden =
            box.x >= sheet.x && box.right() <= sheet.right() && box.y >= sheet.y && box.top() <= sheet.top();
        EXPECT_TRUE(!besideTheSheet || hidden)
            << card.picture << " at " << box.x << "," << box.y << " shows beside the sheet at " << sheet.x << ","
            << sheet.y << " " << sheet.width << "x" << sheet.height;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, RankGainedAtHeight, testing::Values(854, 960, 1136, 1386));

}  // namespace
}  // namespace vesk

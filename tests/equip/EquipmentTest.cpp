/*
 * Plays the equipment list, the details, strengthening and enchanting as a player would, against a
 * sandbox account. A test gives player() its goods before logging in, opens a screen, taps
 * controls by node name or shown text, and checks the screen, the client's state in global() and
 * the requests that transport() recorded. A prepared answer replaces the sandbox's own reply for
 * one request. While gains are being played the client lags behind the account, and several tests
 * measure when it catches up.
 */
#include "screens/equip/Equipment.h"

#include "GearScenario.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

// kWeapon can be enchanted and counts towards a suit, while kPlainWeapon is refused enchanting.
// kLit is the text colour of a suit tier in force.
constexpr Tid kWeapon = 45201, kPlainWeapon = 43201;
constexpr Color kLit{255, 218, 0};

class Equipment : public GearScenario {
protected:
    sandbox::Id own(Tid tid, int level = 0) {
        sandbox::OwnedEquipment& equipment = sandbox::addEquipment(player(), tid);
        equipment.level = level;
        return equipment.id;
    }

    void openList() {
        logIn();
        global().checkInfo.equippricesFlag = false;
        open(scene::kEquip);
        settle();
    }

    // The growth screens take their piece from selectedEquipId, so the id has to be set before the
    // scene opens.
    void openGrowth(std::string_view growthScene, sandbox::Id id) {
        logIn();
        global().selectedEquipId = id;
        open(growthScene);
    }

    // Prepares the next reply for path. gains is raw JSON, so a test can also pass null or an
    // empty array, and the doubled braces are fmt escapes. 777777 is a marker: the purse shows it
    // once the reply has been merged into the client's data.
    void answerGains(std::string_view path, std::string_view gains) {
        transport().answerData(
            path, Json::parse(fmt::format(R"({{"levels":{},"cardPlayer":{{"money":777777}}}})", gains)).value());
    }
};

TEST_F(Equipment, TheListPutsWornFirstCountsTheRestAndOffersWhatCanGrow) {
    own(kWeapon, 119);
    player().worn = {{own(kPlainWeapon, 120), 12, 0}};
    openList();
    // Two pieces are owned, but the worn one is not counted. It takes the first row, where
    // strengthening is off at 120 of 120 and enchanting is off for its kind; the piece in the
    // second row still has one level to go.
    EXPECT_THAT(textOf("bagCount"), testing::StartsWith("1/"));
    EXPECT_EQ(findAll("wearerName").size(), 1u);
    EXPECT_FALSE(fromTop("qianghua")[0].enabled);
    EXPECT_FALSE(fromTop("xilian")[0].enabled);
    EXPECT_TRUE(fromTop("qianghua")[1].enabled);

    tapRow("iconbtn", 0);
    settle();
    EXPECT_TRUE(shows("Lv.120/120"));
    EXPECT_FALSE(shows("替换"));
    expectRefusal("fumo", "该装备无法附魔");
    tapRow("xilian", 1);
    settle();
    EXPECT_EQ(scene(), scene::kEquipEnchant);
    EXPECT_THAT(textOf("levelText"), testing::StartsWith("Lv.119    品级: "));
}

TEST_F(Equipment, TheWayBackLeadsToTheSamePlaceAndIsNotInherited) {
    // Twenty pieces make the list long enough to need scrolling, so finding Lv.5 at the same
    // height again shows that the offset was restored.
    for (int level = 1; level <= 20; ++level) own(kWeapon, level);
    logIn();
    open(scene::kLineup);
    tapThenSettle("stage");  // the hero's details mark the lineup as the way back
    ASSERT_EQ(global().backScene, "CampScene");
    global().checkInfo.equippricesFlag = false;
    open(scene::kEquip);
    scrollTo("Lv.5");
    const float height = find("Lv.5").box.y;
    tapBeside("Lv.5", "qianghua");
    settle();
    EXPECT_EQ(textOf("equiplevel"), "Lv.5/120");
    tapThenSettle("backBtn");
    EXPECT_EQ(scene(), scene::kEquip);
    EXPECT_FLOAT_EQ(find("Lv.5").box.y, height);
    EXPECT_FALSE(global().mapViewOffset);
}

TEST_F(Equipment, EachGrowthScreenIsLeftByTheWordBack) {
    const sandbox::Id weapon = own(kWeapon, 3), book = sandbox::addTreasure(player(), 62010).id;
    logIn();
    global().selectedEquipId = weapon;
    global().selectedTreasuresId = book;
    for (const auto& [growth, back] : {std::pair{scene::kEquipStrengthen, scene::kEquip},
                                       {scene::kEquipEnchant, scene::kEquip},
                                       {scene::kTreasureStrengthen, scene::kBag},
                                       {scene::kTreasureRefine, scene::kBag}}) {
        open(growth);
        tapThenSettle("返回");
        EXPECT_EQ(scene(), back) << growth;
    }
}

TEST_F(Equipment, PiecesAreComposedAndEachTabBuysItsOwnPlaces) {
    player().stacks = {{54101, 5}};
    openList();
    EXPECT_TRUE(showsPicture("Text_Nothing_05"));
    tapThenSettle("zhuangbeisuipian");
    EXPECT_FALSE(showsPicture("Text_Nothing_05"));
    tapThenSettle("kuochong");
    EXPECT_TRUE(showsTextWith("购买5个装备碎片携带上限，需要花费"));
    tapThenSettle("确认");
    // The open tab picks the id: 3 buys places for pieces, and 2, further down, places for
    // equipment.
    EXPECT_EQ(sent(endpoint::updateBag), "id=3&key=9002");
    tapThenSettle("chushou");
    tapThenSettle("fanhui");
    EXPECT_TRUE(shows("(5/5)"));

    // This empty reply serves the first tap, which must then announce nothing. The second tap gets
    // the sandbox's reply and uses up all five pieces, so the count drops to 0 and the tab later
    // refuses to open.
    transport().answerEnvelope(endpoint::deleteEquipmentPieces, Json::object());
    tapThenSettle("合 成");
    EXPECT_FALSE(showsTextWith("恭喜获得"));
    tapThenSettle("合 成");
    EXPECT_EQ(sent(endpoint::deleteEquipmentPieces), "id=54101&key=9001");
    EXPECT_TRUE(shows("恭喜获得 " + Equip(global(), 44101).getName()));
    EXPECT_THAT(textOf("bagCount"), testing::StartsWith("0/"));

    tapThenSettle("zhuangbei");
    EXPECT_TRUE(shows(Equip(global(), 44101).getName()));
    tapThenSettle("kuochong");
    tapThenSettle("确认");
    EXPECT_EQ(sent(endpoint::updateBag), "id=2&key=9002");
    expectRefusal("zhuangbeisuipian", "暂时没有装备碎片");
}

TEST_F(Equipment, TheDetailsLightTheSuitTiersThatAreWorn) {
    const sandbox::Id weapon = own(kWeapon);
    // Three pieces of the suit are worn, so the tier for three is lit and the tier for four is
    // not.
    player().worn = {{own(45101), 11, 0}, {weapon, 12, 0}, {own(45301), 13, 0}};
    logIn();
    std::optional<WornOption> chosen;
    showEquipInfo(runningScene(), kWeapon, weapon, [&chosen](WornOption option) { chosen = option; });
    settle();
    EXPECT_EQ(colorOf("tzName3"), kLit);
    EXPECT_NE(colorOf("tzName4"), kLit);
    drag(find("tzName1").touchPoint, find("tzName1").touchPoint + Vec2{0, 140});
    settle();
    EXPECT_EQ(colorOf("tz31"), kLit);
    EXPECT_NE(colorOf("tz41"), kLit);
    tapThenSettle("卸下");
    EXPECT_EQ(chosen, WornOption::TakeOff);

    // Without an id the piece is shown as one not owned: Lv.0 and no button to strengthen it.
    showEquipInfo(runningScene(), kPlainWeapon);
    settle();
    EXPECT_TRUE(shows("Lv.0/120"));
    EXPECT_FALSE(shows("qianghua"));
    tapThenSettle("jianjie");
    EXPECT_FALSE(shows("jianjie"));
}

TEST_F(Equipment, AnItemIsDescribedAndAGiftPackUnpacked) {
    player().stacks = {{90001, 7}};
    logIn();
    int closings = 0;
    // Opens one description; closings counts the callbacks. The three windows left through desc
    // report back and the gift pack confirmed at the end does not, so four windows make 3.
    const auto look = [&](Tid tid, InstanceId id) {
        showItemInfo(runningScene(), tid, id, [&closings] { ++closings; });
        settle();
    };
    look(90001, 90001);
    EXPECT_EQ(textOf("countText"), "数量:7");
    tapThenSettle("desc");
    look(54101, kNoId);
    EXPECT_TRUE(shows(Equip(global(), 44101).getName()));
    EXPECT_FALSE(shows("countText"));
    tapThenSettle("desc");
    look(71011, kNoId);
    EXPECT_TRUE(showsPicture("61010_head"));
    tapThenSettle("desc");
    look(91001, kNoId);
    EXPECT_TRUE(shows("新手行囊"));
    tapThenSettle("确认");
    EXPECT_EQ(closings, 3);
}

TEST_F(Equipment, StrengtheningPlaysEachGainAndMergesOnceAfterTheLast) {
    const sandbox::Id id = own(kWeapon);
    openGrowth(scene::kEquipStrengthen, id);
    // From Lv.0 the gains lead to 2, 3 and 8. The purse falls by 260, then 805, then 1515 in all,
    // and the reply's own money waits until the last gain has played.
    answerGains(endpoint::updateLevel2, "[2,1,5]");
    // Each gain costs the price of the level that it starts from: 260 at Lv.0, 545 at Lv.2, 710 at Lv.3.
    const std::int64_t silver = global().playerInfo.money;
    EXPECT_EQ(textOf("equipmoney"), "260");
    tap("zidongqianghua");
    EXPECT_EQ(sent(endpoint::updateLevel2), fmt::format("id={}&key=13001", id));
    const std::tuple<const char*, std::int64_t, const char*> gains[] = {
        {"Lv.2/120", 260, "545"}, {"Lv.3/120", 260 + 545, "710"}, {"Lv.8/120", 260 + 545 + 710, "1715"}};
    for (const auto& [level, spent, price] : gains) {
        waitFor(level, 1);
        EXPECT_EQ(global().playerInfo.money, silver - spent) << level;
        EXPECT_EQ(textOf("equipmoney"), price) << level;
        EXPECT_FALSE(find("qianghua").enabled);
    }
    wait(1);
    EXPECT_EQ(global().playerInfo.money, 777777);
    EXPECT_TRUE(find("qianghua").enabled);

    // A purse set by hand exposes a second merge, as leaving the screen would then bring 777777
    // back.
    global().playerInfo.money = 5;
    tapThenSettle("backBtn");
    EXPECT_EQ(global().playerInfo.money, 5);
}

TEST_F(Equipment, ANewReplyDuringAChainReplacesTheEarlierOne) {
    openGrowth(scene::kEquipStrengthen, own(kWeapon));
    const std::int64_t gold = global().playerInfo.gold;
    // Answers are used in order: the first tap gets [5] with 4 gold, the second gets [1]. Gold
    // comes in the earlier reply alone, so an unchanged amount shows that this reply was dropped,
    // although its level counts: 5 + 1 = 6.
    transport().answerData(endpoint::updateLevel1,
                           Json::parse(R"({"levels":[5],"cardPlayer":{"money":500000,"gold":4}})").value());
    answerGains(endpoint::updateLevel1, "[1]");
    tap("qianghua");
    wait(0.2);
    EXPECT_EQ(textOf("equiplevel"), "Lv.5/120");
    tap("qianghua");
    wait(3);
    EXPECT_EQ(textOf("equiplevel"), "Lv.6/120") << "the new chain starts from its own first step";
    EXPECT_EQ(global().playerInfo.money, 777777);
    EXPECT_EQ(global().playerInfo.gold, gold) << "the earlier reply is never merged";
}

TEST_F(Equipment, UnplayableGainsAndLeavingEarlyStillMerge) {
    openGrowth(scene::kEquipStrengthen, own(kWeapon));
    // None of these can be played as gains, so the reply is merged without a chain and the button
    // comes back. The purse is reset each round, or the marker left by the round before would pass
    // the check.
    for (const char* gains : {"[]", "[9]", "null"}) {
        global().playerInfo.money = 100000;
        answerGains(endpoint::updateLevel2, gains);
        tapThenSettle("zidongqianghua");
        EXPECT_EQ(global().playerInfo.money, 777777) << gains;
        EXPECT_TRUE(find("zidongqianghua").enabled) << gains;
    }
    // No answer is prepared here, so the sandbox raises the level itself. Its record holds the
    // final level at once; the client's stays lower until leaving the screen merges the reply.
    tap("zidongqianghua");
    wait(0.6);  // and leaves while the gains still play
    const int finalLevel = player().equipment.front().level;
    EXPECT_LT(global().equipManager().setEquipSort().front().getLevel(), finalLevel);
    tapThenSettle("mainbeibaobg");
    EXPECT_EQ(global().equipManager().setEquipSort().front().getLevel(), finalLevel);
}

TEST_F(Equipment, StrengtheningStopsAtTheCapsAndThePurse) {
    const sandbox::Id id = own(kWeapon, 168);
    openGrowth(scene::kEquipStrengthen, id);
    // Lv.168 is refused at player level 84 and accepted at 90, so this cap follows the player. The
    // last refusal, at Lv.169, is worded differently because there the piece has reached its own
    // maximum.
    global().playerInfo.setLevel(84);
    expectRefusal("qianghua", "装备已强化到当前最大等级");
    global().playerInfo.setLevel(90);
    // One coin under the price is refused; the exact price, one coin more, is enough.
    global().playerInfo.money = std::stoll(textOf("equipmoney")) - 1;
    expectRefusal("zidongqianghua", "银币不够");
    ++global().playerInfo.money;
    answerGains(endpoint::updateLevel1, "[1]");
    tapThenSettle("qianghua");
    EXPECT_EQ(sent(endpoint::updateLevel1), fmt::format("id={}&key=13001", id));
    expectRefusal("qianghua", "装备已经到最大等级");
}

TEST_F(Equipment, TheGuideLeadsFromTheDetailsThroughStrengtheningAndBack) {
    const sandbox::Id id = own(kWeapon);
    logIn();
    tutorial::moveTo({7, 4});
    global().backScene = "CampScene";
    showEquipInfo(runningScene(), kWeapon, id);
    wait(0.5);
    tapThenSettle("qianghua");
    EXPECT_TRUE(tutorial::at({7, 6}));
    // At this step of the guide the single strengthening sends nothing. The automatic one moves
    // the guide on from {7, 6} to {7, 7}, without waiting for the gains to finish.
    tapThenSettle("qianghua");
    EXPECT_TRUE(transport().requests(endpoint::updateLevel1).empty());
    tap("zidongqianghua");
    wait(0.6);  // and leaves while the gains still play
    EXPECT_TRUE(tutorial::at({7, 7}));
    tapThenSettle("backBtn");
    EXPECT_EQ(scene(), scene::kLineup);
    EXPECT_EQ(global().playerEquipInfo.getEquipById(id)->getLevel(), player().equip(id).level);
}

TEST_F(Equipment, EnchantingChecksTheCostAndKeepsOnlyWhatIsReplaced) {
    // The amounts fall short one at a time: 19 stones are too few for xilian2 with putong, and
    // 14999 silver too little for xilian1 with yinbi, yet xilian2 with jinbi goes through. It
    // leaves 19 - 10 = 9 stones, too few to repeat it, and too little gold for even a single try.
    player().stacks = {{ItemTid::kEnchantStone, 19}};
    player().money = 14999;
    player().gold = 50;
    const sandbox::Id id = own(kWeapon);
    openGrowth(scene::kEquipEnchant, id);
    expectRefusal("xilian", "请先选择附魔的类型");
    tapThenSettle("putong");
    expectRefusal("xilian2", "附魔石不足");
    tapThenSettle("yinbi");
    expectRefusal("xilian1", "银币不足");
    tapThenSettle("jinbi");
    tapThenSettle("xilian2");
    EXPECT_EQ(sent(endpoint::updateEnhancement10), fmt::format("id={}&type=3&key=12001", id));
    EXPECT_EQ(textOf("xilianshi"), "9");
    expectRefusal("jixuxilian", "附魔石不足");

    // The rolled value is just an offer, shown in max1, until tihuan confirms it and it moves into
    // add1. The second offer below is dropped with quxiao, so add1 must not change.
    const std::int64_t offered = player().equip(id).pendingEnchants.at(PropertyId::kAtk);
    EXPECT_EQ(textOf("max1"), fmt::format("+{}", offered));
    tapThenSettle("tihuan");
    EXPECT_EQ(sent(endpoint::updateEnhancementConfirm), fmt::format("id={}&key=12001", id));
    const std::string kept = textOf("add1");
    EXPECT_THAT(kept, testing::StartsWith(fmt::format("({}", offered)));
    expectRefusal("xilian", "金币不足");

    tapThenSettle("putong");
    tapThenSettle("xilian");
    tapThenSettle("yinbi");
    tapThenSettle("jixuxilian");
    EXPECT_EQ(sent(endpoint::updateEnhancement), fmt::format("id={}&type=2&key=12001", id));
    tapThenSettle("quxiao");
    EXPECT_EQ(textOf("add1"), kept);
    EXPECT_TRUE(shows("附魔一次"));
}

TEST_F(Equipment, AStatAtItsCapCanOnlyFall) {
    const sandbox::Id id = own(44201);
    player().equip(id).enchants = {{PropertyId::kAtk, 30}, {PropertyId::kLastAtk, 0}};
    openGrowth(scene::kEquipEnchant, id);
    EXPECT_EQ(textOf("add1"), "(30)");
    EXPECT_EQ(textOf("max1"), "MAX");
    EXPECT_TRUE(shows("(0 最大 24 )"));
    tapThenSettle("putong");
    // At the cap an offer of +7 has no room left and shows as +0, while -7 is shown in full.
    for (const auto& [control, change, shown] : {std::tuple{"xilian", 7, "+0"}, {"jixuxilian", -7, "-7"}}) {
        const std::string data = fmt::format(
            R"({{"tempEquipmentEnhancements":[{{"equipmentId":{},"index":1200,"value":{}}}]}})", id, change);
        transport().answerData(endpoint::updateEnhancement, Json::parse(data).value());
        tapThenSettle(control);
        EXPECT_EQ(textOf("max1"), shown);
    }
}

// Repeats the layout test below at several screen heights. GetParam() is twice the height in scene
// points, so 854 stands for 427.
class EquipmentAtHeight : public AtHeight<Equipment> {};

// On the shortest screen too, the piece being enchanted stays large and the hall's round window is centred on it,
// clear of the panel down to its middle.
TEST_P(EquipmentAtHeight, TheEnchantedPieceStaysLargeInTheHallsRoundWindow) {
    constexpr float kDiscOverMiddle = 60.3f, kDiscRadius = 111;
    openGrowth(scene::kEquipEnchant, own(kWeapon));
    const Rect exhibit = find("exhibit").box, panelTop = find("levelText").box;
    const auto seen = nodes();
    const auto hall = std::ranges::find(seen, "scene/hall", &SeenNode::picture);
    ASSERT_NE(hall, seen.end());
    // The round window is part of the hall picture, 60.3 points above its middle, so its place
    // follows from where the hall is drawn. Its top is 60.3 + 111 = 171.3 above that middle.
    const float disc = hall->box.centre().y + kDiscOverMiddle;
    EXPECT_GE(exhibit.height, 110) << "drawn as a thumbnail";
    EXPECT_NEAR(disc, exhibit.centre().y, 2);
    EXPECT_GT(exhibit.y, panelTop.top()) << "the panel covers the piece";
    EXPECT_LT(disc + kDiscRadius, GetParam() / 2.f) << "the window's top stays on the screen";
}

INSTANTIATE_TEST_SUITE_P(Heights, EquipmentAtHeight, testing::Values(854, 960, 1136, 1386));

}  // namespace
}  // namespace vesk

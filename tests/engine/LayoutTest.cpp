#include "EngineFixture.h"
#include "base/Error.h"
#include "base/Files.h"
#include "engine/Assets.h"

namespace vesk {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ResultOf;
using testing::ThrowsMessage;
using Layouts = EngineFixture;
using Labels = EngineFixture;

constexpr const char* kAnimated = R"(
    <layout>
      <node name="card" at="10,0"/>
      <timeline name="hit"><track node="card" dx="0:0 0.25:40 0.5:0"/></timeline>
      <timeline name="empty"/>
      <timeline name="idle" loop="true"><track node="card" dy="0:0 1:60"/></timeline>
    </layout>)";

TEST_F(Layouts, ResolveSharesStylesIncludesAndInheritedPriorities) {
    engine.layouts().define("theme", R"(<theme><color name="gold" value="#e3c27a"/><style name="label" font="9"/>
                                        <style name="big" font="20" color="gold"/></theme>)");
    engine.layouts().define("frame",
                            R"(<layout params="title=无题"><label name="title" style="big" text="$title"/></layout>)");
    const Layout& layout = addLayout(R"(
        <layout size="100%,100%" priority="-256">
          <include layout="frame" title="提示" size="200,100%-80"><button name="ok" at="50%+5,100%"/></include>
        </layout>)");
    EXPECT_EQ(layout.label("title").text(), "提示");
    EXPECT_EQ(layout.label("title").size().width, 40);
    EXPECT_EQ(layout.label("title").color(), (Color{0xe3, 0xc2, 0x7a}));
    EXPECT_EQ(layout.button("ok").position(), (Vec2{105, 400}));
    EXPECT_EQ(layout.button("ok").touchPriority(), -256);
}

TEST_F(Layouts, EveryFaultNamesTheFileAndTheThing) {
    const std::pair<const char*, const char*> faults[] = {
        {"<layout>\n<node></layout>", "line 2"},
        {R"(<layout><node colour="#ffffff"/></layout>)", "colour"},
        {R"(<layout><node style="grand"/></layout>)", "grand"},
        {R"(<layout><include layout="sample"/></layout>)", "includes itself"},
        {R"(<layout><timeline name="a"><track node="ghost" x="0:1"/></timeline></layout>)", "ghost"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { addLayout(fault.first); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("sample"), HasSubstr(fault.second))));
    }
    // A missing picture is an install's fault: reported, and the layout is built around a blank.
    const Layout& blank = addLayout(R"(<layout><sprite name="art" picture="nowhere"/><node name="after"/></layout>)");
    EXPECT_EQ(blank.sprite("art").pictureName(), "");
    EXPECT_NE(blank.find("after"), nullptr);
    EXPECT_THAT(std::exchange(errors, {}),
                testing::ElementsAre(R"(layout "sample": <sprite name="art">: there is no picture "nowhere")"));

    Layout& layout = addLayout(kAnimated);
    EXPECT_THAT([&] { layout.node("absent"); }, ThrowsMessage<Error>(HasSubstr("absent")));
    EXPECT_THAT([&] { layout.play("absent"); }, ThrowsMessage<Error>(HasSubstr("absent")));
    EXPECT_EQ(layout.find("absent"), nullptr);
}

// A slow turn changes the picture only when it has gone a whole grain further, and still reaches its end.
TEST_F(Layouts, AGrainedTrackMovesInWholeGrains) {
    Layout& layout = addLayout(R"(
        <layout>
          <node name="rays"/>
          <timeline name="turn"><track node="rays" rotation="0:0 1:10" opacity="0:0 1:100" grain="2"/></timeline>
        </layout>)");
    layout.play("turn");
    std::vector<float> turns, opacities;
    for (int frame = 0; frame < 70; ++frame) {
        frames(1);
        const Node& rays = layout.node("rays");
        if (turns.empty() || turns.back() != rays.rotation()) turns.push_back(rays.rotation());
        if (opacities.empty() || opacities.back() != rays.opacity()) opacities.push_back(rays.opacity());
    }
    EXPECT_THAT(turns, ElementsAre(0, 2, 4, 6, 8, 10));
    // Each track of the element moves in the same grains.
    EXPECT_THAT(opacities, Each(ResultOf([](float opacity) { return std::fmod(opacity, 2.f); }, 0)));
    EXPECT_GE(opacities.size(), 50u);
    EXPECT_EQ(opacities.back(), 100);
}

TEST_F(Layouts, ATimelineReportsLaterByNameUnlessItLoopsOrIsReplaced) {
    Layout& layout = addLayout(kAnimated);
    Layout& twin = scene().add<Layout>("sample.xml");
    layout.onTimelineEnd([this](const std::string& name) { events.push_back(name); });

    layout.play("hit", note("replaced"));
    frames(15);
    EXPECT_NEAR(layout.node("card").position().x, 50, 0.01);
    EXPECT_EQ(twin.node("card").position().x, 10);
    layout.play("empty", note("done"));
    EXPECT_EQ(layout.node("card").position().x, 10);
    EXPECT_THAT(events, IsEmpty());
    frames(60);
    EXPECT_THAT(takeEvents(), ElementsAre("done", "empty"));

    layout.play("idle");
    frames(90);
    EXPECT_NEAR(layout.node("card").position().y, 30, 0.01);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Layouts, PicturesStayInsideTheAssetFolderAndOutliveTheCache) {
    using namespace std::string_literals;
    const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x64\0\0\0\x32"s;
    writeFileAtomically(engine.assets().folder() + "/art/coin.png", png);
    writeFileAtomically(engine.assets().folder() + "/secret.png", png);
    EXPECT_FALSE(engine.assets().hasPicture("../secret"));

    EXPECT_EQ(scene().add<Sprite>("coin.png").size(), (Size{100 * kArtScale, 50 * kArtScale}));
    engine.assets().emptyPictureCache();
    engine.draw();
    EXPECT_EQ(renderer.vertices.size(), 4);
}

TEST_F(Labels, WrapWithoutStartingALineWithClosingPunctuation) {
    EXPECT_THAT(wrapText("山高水长，启程。", 10, 40), ElementsAre("山高水", "长，启", "程。"));
    EXPECT_THAT(wrapText("  甲\n\n乙 ", 10, 40), ElementsAre("  甲", "", "乙 "));
    EXPECT_THAT(wrapText("得银12345两", 10, 40), ElementsAre("得银", "12345两"));
    EXPECT_THAT(wrapText("血量+22%", 10, 35), ElementsAre("血量", "+22%"));  // the sign stays with its figure
    EXPECT_THAT(wrapText("山水", 10, 3), ElementsAre("山", "水"));
}

// A lone character with its punctuation takes one or two more from the line above, if that keeps two of its own.
TEST_F(Labels, WrapLeavesNoLoneCharacterOnTheLastLine) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"镖局今日有新的委托等你来领。", {"镖局今日", "有新的委", "托等你", "来领。"}},
        {"来者是谁!", {"来者", "是谁!"}},
        {"甲乙丙，丁。", {"甲乙", "丙，丁。"}},              // no line begins with the comma
        {"山高水长，启程。", {"山高水", "长，启", "程。"}},  // the line above would keep one
        {"山高水长启程", {"山高水长", "启程"}},
        {"甲乙丙丁戊\n己庚辛壬癸", {"甲乙丙", "丁戊", "己庚辛", "壬癸"}},  // each paragraph on its own
    };
    for (const Case& wanted : cases) EXPECT_EQ(wrapText(wanted.text, 10, 40), wanted.lines) << wanted.text;
}

// Lines break between words: before a clause that would start with a character or two, around a word the theme keeps
// whole (a trailing one with the character before it), a short quoted name, a particle and a numeral; a word longer
// than the line still breaks.
TEST_F(Labels, WrapKeepsWordsWhole) {
    engine.layouts().define("theme", R"(<theme><words whole="镖旗 天赋 师父 司空断途"
                                                             trailing="过来"/></theme>)");
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"那便速战速决。诸位，亮镖旗！", 110, {"那便速战速决。诸位，", "亮镖旗！"}},
        {"有了帮手，心里就踏实了。回“副本”接着赶路。", 150, {"有了帮手，心里就踏实了。", "回“副本”接着赶路。"}},
        {"连胜两场，功夫该更进一层了。点开“镖师”。", 150, {"连胜两场，功夫该更进一层了。", "点开“镖师”。"}},
        {"进阶之后属性大涨，还能领悟天赋。我们回去吧。", 150, {"进阶之后属性大涨，还能领悟", "天赋。我们回去吧。"}},
        {"五级了！镖局给你备了一份“等级礼包”。", 150, {"五级了！镖局给你备了一份", "“等级礼包”。"}},
        {"点“升级”，让闲着的镖师把功力传过来。", 160, {"点“升级”，让闲着的镖师把功力", "传过来。"}},
        {"等我回来，一定把六位师父也带回来。", 110, {"等我回来，一定把六位", "师父也带回来。"}},
        {"点“领取”。每一章都有宝箱，别落下。", 150, {"点“领取”。每一章都有宝箱，", "别落下。"}},
        {"快跟上他们走", 40, {"快跟上", "他们走"}},
        {"没放过一条船。", 50, {"没放过", "一条船。"}},  // the lone character's companion keeps its word too
        {"司空断途", 30, {"司空断", "途"}},
    };
    for (const Case& wanted : cases) EXPECT_EQ(wrapText(wanted.text, 10, wanted.width), wanted.lines) << wanted.text;
}

// Texts of the game, with the shipped list of words, at a width where each once broke inside a word, parted a figure
// from what it counts or left the tail of its clause alone on the last line.
TEST_F(Labels, WrapKeepsTheWordsOfTheGamesTexts) {
    const std::optional<std::string> theme = readFile(VESK_THEME);
    ASSERT_TRUE(theme);
    engine.layouts().define("theme", *theme);
    const std::string blanks(20, ' ');  // where a rich text's run goes on after the name before it
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
        float indent = 0;  // of a rich text's run that goes on a line begun by the runs before it
    };
    const Case cases[] = {
        {"2.只有未进阶的4星、5星镖师可以典当，典当后返还所有升级消耗的银币并且获得积分。",
         220,
         {"2.只有未进阶的4星、5星镖师可以典当，典当后", "返还所有升级消耗的银币并且获得积分。"}},
        {"每天12点至14点、18点至20点可到活动中喝雷泉，恢复体力。",
         200,
         {"每天12点至14点、18点至20点可到活动中喝", "雷泉，恢复体力。"}},
        {"这里是运行在本机的试玩服务器，进度只保存在这台电脑上。",
         220,
         {"这里是运行在本机的试玩服务器，进度只保存在", "这台电脑上。"}},
        {blanks + "久仰大名，交个朋友吧。", 180, {blanks + "久仰大名，", "交个朋友吧。"}},
        {"有缘的镖师一同上阵能点亮羁绊，小伙伴也算数。", 130, {"有缘的镖师一同上阵能点亮", "羁绊，小伙伴也算数。"}},
        {"把耐打的镖师放在前排，后排才能安心出招。", 140, {"把耐打的镖师放在前排，", "后排才能安心出招。"}},
        {"脾气好，脚力稳，新手镖师的头一个伙伴。", 140, {"脾气好，脚力稳，新手镖师的", "头一个伙伴。"}},
        {"秦照雪,樊铁旗同时上场,攻击+20%,血量+20%", 130, {"秦照雪,樊铁旗同时上场,", "攻击+20%,血量+20%"}},
        {"在擂台中挑战你,被你轻松击败了。", 130, {"在擂台中挑战你,被你轻松", "击败了。"}},
        // A short tail brings its whole clause down.
        {"装着稀世珍品，需要一把黄金钥匙才能打开。", 180, {"装着稀世珍品，", "需要一把黄金钥匙才能打开。"}},
        {"VIP0贵客专享的礼包，每人限购一次。", 140, {"VIP0贵客专享的礼包，", "每人限购一次。"}},
        // or, where the line above would keep too little, takes a word from it.
        {"银币，并且根据宝物等级返还经验宝物和精炼宝物。", 200, {"银币，并且根据宝物等级返还经验宝物和", "精炼宝物。"}},
        // Story lines, where they once broke inside a word.
        {"墙外还有马蹄声。他们只是探路的。", 110, {"墙外还有马蹄声。", "他们只是探路的。"}},
        {"断途盟出一千两买你车上的匣子。小娃娃，分你十两，如何？",
         110,
         {"断途盟出一千两买你", "车上的匣子。小娃娃，", "分你十两，如何？"}},
        // A figure stays with its measure word or unit, and a figure with a dash or a point is one.
        {"1.点击“+”进入选择选择界面，每次最多可以选择5个镖师、装备、或宝物进行典当。",
         230,
         {"1.点击“+”进入选择选择界面，每次最多可以选择", "5个镖师、装备、或宝物进行典当。"}},
        {"20000银币", 200, {"", "20000银币"}, 170},  // after "获得奖励" in a mail: the reward starts a line whole
        {"每次参拜消耗50帮贡，可得", 80, {"每次参拜消耗", "50帮贡，可得"}},
        {"必须距离离开帮派24小时才能申请", 100, {"必须距离离开帮派", "24小时才能申请"}},
        {"第1001-1500名", 60, {"第", "1001-1500名"}},
        // Where a figure and its unit cannot share a line, they part, and the unit stays whole.
        {"20000银币", 40, {"20000", "银币"}},
        {"24小时才能申请", 25, {"24", "小时", "才能", "申请"}},
        // A figure with what counts it is a tail of one.
        {"每日可购买银币10次、黄金宝箱10次", 140, {"每日可购买银币10次、", "黄金宝箱10次"}},
        {"五回合内，每造成10点伤害可得1银币，", 140, {"五回合内，", "每造成10点伤害可得1银币，"}},
    };
    for (const Case& wanted : cases) {
        EXPECT_EQ(wrapText(wanted.text, 10, wanted.width, wanted.indent), wanted.lines) << wanted.text;
    }
}

TEST_F(Labels, AnUnchangedLabelIsRasterisedOnce) {
    Label& label = scene().add<Label>("镖局");
    for (int frame = 0; frame < 5; ++frame) {
        label.setText("镖局").setColor({9, 9, 9}).setPosition(50.f + frame, 50);
        engine.draw();
    }
    EXPECT_EQ(renderer.textsRendered, 1);
}

}  // namespace
}  // namespace vesk

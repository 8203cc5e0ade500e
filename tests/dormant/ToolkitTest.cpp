/*
 * Checks small helpers for vectors, layout, dialogs, buttons, labels, sound and menus, largely by
 * the positions, sizes and texts they leave in a live scene. Most tests first call stage() to get
 * an empty scene. The shading of a label can't be read from its node, so that test takes a
 * screenshot and measures the colours in the picture.
 */
#include "dormant/Toolkit.h"

#include <SDL_image.h>

#include <numbers>

#include "base/TemporaryFolder.h"
#include "dormant/HtmlLabel.h"
#include "dormant/NodeKit.h"
#include "dormant/SoundControl.h"
#include "dormant/mVector.h"
#include "support/Scenario.h"
#include "ui/MusicManager.h"

namespace vesk::dormant {
namespace {

using enum Button::State;

class OlderToolkit : public Scenario {
protected:
    // Switches to an empty scene, so that texts and taps meet nothing but what the test adds. The
    // frames after the switch let it take effect before the running scene is asked for.
    Node& stage() {
        frames(2);
        switchScene("dormant", [](Node&) {});
        frames(2);
        return runningScene();
    }
};

// Reads direct children in order and goes no deeper. They must be labels, as the cast to a
// reference throws for any other node.
std::string textIn(const Node& node) {
    std::string text;
    for (const Node* child : node.children()) text += dynamic_cast<const Label&>(*child).text();
    return text;
}

TEST(OlderVector, KeepsItsDirectionWhenItsLengthChanges) {
    // The length goes from 5 to 10, so (3, 4) becomes (6, 8). A zero vector has no direction to
    // keep and is laid along x.
    mVector vector{3, 4}, zero;
    vector.setLength(10);
    zero.setLength(3);
    EXPECT_DOUBLE_EQ(vector.getYv(), 8);
    EXPECT_DOUBLE_EQ(zero.getXv(), 3);
    EXPECT_NEAR(vector.angleBetween(vector.negateNew()), std::numbers::pi, 1e-6);
}

TEST(OlderAdaptation, FitsALayoutToTallAndShortWindows) {
    // Window height, then the shifts of the top, bottom and content nodes, then the growth of the
    // box. Growth is top minus bottom: 44.1 + 44.1 = 88.2 for the tall window and 18.54 - 26.4 =
    // -7.86 for the short one. At 480 nothing moves.
    const std::tuple<int, float, float, float, float> cases[] = {
        {480, 0, 0, 0, 0}, {568, 44.1f, -44.1f, -20, 88.2f}, {427, 18.54f, 26.4f, 26.4f, -7.86f}};
    for (const auto& [height, top, bottom, content, growth] : cases) {
        // A new Driver for each height, because the window size is set before client() is called.
        Driver driver;
        driver.settings().width = 640;
        driver.settings().height = 2 * height;
        driver.client();
        Layout layout("dormant/adaptable");
        AutoAdaptation(layout, 20, true);
        EXPECT_NEAR(layout.node("shangmiande").position().y - 480, top, 0.01) << height;
        EXPECT_NEAR(layout.node("xiamiande").position().y, bottom, 0.01) << height;
        EXPECT_NEAR(layout.node("xiamiannode").position().y, content, 0.01) << height;
        EXPECT_NEAR(layout.node("Pic_BoxHome_Left").size().height - 480, growth, 0.01) << height;
        // The node is 100 high, so its middle lies 50 below the upper edge. "left" gives no
        // position.
        EXPECT_EQ(Align(layout, {640, 100}, "top", 1), (Vec2{0, height - 50.f}));
        EXPECT_FALSE(Align(layout, {}, "left", 1));
    }
}

TEST_F(OlderToolkit, DialogsCloseAndShakesEndWhereTheyBegan) {
    Node& scene = stage();
    popup(scene, "下");
    showDialog(scene, "上");
    settle();
    tap("buyagane");
    EXPECT_TRUE(shows("下"));
    tap("返回");
    tap("buyagane");
    EXPECT_THAT(texts(), testing::IsEmpty());

    const Vec2 home{40, 40};
    Node& small = scene.add().setPosition(home);
    Node& pushed = scene.add().setPosition(home);
    ShakeSmall(small, 30, 30, 0.3);
    shakeNode(pushed, {0, 40});
    wait(0.1);
    EXPECT_NEAR(pushed.position().x, 90, 1);
    // The second shake starts while the first still runs and has displaced the node. It must
    // nevertheless end at home, not at the place where it began.
    ShakeSmall(small, 30, 30, 0.3);
    wait(0.15);
    EXPECT_NEAR(pushed.position().x, home.x, 1);  // trembling
    wait(0.5);
    EXPECT_EQ(small.position(), home);
    EXPECT_EQ(pushed.position(), home);
}

TEST_F(OlderToolkit, DressingAButtonReplacesWhatItWore) {
    Button& button = stage().add<Button>("theme/button_red");
    setbtnScale(button, "甲");
    setbtnScale(button, "乙", "丙");
    EXPECT_EQ(textIn(button.sprite(Pressed)) + textIn(button.sprite(Disabled)), "乙丙");

    setbtnScaleAddPicTab(button, "theme/red_dot");
    ASSERT_EQ(button.sprite(Normal).children().size(), 1);
    EXPECT_FLOAT_EQ(button.sprite(Normal).children()[0]->boxInParent().right(), button.size().width);
    EXPECT_THAT(button.sprite(Disabled).children(), testing::IsEmpty());

    // With the third argument left empty, the disabled sprite wears the first picture.
    setbtnScalePic(button, "theme/tab", {}, "theme/close");
    EXPECT_EQ(button.sprite(Disabled).pictureName(), "theme/tab");
}

TEST_F(OlderToolkit, MarkupColoursAndWrapsEachCharacter) {
    stage();
    // Hashes enclose a colour as red-green-blue and tildes the text; text outside a tag is white.
    // The last tag has no colour and no end, yet its text appears in white and an error is logged.
    const auto node = setHtmlLabel("<font #255-0-0# ~红~</font>白白<font ~尾~", 10, 15);
    const std::vector<Node*> labels = node->children();
    ASSERT_EQ(textIn(*node), "红白白尾");
    EXPECT_EQ(labels[0]->color(), (Color{255, 0, 0}));
    EXPECT_EQ(labels[3]->color(), kWhite);
    EXPECT_EQ(labels[1]->position().y, 0);
    EXPECT_EQ(labels[2]->position(), (Vec2{labels[2]->size().width, -labels[1]->size().height}));
    EXPECT_THAT(logged(), testing::HasSubstr("html字符错误"));
    EXPECT_EQ(textIn(*setHtmlLabel("<font #1#</font>a", 10, 15)), "a");
}

TEST_F(OlderToolkit, LabelsAndNodesLineUp) {
    stage();
    const auto column = createVerticalLabelHeelLabels({{.text = "一", .fontsize = 20, .vOffset = 4}, {.text = "二"}});
    EXPECT_EQ(column->children()[0]->position(), (Vec2{0, column->size().height + 4}));
    EXPECT_EQ(column->children()[0]->size(), column->size());

    const auto row = createNodesOnHorizontalLine(
        {{.kind = NodeKind::Sprite, .file = "theme/star"}, {.kind = NodeKind::RenderLabel, .info = {.hOffset = 3}}});
    EXPECT_EQ(textIn(*row), "lack of text!");
    // The label hangs from the first node, so its place is counted from there: the width of that
    // node plus the offset of 3.
    EXPECT_FLOAT_EQ(row->children()[0]->position().x, row->size().width + 3);
    EXPECT_EQ(createNodesOnHorizontalLine({{}, {.kind = NodeKind{9}}}), nullptr);

    EXPECT_TRUE(hAlignNodesAsFirst({{*row}, {*column, 5}}));
    EXPECT_FLOAT_EQ(column->position().x, row->size().width + 5);
    EXPECT_FALSE(hAlignNodesAsFirst({}));

    // The width is a limit for a short text, which keeps its own size, while a long one is wrapped
    // and takes the full 30.
    EXPECT_LT(createMultiLineLabel({.text = "短", .width = 30})->size().width, 30);
    EXPECT_EQ(createMultiLineLabel({.text = "很长很长的一句话", .width = 30})->size().width, 30);
    EXPECT_EQ(createMultiLineLabels({.text = "短", .width = 30})->boxInParent().centre(), (Vec2{15, 0}));
}

// The runs of pixel rows, top first, that hold letters shaded in red and blue, and each run's top and bottom colour.
struct ShadedRun {
    Color top, bottom;
};

// Works row by row: a row with letter pixels starts or continues a run, and a row without any ends
// it. A run keeps its first average as top, while bottom is overwritten until the run ends.
std::vector<ShadedRun> shadedRunsIn(const std::string& picture) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(picture.c_str()), SDL_FreeSurface),
        image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    std::vector<ShadedRun> runs;
    bool inRun = false;
    for (int y = 0; y < image->h; ++y) {
        // Rows are found by pitch, since a surface may pad them beyond four bytes a pixel.
        const auto* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
        int red = 0, blue = 0, count = 0;
        for (int x = 0; x < image->w; ++x) {
            const Uint8* pixel = row + 4 * x;
            // Counts pixels with strong red or blue and little green. White falls out by its
            // green, black by its lack of red and blue.
            if ((pixel[0] < 100 && pixel[2] < 100) || pixel[1] > 60) continue;
            red += pixel[0], blue += pixel[2], ++count;
        }
        if (count == 0) {
            inRun = false;
            continue;
        }
        const Color average{static_cast<std::uint8_t>(red / count), 0, static_cast<std::uint8_t>(blue / count)};
        if (!inRun) runs.push_back({average, average});
        runs.back().bottom = average;
        inRun = true;
    }
    return runs;
}

TEST_F(OlderToolkit, AShadedLabelRunsFromItsSourceColourDownToItsTargetOnEveryLine) {
    Node& scene = stage();
    constexpr Color kTop{255, 0, 0}, kBottom{0, 0, 255};
    // Without a target colour there is no shade, and the label's own colour stays white.
    EXPECT_EQ(createRenderLabel({.text = "单色", .sourceColor = kTop})->color(), kWhite);

    scene
        .addChild(
            createRenderLabel({.text = "口口\n口口", .fontsize = 60, .sourceColor = kTop, .targetColor = kBottom}))
        .setPosition(windowSize().centre());
    const TemporaryFolder folder;
    shot(folder.path() + "/shaded.png");
    const std::vector<ShadedRun> lines = shadedRunsIn(folder.path() + "/shaded.png");
    ASSERT_EQ(lines.size(), 2);
    for (const ShadedRun& line : lines) {
        EXPECT_GT(line.top.r, 2 * line.top.b);  // the shade spans the line, so the letters' edges are mixed a little
        EXPECT_GT(line.bottom.b, 2 * line.bottom.r);
    }
}

// Writes down pauses, resumes and the stop of a single sound. The other calls leave no trace, so
// they can't disturb the comparison.
struct NotingAudio : PausableAudio {
    std::string calls;

    void playEffect(const std::string&, bool) override {}
    void stopEffects() override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    void pauseEffects() override { calls += "pause all;"; }
    void resumeEffects() override { calls += "resume all;"; }
    void resumeEffect(const std::string&) override { calls += "resume;"; }
    void stopEffect(const std::string&) override { calls += "stop;"; }
    void pauseMusic() override { calls += "pause music;"; }
};

TEST_F(OlderToolkit, SoundsResumeOnlyWhileTheirSwitchIsOn) {
    stage();
    for (const bool isOn : {false, true}) {
        NotingAudio audio;
        musicManager().setSoundStatus(isOn);
        musicManager().setMusicStatus(isOn);
        handSound(audio);
        resumeSound(audio, sound::kButton);
        stopSound(audio, sound::kButton);
        handMusic(audio);
        // stopSound gets through with the switch on or off, whereas resumeSound is ignored while
        // it is off.
        EXPECT_EQ(audio.calls, isOn ? "resume all;resume;stop;" : "pause all;stop;pause music;");
    }
}

TEST_F(OlderToolkit, AMenuHandsBackItemsThatTakeTaps) {
    Node& scene = stage();
    int taps = 0;
    std::vector<MenuItem> items;
    items.push_back({.normal = "theme/tab", .highlighted = "theme/tab_on", .position = {30, 0}, .cb = [&] { ++taps; }});
    // The call fills in nodeObj of the items passed to it, so the vector has to be a variable that
    // the test can read afterwards.
    scene.addChild(createMenuWithItemsOnBg("theme/popup", {20, 50}, 7, items)).setPosition(160, 240);
    tap(*items[0].nodeObj);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace vesk::dormant

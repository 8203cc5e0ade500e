/*
 * Checks which node gets a touch and what buttons, lists and edit boxes make of it. The tests
 * place controls under scene(), send taps, drags or wheel turns, and read the order of the
 * handlers from events or the scroll from offset(). A smaller priority number goes first, among
 * equals the topmost node does, and a handler that swallows the touch ends the dispatch.
 */
#include "EngineFixture.h"
#include "engine/EditBox.h"
#include "engine/ScrollView.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public EngineFixture {
protected:
    Node& addLayer(Node& parent, const std::string& name, int priority, bool swallows = true) {
        Node& layer = parent.add();
        layer.setTouchHandler(
            {priority, swallows, nullptr, nullptr, [=, this](const Touch&) { events.push_back(name); }});
        return layer;
    }

    // 100 points high at the origin, with rows of 40 that each hold a button.
    TableView& addTable(int rows) {
        auto& table = scene().add<TableView>(Size{100, 100});
        table.setSource({[rows] { return rows; }, [](int) { return 40.f; },
                         [this](TableCell& cell, bool isNew) {
                             // A reused cell keeps its button, so just a new one is given any;
                             // cellsMade therefore counts the cells built, not the cells shown.
                             cellsMade += isNew;
                             if (isNew) addButton(cell, "button", {20, 20});
                         },
                         [this](TableCell& cell) { events.push_back("cell " + std::to_string(cell.index())); }});
        return table;
    }

    int cellsMade = 0;
};

TEST_F(Touches, GoByPriorityThenToTheTopmostAndStopWhereSwallowed) {
    addButton(scene(), "screen button", {50, 50});
    // -500 puts the watcher ahead of the menus in spite of its low z, and as it swallows nothing
    // the tap still reaches the others.
    addLayer(scene(), "watcher", -500, false).setZ(-9);
    Node& popup = addLayer(scene(), "backdrop", kMenuPriority);
    addButton(popup, "popup button", {150, 50});
    tap({150, 50});
    tap({50, 50});
    EXPECT_THAT(takeEvents(), ElementsAre("watcher", "popup button", "watcher", "backdrop"));

    popup.setTouchPriority(0);
    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("watcher", "screen button"));
}

TEST_F(Touches, HiddenDisabledAndClippedControlsTakeNothingButTransparentOnesDo) {
    // The four buttons share one spot with the transparent one lowest, so it hears the tap only if
    // the three above refuse it. The clipped one has its centre outside its parent's 40 by 40
    // area.
    addButton(scene(), "transparent", {50, 50}).setOpacity(0);
    addButton(scene().add().setVisible(false), "hidden", {50, 50});
    addButton(scene(), "disabled", {50, 50}).setEnabled(false);
    addButton(scene().add().setSize({40, 40}).setClips(true), "clipped", {50, 50});
    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("transparent"));
}

TEST_F(Touches, AButtonReportsDraggingOffAndHandlersMayGoDuringADispatch) {
    Node& doomed = addLayer(scene(), "doomed", 0);
    Button& button = addButton(scene(), "inside", {50, 50});
    // The button lets the touch through to doomed, which its own Down handler has just removed; an
    // entry from doomed would mean that the dispatch had called a node already taken out.
    button.on(Button::Event::Down, [&] { doomed.removeFromParent(); }).setSwallowsTouches(false);
    button.on(Button::Event::DragOff, note("off")).on(Button::Event::UpOutside, note("outside"));
    drag({50, 50}, {150, 50});
    EXPECT_THAT(events, ElementsAre("off", "outside"));
}

TEST_F(Touches, ATableOpensAtItsTopWithCellZeroAtTheBottomAndReusesCells) {
    TableView& table = addTable(1000);
    // 1000 rows of 40 in a view of 100 put the last row's top at the view's top. Three cells cover
    // those 100 points, but while scrolling a window from, say, 30 to 130 touches four rows, hence
    // the limit of 4 below.
    EXPECT_EQ(table.offset(), 100 - 40'000);
    EXPECT_EQ(table.cellAt(999)->worldBox().top(), 100);
    EXPECT_EQ(cellsMade, 3);
    for (int notch = 0; notch < 1000; ++notch) engine.touches().wheel({50, 50}, -1);
    EXPECT_EQ(table.cellAt(0)->worldBox().y, 0);
    EXPECT_LE(cellsMade, 4);

    EXPECT_EQ(addTable(1).offset(), 60);  // short content also hangs from the top
}

TEST_F(Touches, AListGoesBeforeItsButtonsAndADragFromOneScrollsWithoutPressingIt) {
    TableView& table = addTable(10);
    // Ten rows open at offset 100 - 400 = -300, so row 9 spans y 60 to 100 and its button sits at
    // (20, 80).
    tap({20, 80});
    EXPECT_THAT(takeEvents(), ElementsAre("cell 9", "button"));

    for (const int listPriority : {kMenuPriority, kMenuPriority + 1}) {
        table.setTouchPriority(listPriority);
        table.reload();
        // Starts on the button of row 8, which spans 20 to 60. The list must win the drag both at
        // its buttons' priority and one step behind them; reload() has put it back at its start
        // for each round.
        drag({20, 40}, {20, 90});
        EXPECT_NEAR(table.offset(), table.startOffset() + 50, 0.01);
        EXPECT_THAT(events, IsEmpty());
    }

    // A backdrop between a raised button and its list keeps the list still.
    table.reload();
    table.content().setControlsPriority(-1001);
    addLayer(scene(), "spotlight", -1000);
    drag({20, 40}, {20, 90});
    EXPECT_EQ(table.offset(), table.startOffset());
}

TEST_F(Touches, AListGlidesAfterAFlickAndBouncesBackFromAnOverPull) {
    TableView& table = addTable(100);
    // Passing false leaves the list moving on release: the finger covers 80 points, and the glide
    // has to add more than that again.
    drag({70, 10}, {70, 90}, false);
    frames(240);
    EXPECT_GT(table.offset(), table.startOffset() + 160);

    float pulled = 0;
    table.onRelease([&] { pulled = table.overPull(); });
    // 0 is the far end, so this pull of 80 goes wholly past it and counts half, which gives 40.
    // onRelease() sees that value before the bounce.
    table.setOffset(0);
    drag({70, 10}, {70, 90});
    EXPECT_NEAR(pulled, 40, 0.01);
    frames(60);
    EXPECT_EQ(table.offset(), 0);
}

TEST_F(Touches, TheWheelAsksForMoreOnlyWhenTurnedOnAtTheEndOnceASpin) {
    constexpr float kPause = 0;  // half a second without a turn
    struct Case {
        int rows;
        std::vector<float> turns;
        int asked;
        float fromTheEnd;
    };
    // At the end, further turns add up and ask once they make a full notch: 0.4 + 0.4 is too
    // little, a third 0.4 makes 1.2. The rest of the spin asks nothing until a pause or a turn
    // back. One notch is 42 points, so -100 is far more than ten rows need.
    const std::vector<Case> cases{
        {10, {-100}, 0, 0},  // reaching the end asks nothing
        {10, {-100, -1, -1, -1}, 1, 0},
        {10, {-100, -1, kPause, -1}, 2, 0},
        {10, {-100, -0.4f, -0.4f}, 0, 0},
        {10, {-100, -0.4f, -0.4f, -0.4f}, 1, 0},
        {10, {-100, -0.6f, 1, -1, -0.6f}, 0, 0},  // turning back starts the count again
        {10, {-100, -1, 1, -1, -1}, 2, 0},        // and ends the spin
        {10, {-100, 1}, 0, -42},
        {1, {-1}, 1, 0},  // a short list rests at its end
    };
    for (const Case& test : cases) {
        scene().removeAllChildren();
        TableView& table = addTable(test.rows);
        int asked = 0;
        table.onWheelPastEnd([&] { ++asked; });
        for (const float notches : test.turns) {
            if (notches == kPause) {
                frames(30);
            } else {
                EXPECT_TRUE(table.turnWheel(notches));
                frames(1);
            }
        }
        EXPECT_EQ(asked, test.asked) << test.turns.size() << " turns of " << test.rows;
        EXPECT_NEAR(table.offset() - table.maxOffset(), test.fromTheEnd, 0.01);
    }

    // A short list leaves the wheel to an enclosing one when it has nothing to ask for, or is turned up.
    EXPECT_FALSE(addTable(1).turnWheel(-1));
    TableView& asking = addTable(1);
    asking.onWheelPastEnd([] {});
    EXPECT_FALSE(asking.turnWheel(1));
}

TEST_F(Touches, NestedListsEachTakeTheDragsAlongTheirOwnAxis) {
    auto& outer = scene().add<ScrollView>(Size{100, 100});
    outer.setContentLength(300);
    auto& inner = outer.content().add<ScrollView>(Size{100, 100}, Axis::Horizontal);
    // The outer list opens at 100 - 300 = -200, so y 200 puts the inner one exactly in view. The
    // first drag, 60 left and 10 up, moves the inner one to -60; the second, 30 up and 10 right,
    // takes the outer one to -170.
    inner.setPosition(0, 200);
    inner.setContentLength(300);
    drag({90, 50}, {30, 60});
    drag({50, 20}, {60, 50});
    EXPECT_NEAR(inner.offset(), -60, 0.01);
    EXPECT_NEAR(outer.offset(), -170, 0.01);
}

TEST_F(Touches, AnEditBoxCountsCharactersAndEndsWhenTouchedElsewhere) {
    auto& box = scene().add<EditBox>().setMaxLength(3);
    box.on(EditBox::Event::Began, note("began")).on(EditBox::Event::Ended, note("ended"));
    box.setSize({100, 20}).setPosition(50, 50);
    tap({50, 50});
    box.compose("biao");
    box.press(Key::Backspace);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(box.shownText(), "biao");
    // The newline is dropped and the limit of 3 counts characters, not bytes, which leaves 镖局天.
    // Left puts the caret before 天, so Backspace removes 局.
    box.insert("镖\n局天下");
    box.press(Key::Left);
    box.press(Key::Backspace);
    EXPECT_EQ(box.text(), "镖天");
    EXPECT_EQ(box.setMasked(true).shownText(), "••");
    tap({300, 300});
    EXPECT_THAT(events, ElementsAre("began", "ended"));
}

}  // namespace
}  // namespace vesk

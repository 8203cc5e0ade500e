/*
 * Checks how the scene tree places, draws and swaps nodes, and how actions and timers run on it.
 * The tests build nodes under scene(), pass time with frames() at 60 frames a second, and compare
 * what the callbacks left in events. takeEvents() also empties that list, so a later check sees
 * just what came after it. Scenes and Actions are two names for one fixture and differ only in how
 * the tests are grouped.
 */
#include "EngineFixture.h"
#include "base/Error.h"
#include "engine/Action.h"
#include "engine/Scheduler.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Scenes = EngineFixture;
using Actions = EngineFixture;

TEST_F(Scenes, GeometryIsYUpWithAnchorsClockwiseRotationAndFlips) {
    // The left anchor puts local (20, 5) 20 points to the right of the position; a clockwise
    // quarter turn points that downwards, so y is 100 - 20 = 80.
    Node& node = scene().add().setSize({20, 10}).setAnchor(anchor::kLeft).setPosition(100, 100).setRotation(90);
    EXPECT_NEAR(node.toWorld({20, 5}).x, 100, 1e-3);
    EXPECT_NEAR(node.toWorld({20, 5}).y, 80, 1e-3);
    // Mirrored about its left anchor, the node covers x from 80 to 100 instead of 100 to 120.
    node.setRotation(0).setScale(-1, 1);
    EXPECT_TRUE(node.hits({85, 100}));
    EXPECT_FALSE(node.hits({105, 100}));
    EXPECT_FALSE(node.setScale(0).hits({100, 100}));
}

TEST_F(Scenes, DrawsByZThenInsertionWithCascadingOpacityAndLetterboxes) {
    Node& parent = scene().add<ColorLayer>(Color{1, 0, 0}).setOpacity(127.5f);
    parent.add<ColorLayer>(Color{2, 0, 0}).setZ(1);
    parent.add<ColorLayer>(Color{3, 0, 0}).setZ(1);
    parent.add<ColorLayer>(Color{4, 0, 0}).setZ(-1);
    // Leaves bars of 340 pixels beside a picture 320 wide, so the scene's origin lands at x 340
    // and, as pixel rows count downwards, on row 480.
    renderer.output = {1000, 480};
    engine.draw();

    std::vector<int> order;
    for (std::size_t i = 0; i < renderer.vertices.size(); i += 4) order.push_back(renderer.vertices[i].color.r);
    EXPECT_THAT(order, ElementsAre(4, 1, 2, 3));
    EXPECT_EQ(renderer.vertices.back().color.a, 128);
    EXPECT_EQ(renderer.vertices[0].position, (Vec2{340, 0}));
    EXPECT_EQ(engine.pointAtPixel({340, 480}), (Vec2{0, 0}));
}

TEST_F(Scenes, TheOldSceneExitsOnTheNextFrameBeforeTheNewOneEnters) {
    Handle<Node> old = scene().add();
    old->onExit(note("old exit"));
    auto next = std::make_unique<Node>();
    Node& content = next->add();
    content.onEnter(note("enter"));
    content.onEntered(note("entered"));
    content.after(0, note("timer"));
    engine.replaceScene(std::move(next));
    EXPECT_THAT(events, IsEmpty());

    frames(1);
    EXPECT_THAT(takeEvents(), ElementsAre("old exit", "enter", "entered", "timer"));
    EXPECT_FALSE(old);

    // Under a scene that already runs, a child enters on being added and exits on removal, with no
    // frame between.
    auto late = std::make_unique<Node>();
    late->onEntered(note("entered"));
    late->onExit(note("exit"));
    content.addChild(std::move(late)).removeFromParent();
    EXPECT_THAT(events, ElementsAre("entered", "exit"));
}

TEST_F(Scenes, AButtonMayCloseItsOwnPopupAndCarryOn) {
    Handle<Node> popup = scene().add().setName("popup");
    const Callback reply = popup->bound(note("reply"));
    popup->after(0, note("timer"));
    // The popup leaves the tree inside its own button's callback, yet the handle must work until
    // that callback returns. Afterwards the handle is empty, and the bound reply and both timers
    // do nothing.
    addButton(*popup, "", {50, 50}).onTap([&] {
        popup->removeFromParent();
        popup->add().after(0, note("timer of a late child"));
        events.push_back(popup->name());
    });
    tap({50, 50});
    EXPECT_FALSE(popup);
    reply();
    frames(2);
    EXPECT_THAT(events, ElementsAre("popup"));
    EXPECT_THROW(popup->name(), Error);
}

TEST_F(Actions, FireInCreationOrderNeverAtOnceAndSurviveAnError) {
    scene().run(act::sequence({act::delay(0.5), act::call(note("first"))}));
    scene().after(0.5, [] { throw Error("broken"); });
    scene().after(0.5, [&] {
        events.push_back("second");
        scene().after(0, note("next frame"));
    });
    // Half a second is 30 frames, so nothing may fire in the first 29.
    frames(29);
    EXPECT_THAT(events, IsEmpty());
    frames(1);
    EXPECT_THAT(takeEvents(), ElementsAre("first", "second"));
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("broken"));
    frames(1);
    EXPECT_THAT(events, ElementsAre("next frame"));
}

TEST_F(Actions, MovesLandExactlyWhateverTheEase) {
    // The comparison below is exact, so a move has to finish on the target itself, not on a
    // rounded sum of steps. The longest takes 0.37 s, about 23 of the 25 frames.
    const Vec2 target{0.1f, 33.3f};
    for (const Action& move :
         {act::moveTo(0.37, target).eased(Ease::BackOut), act::bezierTo(0.2, {9, 9}, {-5, 3}, target),
          act::spawn({act::moveTo(0.1, target), act::fadeOut(0.3)}), act::moveTo(0, target)}) {
        Node& node = scene().add().setPosition(7.7f, -3.1f);
        node.run(move);
        frames(25);
        EXPECT_EQ(node.position(), target);
        EXPECT_FALSE(node.hasActions());
    }
}

TEST_F(Actions, ASequenceEndsWhereAStepStopsItOrRemovesItsNode) {
    Node& stopped = scene().add();
    stopped.run(act::sequence({act::call([&] { stopped.stopAllActions(); }), act::call(note("after stop"))}));
    stopped.after(0.1, note("timer"));
    scene().add().run(act::sequence({act::remove(), act::call(note("after removal"))}));
    frames(10);
    EXPECT_THAT(events, ElementsAre("timer"));
}

TEST_F(Actions, TheTimeScaleSpeedsTimersButNotUpdates) {
    int ticks = 0, rounds = 0, updates = 0;
    scene().every(1, [&] { ++ticks; });
    scene().run(act::forever(act::sequence({act::delay(0.5), act::call([&] { ++rounds; })})));
    scene().onUpdate([&](double) { ++updates; });
    // 60 frames are one second, which timers and actions see as three: 3 ticks of 1 s and 6 rounds
    // of 0.5 s. The update callback still runs once a frame.
    engine.scheduler().setTimeScale(3);
    frames(60);
    EXPECT_THAT((std::array{ticks, rounds, updates}), ElementsAre(3, 6, 60));
}

}  // namespace
}  // namespace vesk

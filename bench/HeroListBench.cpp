// A frame of the hero screen while its list scrolls, by the number of heroes owned.
#include "Drawing.h"
#include "drive/Driver.h"
#include "engine/ScrollView.h"
#include "frame/Client.h"
#include "frame/SceneUtil.h"
#include "platform/SdlRenderer.h"
#include "sandbox/Rules.h"
#include "sandbox/Sandbox.h"

namespace vesk {
namespace {

void scrollHeroList(benchmark::State& state) {
    constexpr float kPointsPerFrame = 20;
    constexpr int kStar = 4, kWarmUpFrames = 30;
    Driver driver;
    driver.settings().user = "veteran";
    sandbox::Player& player = driver.sandbox().player("veteran");
    const std::vector<Tid> tids = sandbox::heroesOfStar(*shippedTablesOnce(), kStar);
    // Goes round the templates by the number of heroes already owned, so with 30 templates the
    // 31st hero is the first one again. All are added before the login.
    while (std::ssize(player.heroes) < state.range(0))
        sandbox::addHero(player, tids[player.heroes.size() % tids.size()]);
    driver.logIn();
    global().checkInfo.rolespricesFlag = false;
    switchScene(scene::kHero);
    driver.wait(1);

    auto& list = static_cast<TableView&>(*runningScene().findDescendant("listParent"));
    list.setOffset(list.minOffset() / 2);
    float step = kPointsPerFrame;
    // Moves the list by 20 points, turning at either end, and then waits for the drawing, so that
    // an iteration contains the whole frame.
    const auto scrollOneFrame = [&] {
        if (list.offset() + step > list.maxOffset() || list.offset() + step < list.minOffset()) step = -step;
        list.setOffset(list.offset() + step);
        driver.frames(1);
        driver.director().draw();
        finishDrawing(driver.renderer().handle());
    };
    // Thirty unmeasured frames, 600 points of scrolling, so that the loop times a list already in
    // motion.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) scrollOneFrame();
    for (auto _ : state) scrollOneFrame();
}

BENCHMARK(scrollHeroList)->Arg(100)->Arg(5000)->Apply(timeAllThreads);

}  // namespace
}  // namespace vesk

// The game as the veteran sees it: the idle home screen, the building of each screen, and a long tour of them all.
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "Drawing.h"
#include "base/Error.h"
#include "base/TemporaryFolder.h"
#include "drive/Driver.h"
#include "drive/ScriptedTransport.h"
#include "frame/Client.h"
#include "frame/Hooks.h"
#include "model/Lists.h"
#include "platform/SdlRenderer.h"
#include "screens/bag/Bag.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

class Visitor {
public:
    Visitor() {
        driver.settings().user = "veteran";
        driver.settings().width = kWindowWidth;
        driver.settings().height = kWindowHeight;
        driver.logIn();
    }

    static std::vector<std::string_view> screens() {
        std::vector<std::string_view> names;
        for (const auto& [name, init] : hooks().scenes) names.push_back(name);
        return names;
    }

    // Up to the first picture that holds what the screen has asked the server for.
    void open(std::string_view screen) {
        makeChoices();
        if (!switchScene(screen)) throw Error("{} does not open", screen);
        driver.frames(1);
        while (driver.transport().inFlight() > 0) driver.frames(1);
        driver.director().draw();
        if (!driver.errors().empty()) throw Error("{}: {}", screen, driver.errors().front());
    }

    void leave() {
        switchScene("nowhere", {});
        driver.frames(1);
    }

    void finishFrame() {
        driver.director().draw();
        finishDrawing(driver.renderer().handle());
    }

    Driver driver;

private:
    // What the screens that lead to others leave behind for them.
    static void makeChoices() {
        Global& state = global();
        state.selectWorldId = 1;
        state.sellType = sellKind::kHeroes;
        state.strengthRoleId = state.rankRoleId = state.playerTeamInfo.getBuddyAt(0).getId();
        state.selectedEquipId =
            lists::firstWhere(state.playerEquipInfo.getAllEquips(), std::mem_fn(&Equip::isCanRefine)).value().getId();
        state.selectedTreasuresId =
            lists::firstWhere(state.playerTreasuresInfo.getAllTreasures(), std::mem_fn(&Treasure::isRankable))
                .value()
                .getId();
    }
};

void idleHome(benchmark::State& state) {
    Visitor visitor;
    visitor.driver.wait(2);
    visitor.finishFrame();
    visitor.finishFrame();
    for (auto _ : state) {
        visitor.driver.frames(1);
        visitor.finishFrame();
    }
}

// The same with the guide pointing at a bottom-bar button: she looks around the hole at every frame.
void spotlitHome(benchmark::State& state) {
    Visitor visitor;
    visitor.driver.wait(2);
    global().helpChapter = 4;
    global().helpStep = 6;
    Node& home = *visitor.driver.director().runningScene();
    highLight(home, home.findDescendant("mainxitongbg"));
    visitor.driver.wait(2);
    visitor.finishFrame();
    for (auto _ : state) {
        visitor.driver.frames(1);
        visitor.finishFrame();
    }
}

// A screenshot of the home screen, copied to the window over and over.
void idleHomeOfBareSdl(benchmark::State& state) {
    Visitor visitor;
    visitor.driver.wait(2);
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/home.png";
    visitor.driver.shot(file);
    SDL_Renderer* renderer = visitor.driver.renderer().handle();  // it frees the texture at its end
    SDL_Texture* picture = IMG_LoadTexture(renderer, file.c_str());
    for (auto _ : state) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        finishDrawing(renderer);
    }
}

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// One counter a screen: the median milliseconds of the main thread, after a visit that has cached its pictures.
void buildEveryScreen(benchmark::State& state) {
    constexpr int kVisits = 7;
    Visitor visitor;
    for (auto _ : state) {
        for (const std::string_view screen : Visitor::screens()) {
            std::vector<double> times;
            for (int visit = 0; visit <= kVisits; ++visit) {
                visitor.leave();
                if (screen == scene::kLogin) visitor.open(scene::kTapToLogin);  // leaving it had emptied the cache
                const double start = threadMilliseconds();
                visitor.open(screen);
                if (visit > 0) times.push_back(threadMilliseconds() - start);
                finishDrawing(visitor.driver.renderer().handle());
            }
            std::ranges::sort(times);
            state.counters["screen " + std::string(screen)] = times[kVisits / 2];
        }
    }
}

double residentMegabytes() {
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * getpagesize() / 1e6;
}

int countNodes(const Node& node) {
    int count = 1;
    for (const Node* child : node.children()) count += countNodes(*child);
    return count;
}

struct Round {
    double megabytes = 0;  // the most on any screen
    double nodes = 0;      // of all the screens together
};

Round visitEveryScreen(Visitor& visitor) {
    constexpr double kSettles = 0.5;
    Round round;
    for (const std::string_view screen : Visitor::screens()) {
        visitor.open(screen);
        visitor.driver.wait(kSettles);
        visitor.finishFrame();
        round.megabytes = std::max(round.megabytes, residentMegabytes());
        round.nodes += countNodes(runningScene());
    }
    visitor.driver.transport().forgetRequests();
    return round;
}

// Needs a process of its own. The memory includes the sandbox's.
void tourOfScreens(benchmark::State& state) {
    constexpr std::size_t kFurtherSwitches = 1000;
    Visitor visitor;
    for (auto _ : state) {
        const Round first = visitEveryScreen(visitor);
        Round last;
        for (std::size_t switches = 0; switches < kFurtherSwitches; switches += Visitor::screens().size()) {
            last = visitEveryScreen(visitor);
        }
        state.counters = {{"firstMegabytes", first.megabytes},
                          {"lastMegabytes", last.megabytes},
                          {"firstNodes", first.nodes},
                          {"lastNodes", last.nodes}};
    }
}

BENCHMARK(idleHome)->Apply(timeAllThreads);
BENCHMARK(idleHomeOfBareSdl)->Apply(timeAllThreads);
BENCHMARK(spotlitHome)->Apply(timeAllThreads);
BENCHMARK(buildEveryScreen)->Iterations(1);
BENCHMARK(tourOfScreens)->Iterations(1);

}  // namespace
}  // namespace vesk

// A bare screen with both bars and a hand-made player, for tests of what every screen shares. Nobody logs in.
#pragma once

#include <gmock/gmock.h>

#include "engine/LayoutLibrary.h"
#include "frame/Hooks.h"
#include "support/Scenario.h"
#include "ui/Screen.h"

namespace vesk {

// Owns a driver and follows the screen built last. A scene switch builds another screen, so tests
// go through `screen` each time and do not keep its nodes across a switch.
class Stage : public testing::Test {
protected:
    void SetUp() override {
        driver.wait(0.1);
        // The layout must be defined and the player merged before `newScreen` below, whose `build`
        // uses the one and whose bars show the other.
        director().layouts().define("stage", R"(<layout size="100%,100%"><include layout="parts/screen"/></layout>)");
        mergePlayer(Json::object({{"name", "林小镖"},
                                  {"templateId", 19001},
                                  {"level", 6},
                                  {"exp", 30},
                                  {"vip", 2},
                                  {"forcePoint", 1200},
                                  {"money", 5000},
                                  {"gold", 80},
                                  {"energy1", 150},
                                  {"energy2", 20}}));
        // Every scene opens the same bare screen, so a test can follow a button to its scene name
        // without that scene's own content or requests.
        for (auto& [name, init] : hooks().scenes) init = [this](Node& parent) { build(parent); };
        hooks().showHeroDetail = recordDetail("hero");
        hooks().showEquipDetail = recordDetail("equip");
        hooks().showTreasureDetail = recordDetail("treasure");
        hooks().showItemDetail = recordDetail("item");
        newScreen();
    }

    void TearDown() override { EXPECT_THAT(driver.errors(), testing::IsEmpty()); }

    // Members not given keep their values, so a test can pass the level alone.
    static void mergePlayer(Json members) { setGlobalData(Json::object({{"cardPlayer", std::move(members)}})); }

    void newScreen() {
        // The counter gives each screen a scene name of its own: stage1, stage2 and so on.
        switchScene(fmt::format("stage{}", ++screensBuilt_), [this](Node& parent) { build(parent); });
        driver.frames(2);
    }

    TestDriver driver;
    Handle<Screen> screen;
    std::vector<std::string> detailsOpened;  // "hero 10006"

private:
    void build(Node& parent) { screen = parent.add<Screen>("stage"); }

    std::function<void(Node&, Tid)> recordDetail(std::string kind) {
        return [this, kind](Node&, Tid tid) { detailsOpened.push_back(fmt::format("{} {}", kind, tid)); };
    }

    int screensBuilt_ = 0;
};

}  // namespace vesk

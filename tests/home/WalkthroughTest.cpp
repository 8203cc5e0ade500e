// A new player does whatever the guide points at, and between her lessons fights on through the campaign.
#include <set>

#include "data/Tables.h"
#include "screens/battle/Battle.h"
#include "support/Scenario.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

constexpr double kGlanceSeconds = 0.5, kIdleSeconds = 8, kLongestGameSeconds = 7200;

constexpr std::string_view kGuide = "tutorial/ui_Novices";
constexpr std::string_view kPrompts[] = {
    "spotlightHole",  kGuide,           "contentText",        "battle/ui_Upgrade",
    "sureBtn",        "startBtn",       "map/ui_tc_libao_02", "map/ui_tc_libao_03",
    "点击任意处继续", "点击任意处关闭",
};

// The parameter is the window's height in pixels: what the guide points at must be in view on any screen.
class Walkthrough : public Scenario, public testing::WithParamInterface<int> {
protected:
    Walkthrough() : Scenario("newcomer") {
        settings().width = 640;
        settings().height = GetParam();
    }

    // Taps the most urgent thing on the screen once it has been there for two glances. False when there is none.
    bool obey() {
        const auto prompt = std::ranges::find_if(kPrompts, [this](std::string_view name) { return shows(name); });
        if (prompt == std::end(kPrompts)) return false;
        if (shows(kGuide)) heard_.insert(textOf("words"));
        if (std::exchange(noticed_, *prompt) == *prompt) {
            tap(std::exchange(noticed_, {}));
        }
        return true;
    }

    void fightNextStage() {
        const auto& stages = tables()["gameLevels_config"].rows();
        const ConfigRow& stage = *std::ranges::find_if(stages, [](const ConfigRow& row) {
            return row.integer("worldId") > 0 &&
                   global().levelInfos.getLevelStarNum(row.integer("worldId"), row.integer("levelId")) == 0;
        });
        player().energy1 = sandbox::kEnergy1Cap;
        global().recordIsFirstAttack = true;
        const Query query{{"worldId", stage.text("worldId")}, {"levelId", stage.text("levelId")}, {"difficulty", 1}};
        request(runningScene(), endpoint::insertNormalWroldProcess, query, [](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            EXPECT_TRUE(pveResponse(reply, 1));
        });
    }

    std::set<std::string> heard_;
    std::string_view noticed_;
};

TEST_P(Walkthrough, TheGuideLeadsANewPlayerThroughEveryChapter) {
    logIn();
    ASSERT_NEAR(windowSize().height, GetParam() / 2, 1);
    tap("nameBox");
    type("小满");
    tap("goingame");

    double idle = 0;
    for (double played = 0; played < kLongestGameSeconds; played += kGlanceSeconds) {
        wait(kGlanceSeconds);
        const bool isWatching = scene() == scene::kPrologue || scene() == scene::kCampaignBattle || scene().empty();
        idle = obey() || isWatching ? 0 : idle + kGlanceSeconds;
        if (idle < kIdleSeconds) continue;

        const auto [chapter, step] = tutorial::current();
        ASSERT_TRUE(chapter == -1 || tutorial::atAny({{7, 9}, {10, 10}}))
            << "the guide is gone at " << chapter << "/" << step << " on " << scene() << ": " << describe(nodes());
        if (tutorial::isDone("help12")) break;
        fightNextStage();
        idle = 0;
    }

    for (const ConfigRow& row : tables()["helpDialogs_config"].rows()) {
        EXPECT_TRUE(row.isNull("content") || heard_.contains(row.text("content")))
            << "never said at " << row.text("chapter") << "/" << row.text("step");
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, Walkthrough, testing::Values(854, 1386));

}  // namespace
}  // namespace vesk

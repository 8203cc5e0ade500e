#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

#include "app/Launch.h"
#include "base/Files.h"
#include "platform/FailureBox.h"
#include "support/DamagedAssets.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// What the player would be told, and the exit code, when the game starts from these assets.
std::pair<std::vector<std::string>, int> play(const DamagedAssets& assets) {
    Settings settings;
    settings.home = assets.folder() + "/home";
    std::vector<std::string> lines;
    const int exitCode =
        playGame(settings, assets.folder(), [&lines](const std::string& line) { lines.push_back(line); });
    return {lines, exitCode};
}

TEST(StartUpFailure, ABadCellOrATableCutMidRowIsToldInOneLineThatNamesIt) {
    const struct {
        const char* bags;
        const char* fault;
    } cases[] = {
        {"id\tname\tbaseCount\n1\t英雄上限\t100\n2\t装备上限\t3x\n",
         R"(3: row 2, column baseCount: "3x" is not a whole number)"},
        {"id\tname\tbaseCount\n1\t英雄上限\t100\n2\t装备", "3: 2 cells under 3 columns"},
    };
    for (const auto& [bags, fault] : cases) {
        DamagedAssets assets;
        assets.replace("data/bags.tsv", bags);
        const auto [lines, exitCode] = play(assets);
        EXPECT_THAT(lines, ElementsAre("vesk: " + assets.folder() + "/data/bags.tsv:" + fault));
        EXPECT_EQ(exitCode, EXIT_FAILURE);
    }
}

// Before there is a window: a typeface that cannot be read would otherwise leave one blank.
TEST(StartUpFailure, ATypefaceThatCannotBeOpenedStopsTheStartBeforeTheWindow) {
    DamagedAssets assets;
    assets.remove("font.ttf");
    for (const bool missing : {true, false}) {
        if (!missing) writeFileAtomically(assets.folder() + "/font.ttf", "");
        const auto [lines, exitCode] = play(assets);
        EXPECT_THAT(lines, ElementsAre(StartsWith("vesk: cannot open the typeface " + assets.folder() + "/font.ttf: ")))
            << (missing ? "missing" : "empty");
        EXPECT_EQ(exitCode, EXIT_FAILURE);
    }
}

// A run in a script or a test asks for no window, so nothing waits for a player to close a box.
TEST(StartUpFailure, WithoutADisplayIsOneLineOnStandardErrorAndNoBox) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const std::optional<std::string> kept = asked ? std::optional<std::string>(asked) : std::nullopt;
    for (const char* runWithout : {"offscreen", "dummy"}) {
        setenv("SDL_VIDEODRIVER", runWithout, 1);
        EXPECT_FALSE(showFailureBox("vesk: no table"));
        testing::internal::CaptureStderr();
        reportFailure("vesk: no table");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "vesk: no table\n");
    }
    if (kept) {
        setenv("SDL_VIDEODRIVER", kept->c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
}  // namespace vesk

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "app/Launch.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "platform/FailureBox.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

// The shipped tables, copied so that one of them can be damaged, beside the shipped typeface.
class DamagedAssets : public testing::Test {
protected:
    DamagedAssets() {
        fs::copy(assetFolder() + "/data", data(), fs::copy_options::recursive);
        fs::create_symlink(assetFolder() + "/font.ttf", typeface());
    }

    std::string data() const { return folder_.path() + "/data"; }
    std::string typeface() const { return folder_.path() + "/font.ttf"; }

    // What the player would be told, and the exit code.
    std::pair<std::vector<std::string>, int> play() const {
        Settings settings;
        settings.home = folder_.path() + "/home";
        std::vector<std::string> lines;
        const int exitCode =
            playGame(settings, folder_.path(), [&lines](const std::string& line) { lines.push_back(line); });
        return {lines, exitCode};
    }

private:
    TemporaryFolder folder_;
};

TEST_F(DamagedAssets, ABadCellOrATableCutMidRowIsToldInOneLineThatNamesIt) {
    const struct {
        const char* bags;
        const char* fault;
    } cases[] = {
        {"id\tname\tbaseCount\n1\t英雄上限\t100\n2\t装备上限\t3x\n",
         R"(3: row 2, column baseCount: "3x" is not a whole number)"},
        {"id\tname\tbaseCount\n1\t英雄上限\t100\n2\t装备", "3: 2 cells under 3 columns"},
    };
    for (const auto& [bags, fault] : cases) {
        writeFileAtomically(data() + "/bags.tsv", bags);
        const auto [lines, exitCode] = play();
        EXPECT_THAT(lines, ElementsAre("vesk: " + data() + "/bags.tsv:" + fault));
        EXPECT_EQ(exitCode, EXIT_FAILURE);
    }
}

// Before there is a window: a typeface that cannot be read would otherwise leave one blank.
TEST_F(DamagedAssets, ATypefaceThatCannotBeOpenedStopsTheStartBeforeTheWindow) {
    fs::remove(typeface());
    for (const bool missing : {true, false}) {
        if (!missing) writeFileAtomically(typeface(), "");
        const auto [lines, exitCode] = play();
        EXPECT_THAT(lines, ElementsAre(StartsWith("vesk: cannot open the typeface " + typeface() + ": ")))
            << (missing ? "missing" : "empty");
        EXPECT_EQ(exitCode, EXIT_FAILURE);
    }
}

// A run in a script or a test asks for no window, so nothing waits for a player to close a box.
TEST(StartUpFailure, WithoutADisplayIsOneLineOnStandardErrorAndNoBox) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string kept = driver ? driver : "";
    for (const char* runWithout : {"offscreen", "dummy"}) {
        setenv("SDL_VIDEODRIVER", runWithout, 1);
        EXPECT_FALSE(showFailureBox("vesk: no table"));
        testing::internal::CaptureStderr();
        reportFailure("vesk: no table");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "vesk: no table\n");
    }
    if (driver) {
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
}  // namespace vesk

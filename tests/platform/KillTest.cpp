#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <thread>

#include "base/Files.h"
#include "platform/PreferencesFile.h"

namespace vesk {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> draftsIn(const std::string& folder) {
    std::vector<std::string> drafts;
    for (const std::string& file : listFiles(folder)) {
        if (file.ends_with(".new")) drafts.push_back(file);
    }
    return drafts;
}

// The sandbox saves through the same `writeFileAtomically`, and clears its drafts through the same call.
TEST(Preferences, AKillDuringAFlushLosesNothingThatWasSavedBeforeAndItsDraftGoesAtTheNextOpen) {
    const std::string home = testing::TempDir() + "vesk-kill-" + std::to_string(getpid());
    PreferencesFile preferences(home);
    preferences.set("kept", std::string(100'000, 'k'));
    preferences.flush();
    pid_t killed = 0;
    for (int round = 1; round <= 20; ++round) {
        const pid_t writer = fork();
        ASSERT_NE(writer, -1) << "or the kill below would reach every process";
        if (writer == 0) {
            for (int n = 0;; ++n) {  // until it is killed
                preferences.set("counter", std::to_string(n));
                preferences.flush();
            }
        }
        std::this_thread::sleep_for(round * 1ms);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        killed = writer;
        ASSERT_EQ(PreferencesFile(home).get("kept").size(), 100'000);
        EXPECT_EQ(draftsIn(home), std::vector<std::string>{}) << "round " << round;
    }

    // The drafts of a writer that still runs, and those of another file in the same folder, stay.
    const std::string others[] = {fmt::format("preferences.json.{}.new", getppid()),
                                  fmt::format("state.json.{}.new", killed)};
    const std::string stale = fmt::format("preferences.json.{}.new", killed);
    for (const std::string& draft : {others[0], others[1], stale})
        writeFileAtomically(fmt::format("{}/{}", home, draft), "half");
    PreferencesFile reopened(home);
    EXPECT_EQ(draftsIn(home), (std::vector<std::string>{others[0], others[1]}));
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace vesk

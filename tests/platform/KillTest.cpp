#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <thread>

#include "platform/PreferencesFile.h"

namespace vesk {
namespace {

using namespace std::chrono_literals;

// The sandbox saves through the same `writeFileAtomically`.
TEST(Preferences, AKillDuringAFlushLosesNothingThatWasSavedBefore) {
    const std::string home = testing::TempDir() + "vesk-kill-" + std::to_string(getpid());
    PreferencesFile preferences(home);
    preferences.set("kept", std::string(100'000, 'k'));
    preferences.flush();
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
        ASSERT_EQ(PreferencesFile(home).get("kept").size(), 100'000);
    }
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace vesk

/*
 * Checks what preferences and passwords survive: a new run, a damaged or unreadable file, a failed
 * flush, a kill. Each test works in a temporary folder and reads back through a new object, so
 * that nothing held in memory can pass for saved. The keyring tests start the test program again
 * in a process with its own environment, and the outer process judges that run by its exit status
 * and by the files it left.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "base/Files.h"
#include "base/Log.h"
#include "base/TemporaryFolder.h"
#include "platform/Keyring.h"
#include "platform/PreferencesFile.h"

namespace vesk {
namespace {

using testing::ElementsAre;

TEST(Preferences, OnlyFlushedValuesOutliveTheRun) {
    const TemporaryFolder folder;
    const std::string home = folder.path() + "/not/yet/there";
    PreferencesFile first(home);
    // The key is not ASCII and the value holds a quote and a line break, so both have to survive
    // the escaping in the file.
    first.set("7一区help1", "a\"b\n侠");
    first.set("serverkey", "007");
    first.flush();
    // Set after the flush, and first is still alive when second reads: the value exists in memory
    // alone.
    first.set("musicStatus", "1");

    const PreferencesFile second(home);
    EXPECT_EQ(second.get("7一区help1"), "a\"b\n侠");
    EXPECT_EQ(second.get("serverkey"), "007");
    EXPECT_EQ(second.get("musicStatus"), "");
    // One name in the listing also means that the flush left no draft behind.
    EXPECT_THAT(listFiles(home), ElementsAre("preferences.json"));
}

TEST(Preferences, ADamagedFileIsSetAside) {
    // An empty file, JSON that breaks off, valid JSON that is no object, and bytes that are not
    // UTF-8 are all treated alike.
    for (const std::string damaged : {"", "{\"username\": \"cut", "[1]", "\xff\xfe"}) {
        const TemporaryFolder home;
        writeFileAtomically(home.path() + "/preferences.json", damaged);
        PreferencesFile preferences(home.path());
        EXPECT_TRUE(preferences.values().empty());
        preferences.set("username", "anew");
        preferences.flush();

        EXPECT_EQ(readFile(home.path() + "/preferences.json.damaged"), damaged);
        EXPECT_EQ(PreferencesFile(home.path()).get("username"), "anew");
    }
}

// Such a file may hold what the player chose: unlike garbage it stays, and the game runs on its defaults meanwhile.
TEST(Preferences, AFileThatCannotBeOpenedIsLeftAsItIsAndTheLogSaysWhy) {
    // spoil makes the file impossible to open; mend undoes that, so that the test can see what
    // became of the contents.
    struct Case {
        const char* reason;
        std::function<void(const std::string&path)> spoil, mend;
    };
    const Case cases[] = {
        {"a folder stands in its place", [](const std::string& path) { std::filesystem::create_directory(path); },
         [](const std::string& path) { std::filesystem::remove(path); }},
        {"this user may not read it",
         [](const std::string& path) {
             writeFileAtomically(path, R"({"serverkey": "7"})");
             std::filesystem::permissions(path, std::filesystem::perms::none);
         },
         [](const std::string& path) { std::filesystem::permissions(path, std::filesystem::perms::owner_all); }},
    };
    for (const Case& unreadable : cases) {
        // File permissions do not stop root from reading, so that case would prove nothing there.
        // Comparing the pointers is enough, as both come from the same array element.
        const bool rootReadsAnyway = unreadable.reason == cases[1].reason && geteuid() == 0;
        if (rootReadsAnyway) continue;
        const TemporaryFolder home;
        const std::string path = home.path() + "/preferences.json";
        unreadable.spoil(path);
        std::vector<std::string> warnings;
        // The sink is set before the constructor runs and taken away before warnings goes out of
        // scope at the end of the round.
        log::redirect([&](log::Level, std::string_view line) { warnings.emplace_back(line); });
        PreferencesFile preferences(home.path());
        preferences.set("serverkey", "9");
        preferences.flush();
        log::redirect({});

        EXPECT_TRUE(preferences.get("username").empty());
        // Exactly one warning is expected for the constructor, the set and the flush together.
        EXPECT_THAT(warnings, ElementsAre(testing::AllOf(testing::HasSubstr("cannot be opened"),
                                                         testing::HasSubstr(unreadable.reason))));
        unreadable.mend(path);
        // The saved 7 must come back, not the 9 that was set and flushed meanwhile. Where a folder
        // stood there is no file after mend, so the value is empty.
        EXPECT_EQ(PreferencesFile(home.path()).get("serverkey"), fileExists(path) ? "7" : "") << unreadable.reason;
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged")) << unreadable.reason;
    }
}

TEST(Preferences, AFlushThatFailsIsMadeUpForByTheNext) {
    const TemporaryFolder folder;
    const std::string home = folder.path() + "/home";
    writeFileAtomically(home, "a file in the folder's place");
    PreferencesFile preferences(home);
    preferences.set("username", "kept");
    preferences.flush();

    std::filesystem::remove(home);
    // Nothing was set since the failed flush, so the values must still count as unsaved for this
    // one to write them.
    preferences.flush();
    EXPECT_EQ(PreferencesFile(home).get("username"), "kept");
}

// The sandbox saves through the same routine.
TEST(Preferences, AKillInTheMiddleOfAFlushLosesNothingSavedBefore) {
    const TemporaryFolder home;
    PreferencesFile preferences(home.path());
    preferences.set("username", "kept");
    preferences.flush();

    const auto flushUntilKilled = [&preferences] {
        // A write past 5000 bytes raises SIGXFSZ, and the value alone has 10000, so the process
        // dies with the new file half written. The limits hold only in the child that EXPECT_EXIT
        // starts.
        const rlimit noCore{0, 0}, halfTheFile{5000, 5000};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &halfTheFile);
        preferences.set("long", std::string(10000, 'x'));
        preferences.flush();
    };
    EXPECT_EXIT(flushUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(PreferencesFile(home.path()).get("username"), "kept");
}

// Runs the current test again in a process with a bus and a home of its own, after a shell command. True in there.
bool insideOwnDesktop(const std::string& launcher, const std::string& preparation) {
    // The command below sets this variable, which keeps the inner process from starting yet
    // another one.
    if (std::getenv("VESK_OWN_DESKTOP")) return true;
    const TemporaryFolder home;
    // The program's path is passed as $0 of the inner shell. The filter names the suite Keyring,
    // so only tests of that suite can use this function. If the preparation fails, && skips the
    // test and the status is not 0.
    const std::string command = fmt::format(
        "env -u DISPLAY VESK_OWN_DESKTOP=1 HOME='{0}' XDG_DATA_HOME='{0}' XDG_RUNTIME_DIR='{0}' {1} "
        "sh -c '{2} && \"$0\" --gtest_filter=Keyring.{3}' '{4}'",
        home.path(), launcher, preparation, testing::UnitTest::GetInstance()->current_test_info()->name(),
        std::filesystem::read_symlink("/proc/self/exe").string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    // The inner run is over, and whatever it left in its home must not contain the password as
    // plain text.
    for (const std::string& file : listFiles(home.path())) {
        EXPECT_EQ(readFile(home.path() + "/" + file).value_or("").find("芝麻开门"), std::string::npos) << file;
    }
    return false;
}

TEST(Keyring, KeepsOnePasswordForEachHome) {
    // The piped word serves as the password that unlocks the daemon's keyring without a prompt.
    // The bus lasts as long as the command that dbus-run-session runs.
    if (!insideOwnDesktop("dbus-run-session", "printf unlock | gnome-keyring-daemon --unlock --components=secrets")) {
        return;
    }
    EXPECT_EQ(Keyring("/one").loadPassword(), "");
    Keyring("/one").storePassword("earlier");
    Keyring("/one").storePassword("芝麻开门");
    Keyring("/two").storePassword("other");
    EXPECT_EQ(Keyring("/one").loadPassword(), "芝麻开门");

    // An empty password clears the entry of this home and leaves the other one alone.
    Keyring("/one").storePassword("");
    EXPECT_EQ(Keyring("/one").loadPassword(), "");
    EXPECT_EQ(Keyring("/two").loadPassword(), "other");
}

TEST(Keyring, WithoutASecretServiceThePasswordStaysInMemory) {
    // Here the launcher is only one more assignment for env, and true is a preparation that does
    // nothing.
    if (!insideOwnDesktop("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent", "true")) return;
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    Keyring keyring(home);
    keyring.storePassword("芝麻开门");
    EXPECT_EQ(keyring.loadPassword(), "芝麻开门");
    EXPECT_EQ(Keyring(home).loadPassword(), "");
}

}  // namespace
}  // namespace vesk

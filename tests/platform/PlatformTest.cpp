/*
 * Checks the transport, the preferences file and the keyring from outside, through what a
 * callback, a folder or a second object for the same home gets to see. Preferences and passwords
 * are written by one object and read back by a new one, which stands for the next run of the
 * program. The Home fixture supplies the folder and removes it after each test.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/wait.h>

#include <filesystem>
#include <thread>

#include "base/Files.h"
#include "platform/CurlTransport.h"
#include "platform/Keyring.h"
#include "platform/PreferencesFile.h"

namespace vesk {
namespace {

using namespace std::chrono_literals;

class Home : public testing::Test {
protected:
    ~Home() override { std::filesystem::remove_all(home); }

    // The process id keeps test processes that run side by side apart; tests within one process
    // share the name, so the destructor has to clear the folder between them.
    const std::string home = testing::TempDir() + "vesk-platform-" + std::to_string(getpid());
};

TEST(Http, EveryRequestCompletesOnceInsideAPollWhateverGoesWrong) {
    httplib::Server server;
    server.Get("/echo", [](const auto& request, auto& reply) { reply.body = request.get_param_value("name"); });
    server.Get("/huge", [](const auto&, auto& reply) { reply.body.assign(5000, 'x'); });
    server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(2500ms); });
    const std::string base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&server] { server.listen_after_bind(); });

    // Each outcome is the status, a space and the body. /huge sends 5000 bytes against a limit of
    // 1000 and /slow sleeps 2500 ms against 2000, so both end as status 0 with no body, whereas a
    // 404 keeps its status.
    const std::map<std::string, std::string> expected{
        {base + "/echo?name=%E9%95%96", "200 镖"},
        {base + "/absent", "404 "},
        {base + "/huge", "0 "},
        {base + "/slow", "0 "},
        {"http://127.0.0.1:1/", "0 "},
        {"file:///etc/passwd", "0 "},
        {"not an address", "0 "},
    };
    // Callbacks append to their entry, so a second completion would lengthen the text and fail the
    // comparison. The map outlives the transport, which is gone before the outcomes are compared.
    std::map<std::string, std::string> outcomes;
    {
        CurlTransport http({.totalMs = 2000, .bodyBytes = 1000});
        for (const auto& [url, outcome] : expected) {
            http.get(url, [&outcomes, url](const HttpResponse& r) {
                outcomes[url] += std::to_string(r.status) + " " + r.body;
            });
        }
        EXPECT_THAT(outcomes, testing::IsEmpty());
        for (; http.inFlight() > 0; std::this_thread::sleep_for(2ms)) http.poll();
        http.poll();
    }
    server.stop();
    serving.join();
    EXPECT_EQ(outcomes, expected);
}

TEST_F(Home, ADamagedPreferencesFileIsSetAside) {
    writeFileAtomically(home + "/preferences.json", "{\"username\": \"镖");
    PreferencesFile preferences(home);
    EXPECT_EQ(preferences.get("username"), "");
    preferences.set("username", "镖头");
    preferences.flush();
    EXPECT_TRUE(fileExists(home + "/preferences.json.damaged"));
    EXPECT_EQ(PreferencesFile(home).get("username"), "镖头");
}

// The sandbox saves through the same `writeFileAtomically`.
TEST_F(Home, AKillDuringAFlushLosesNothingThatWasSavedBefore) {
    PreferencesFile preferences(home);
    preferences.set("kept", std::string(100'000, 'k'));
    preferences.flush();
    for (int round = 1; round <= 20; ++round) {
        const pid_t writer = fork();
        // The condition never changes within a process: the child flushes until it is killed, and
        // the parent skips the loop.
        for (int n = 0; writer == 0; ++n) {
            preferences.set("counter", std::to_string(n));
            preferences.flush();
        }
        // The delay grows from 1 to 20 ms, so that the kill strikes at different points of a
        // flush.
        std::this_thread::sleep_for(round * 1ms);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(PreferencesFile(home).get("kept").size(), 100'000);
    }
}

// `with-keyring` runs this beside a real daemon and says so; ctest also runs it without any session bus.
TEST_F(Home, ThePasswordOutlivesTheRunOnlyInAKeyring) {
    const bool hasKeyring = std::getenv("VESK_TEST_KEYRING") != nullptr;
    // Replaces any real bus address before the first Keyring is built, so that no keyring can be
    // reached.
    if (!hasKeyring) setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);

    Keyring keyring(home);
    keyring.storePassword("芝麻开门");
    EXPECT_EQ(keyring.loadPassword(), "芝麻开门");
    // A new object knows only what a keyring kept, while the one that stored the password returns
    // it either way.
    EXPECT_EQ(Keyring(home).loadPassword(), hasKeyring ? "芝麻开门" : "");
    EXPECT_EQ(Keyring(home + "/other").loadPassword(), "");
    EXPECT_THAT(listFiles(home), testing::IsEmpty());

    keyring.storePassword("");
    EXPECT_EQ(Keyring(home).loadPassword(), "");
}

}  // namespace
}  // namespace vesk

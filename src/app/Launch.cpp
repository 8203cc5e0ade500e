#include "app/Launch.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "app/StartUp.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Random.h"
#include "data/Tables.h"
#include "frame/Client.h"
#include "platform/CurlTransport.h"
#include "platform/DesktopChannel.h"
#include "platform/FailureBox.h"
#include "platform/Keyring.h"
#include "platform/PreferencesFile.h"
#include "platform/SdlAudio.h"
#include "platform/Window.h"

namespace vesk {
namespace {

void play(Settings settings, const std::string& assets) {
    if (settings.accountService.empty()) settings.accountService = Settings::kDefaultAccountService;
    if (settings.home.empty()) settings.home = defaultHome();
    const auto tables = Tables::load(assets + "/data");
    // Read by every label: without it the first screen would come up black.
    SdlRenderer::checkTypeface(assets);

    Window window(settings.width, settings.height, assets);
    SdlAudio audio;
    const SystemClock clock;
    Random random(clock.nowMs());
    CurlTransport http;
    PreferencesFile preferences(settings.home);
    Keyring keyring(settings.home);
    DesktopChannel channel(
        {settings.channel, settings.user, settings.accountService, settings.home, *tables, http, preferences});

    Client client(settings.forClient(),
                  {clock, random, window.renderer(), audio, &window, http, preferences, keyring, channel, channel},
                  tables, assets);
    lendDialogs(channel);
    startUp(client);

    const auto runFrame = [&](double seconds) {
        client.frame(seconds);
        window.draw(client.director);
    };
    runFrame(0);
    log::info("first frame drawn");  // tools/benchmark times the launch by this line
    while (!client.isQuitting()) {
        const double seconds = window.awaitNextFrame();
        if (!window.pump(client.director)) break;
        runFrame(seconds);
    }
    // Every end is told, so that a script that plays the game can tell it from a fault.
    log::info("the game ends: {}", client.isQuitting() ? "the player chose to quit" : "the window was closed");
}

}  // namespace

void reportFailure(const std::string& line) {
    fmt::print(stderr, "{}\n", line);
    std::fflush(stderr);  // before the box, which waits for the player
    showFailureBox(line);
}

int playGame(Settings settings, const std::string& assets, const FailureReport& report) {
    try {
        play(std::move(settings), assets.empty() ? assetFolder() : assets);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        report(fmt::format("vesk: {}", failure.what()));
        return EXIT_FAILURE;
    }
}

}  // namespace vesk

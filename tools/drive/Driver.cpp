// The driver's client and its clock. Its eyes and fingers are in DriverInput.cpp.
#include "drive/Driver.h"

#include "app/StartUp.h"
#include "base/Clock.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Random.h"
#include "base/TemporaryFolder.h"
#include "base/Text.h"
#include "data/Tables.h"
#include "drive/ScriptedChannel.h"
#include "drive/ScriptedTransport.h"
#include "engine/Assets.h"
#include "engine/Scheduler.h"
#include "frame/Client.h"
#include "frame/HttpUtil.h"
#include "frame/SceneUtil.h"
#include "platform/CurlTransport.h"
#include "platform/PreferencesFile.h"
#include "platform/SdlRenderer.h"
#include "sandbox/Sandbox.h"

namespace vesk {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr Size kUsualPixels{640, 960};

// Plays nothing. Effects and music go into one list, so their order to each other is kept.
class RecordingAudio final : public Audio {
public:
    SoundLog log;

    void playEffect(const std::string& path, bool) override { log.played.push_back(nameOf(path)); }
    void stopEffects() override {}
    void playMusic(const std::string& path, bool) override { log.played.push_back(log.music = nameOf(path)); }
    void stopMusic() override { log.music.clear(); }
    void setMusicVolume(float volume) override { log.musicVolume = volume; }

private:
    static std::string nameOf(std::string_view path) {
        // Keeps what follows the last "/sound/", subfolders included: "x/sound/skill/fire.ogg"
        // becomes "skill/fire". The path must contain that folder.
        constexpr std::string_view kFolder = "/sound/";
        return std::string(withoutFileEnding(path.substr(path.rfind(kFolder) + kFolder.size())));
    }
};

// What the drivers of one world share.
struct Server {
    // Declared before the sandbox, which is built on it, so it is destroyed after it. A frame of
    // one driver moves the time for all that share the server.
    ManualClock clock;
    std::optional<sandbox::Sandbox> sandbox;  // none when the server is remote
};

// The entries of a growing list that have not been reported yet.
template <class Entry, class Convert>
Json unreported(const std::vector<Entry>& entries, std::size_t& reported, Convert convert) {
    Json fresh = Json::array();
    // With 5 entries and `reported` at 3, entries 3 and 4 are given and the mark moves to 5.
    for (std::size_t i = reported; i < entries.size(); ++i) fresh.push(convert(entries[i]));
    reported = entries.size();
    return fresh;
}

Json toJson(const SeenNode& seen) {
    Json node = Json::object({{"name", seen.node->name()},
                              {"kind", seen.node->kind()},
                              {"text", seen.text},
                              {"picture", seen.picture},
                              {"rect", Json::array({seen.box.x, seen.box.y, seen.box.width, seen.box.height})},
                              {"enabled", seen.enabled}});
    if (const auto color = seen.color)
        node.editMembers().push_back({"color", Json::array({color->r, color->g, color->b})});
    return node;
}

}  // namespace

std::shared_ptr<const Tables> shippedTablesOnce() {
    // The path comes from the global assetFolder(), not from a driver's setting; a driver that
    // needs other tables gets them through Setup.
    static const auto tables = Tables::load(assetFolder() + "/data");
    return tables;
}

// In the order of their making: the client goes first at the end.
struct Driver::Parts {
    DriveSettings settings;
    std::shared_ptr<const Tables> tables;
    std::shared_ptr<Server> server;
    std::optional<TemporaryFolder> temporaryHome;
    std::unique_ptr<MemoryPreferences> preferences;
    MemoryCredentials credentials;
    Random random;
    RecordingAudio audio;
    std::optional<ScriptedTransport> transport;
    std::optional<ScriptedChannel> channel;
    std::optional<SdlRenderer> renderer;
    std::vector<std::string> errors;
    // How far dump() has read each list. The mark for commands belongs to the channel and starts
    // again with it in restart(); those for sounds and errors go on over launches.
    std::size_t reportedCommands = 0, reportedSounds = 0, reportedErrors = 0;
    std::int64_t frameCount = 0;
    std::optional<Client> client;

    std::string assetFolder() const {
        // The vesk:: is needed: without it the member function would call itself.
        return settings.assetFolder.empty() ? vesk::assetFolder() : settings.assetFolder;
    }
    std::string accountService() const {
        return settings.accountService.empty() ? Settings::kDefaultAccountService : settings.accountService;
    }
};

Driver::Driver() : Driver(Setup{}) {}

Driver::Driver(Setup setup) : parts_(std::make_unique<Parts>()) {
    Parts& p = *parts_;
    p.settings = std::move(setup.settings);
    p.tables = setup.tables ? setup.tables : shippedTablesOnce();
    p.random = Random(p.settings.seed);

    if (p.settings.home.empty()) {
        // The path is written into the settings, so later code reads settings.home in both cases.
        // These preferences live in Parts and so outlast a restart().
        p.settings.home = p.temporaryHome.emplace().path();
        p.preferences = std::make_unique<MemoryPreferences>();
    } else {
        p.preferences = std::make_unique<PreferencesFile>(p.settings.home);
    }

    p.server = setup.sharesServerWith ? setup.sharesServerWith->parts_->server : std::make_shared<Server>();
    Server& server = *p.server;
    if (p.settings.timeMs) server.clock.setMs(*p.settings.timeMs);
    // Asks the raw setting, since p.accountService() would put the default in place of an empty
    // one, and empty is what selects the sandbox.
    if (!p.settings.accountService.empty()) {
        p.transport.emplace(server.clock, std::make_unique<CurlTransport>());
        return;
    }
    // A second driver finds the sandbox of the first and keeps it, so its own seed only reaches
    // its own Random.
    if (!server.sandbox) server.sandbox.emplace(p.tables, server.clock, sandbox::SandboxOptions{p.settings.seed});
    // The lambda's reference stays good because Parts holds the server and declares it before the
    // transport.
    p.transport.emplace(server.clock, [&server](const std::string& url) { return server.sandbox->handle(url); });
}

Driver::~Driver() = default;

Client& Driver::client() {
    Parts& p = *parts_;
    if (p.client) {
        p.client->director.makeCurrent();
        return *p.client;
    }
    const Services services{clock(),     p.random,      renderer(),    p.audio,   nullptr,
                            transport(), preferences(), credentials(), channel(), channel()};
    ClientSettings clientSettings = p.settings.forClient();
    clientSettings.accountService = p.accountService();
    // Must be stored before frame() below, which calls client() again and would otherwise launch
    // without end. That inner frame also means that the first frames(1) on a new driver runs two
    // frames.
    p.client.emplace(clientSettings, services, p.tables, p.assetFolder());
    p.client->onError = [&p](const std::string& message) { p.errors.push_back(message); };
    lendDialogs(channel());
    startUp(*p.client);
    frame();
    return *p.client;
}

// The client goes before the channel and renderer it works with. client() makes those two anew, so
// changed settings reach them, while the transport stays. References taken earlier to any of the
// three are void afterwards.
void Driver::restart() {
    Parts& p = *parts_;
    p.client.reset();
    p.transport->abandon();
    p.channel.reset();
    p.renderer.reset();
    p.reportedCommands = 0;
    p.audio.stopMusic();
    client();
}

// The tap-to-login scene is passed only if present, and a login that leads anywhere but home
// returns without an error. A step that never comes fails in waitUntil().
void Driver::logIn() {
    if (scene() == scene::kTapToLogin) {
        tap("btn");
        waitUntil([this] { return scene() == scene::kLogin; });
    }
    waitUntil([this] { return transport().inFlight() == 0 && !isLoading(); });
    tap("goingame");
    waitUntil([this] { return scene() != scene::kLogin && !isLoading(); });
    if (scene() != scene::kHome) return;

    constexpr double kBoardOpens = 0.3;
    constexpr std::string_view kBoard = "home/ui_tc_start";
    wait(kBoardOpens);
    if (!shows(kBoard)) return;
    tap(windowSize().centre());
    waitUntil([&] { return !shows(kBoard); });
}

void Driver::frame() {
    // Sixtieths are no whole milliseconds, so the clock moves by the difference of two rounded moments.
    const std::int64_t count = ++parts_->frameCount;
    // Count 1 gives 16 - 0 = 16 ms, count 2 gives 33 - 16 = 17 and count 3 gives 50 - 33 = 17, so
    // 60 frames add up to exactly 1000. A fixed 16 would lose 40 ms a second.
    clock().advanceMs(count * 1000 / kFramesPerSecond - (count - 1) * 1000 / kFramesPerSecond);
    client().frame(1.0 / kFramesPerSecond);
}

void Driver::frames(int count) {
    while (count-- > 0) frame();
}

void Driver::wait(double seconds) {
    // Rounded to the nearest frame: 0.3 seconds are 18 frames, and 0 seconds are none, which
    // press() relies on for a tap.
    for (auto count = std::llround(seconds * kFramesPerSecond); count > 0; --count) {
        transport().awaitServer();
        frame();
    }
}

bool Driver::settled() {
    // Held replies count as in flight too, so the two numbers are compared instead of asking for
    // 0.
    return transport().inFlight() == transport().held() && !director().nextScene() &&
           !director().scheduler().hasUnfinished();
}

void Driver::settle(double mostSeconds) {
    // Launches first, so that settled() does not read the request counts before the launch had a
    // chance to send any.
    client();
    for (auto count = std::llround(mostSeconds * kFramesPerSecond); !settled(); --count) {
        if (count <= 0) {
            std::vector<std::string> running = director().scheduler().unfinished();
            for (const std::string& path : transport().pathsInFlight()) running.push_back("a request for " + path);
            if (director().nextScene()) running.emplace_back("the change of scene");
            fail(fmt::format("still running after {} seconds: {}", mostSeconds, join(running, ", ")));
        }
        transport().awaitServer();
        frame();
    }
}

void Driver::native(std::string code, std::string message) {
    client();
    channel().sendEvent(std::move(code), std::move(message));
    frames(1);
}

std::string Driver::scene() {
    return director().runningScene() ? director().runningScene()->name() : "(none)";
}

Json Driver::dump() {
    Json seen = Json::array();
    // nodes() launches the client if need be, so what the launch sent, played or reported is
    // already in the first dump.
    for (const SeenNode& node : nodes()) seen.push(toJson(node));
    Parts& p = *parts_;
    return Json::object({
        {"scene", scene()},
        {"nodes", std::move(seen)},
        {"native", unreported(channel().sent, p.reportedCommands, Json::arrayOf<ScriptedChannel::Command>)},
        {"sounds", unreported(sounds().played, p.reportedSounds, std::identity())},
        {"errors", unreported(errors(), p.reportedErrors, std::identity())},
    });
}

void Driver::shot(const std::string& file) {
    director().draw();  // labels sharpen on their second drawing at rest
    director().saveImage(file);
}

// Made at first use without starting the client, from the settings of that moment; later changes
// wait for restart().
ScriptedChannel& Driver::channel() {
    Parts& p = *parts_;
    if (!p.channel) {
        p.channel.emplace(DesktopChannel::Setup{p.settings.channel, p.settings.user, p.accountService(),
                                                p.settings.home, *p.tables, transport(), preferences()});
    }
    return *p.channel;
}

SdlRenderer& Driver::renderer() {
    Parts& p = *parts_;
    const Size asked{static_cast<float>(p.settings.width), static_cast<float>(p.settings.height)};
    // Only a width above 0 counts as a size that was asked for; otherwise both measures come from
    // kUsualPixels.
    if (!p.renderer) p.renderer.emplace(asked.width > 0 ? asked : kUsualPixels, p.assetFolder());
    return *p.renderer;
}

sandbox::Sandbox& Driver::sandbox() {
    if (!parts_->server->sandbox) throw Error("the server is remote");
    return *parts_->server->sandbox;
}

Director& Driver::director() {
    return client().director;
}
std::vector<std::string>& Driver::errors() {
    return parts_->errors;
}
SoundLog& Driver::sounds() {
    return parts_->audio.log;
}
ScriptedTransport& Driver::transport() {
    return *parts_->transport;
}
ManualClock& Driver::clock() {
    return parts_->server->clock;
}
MemoryPreferences& Driver::preferences() {
    return *parts_->preferences;
}
Credentials& Driver::credentials() {
    return parts_->credentials;
}
DriveSettings& Driver::settings() {
    return parts_->settings;
}

}  // namespace vesk

// The whole client without a window, on virtual time: for scenario tests, the gallery and vesk-drive's commands.
// Touches pass through the real dispatcher. Whatever cannot be done throws an Error that lists what is on the screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Settings.h"
#include "drive/Sight.h"

namespace vesk {

class Client;
class Credentials;
class Director;
class Json;
class ManualClock;
class MemoryPreferences;
class ScriptedChannel;    // drive/ScriptedChannel.h
class ScriptedTransport;  // drive/ScriptedTransport.h
class SdlRenderer;
class Tables;

namespace sandbox {
class Sandbox;
}

// The shipped tables, read once a process.
std::shared_ptr<const Tables> shippedTablesOnce();

// What the audio device was asked to do. Names are without folder and ending, as in "button_01" or "skill/fire".
struct SoundLog {
    std::vector<std::string> played;  // effects and music, oldest first
    std::string music;                // "" while none plays
    float musicVolume = 1;
};

class Driver {
public:
    struct Setup {
        DriveSettings settings = {};
        std::shared_ptr<const Tables> tables = {};  // the shipped ones when null
        Driver* sharesServerWith = nullptr;         // a second player: the same sandbox and the same clock
    };

    // The client starts with the first call that needs it, so preferences and scripts can be set up before.
    Driver();
    explicit Driver(Setup setup);
    ~Driver();

    // Ends the client and launches it again, with the same preferences, credentials and server.
    void restart();
    // Taps through from the launch to where the login leads, and closes the announcement board.
    void logIn();

    // Time, at 60 frames a second. `wait` pauses for each reply of a remote server; `frames` does not.
    void wait(double seconds);
    void frames(int count);
    // Runs until no request is in flight, no scene waits to take over and nothing is still to end by itself. Replies
    // held back by the transport, loops, frame updates, repeating timers and passing notices such as toasts do not
    // count. Fails, naming what still runs, when that takes longer than `mostSeconds`.
    void settle(double mostSeconds = 10);
    void waitUntil(const std::function<bool()>& condition, double mostSeconds = 30);
    void waitFor(std::string_view nameOrText, double mostSeconds = 30);

    // Touches; each is followed by one frame. A match is the topmost visible node of that name, or else that text.
    void tap(std::string_view nameOrText);
    void tapText(std::string_view text);
    void tap(Vec2 point);
    void tap(const Node& node);
    // For rows: taps the match that is nearest in the tree to another, as in tapBeside("桂花婶", "sellBtn").
    void tapBeside(std::string_view landmark, std::string_view nameOrText);
    void press(Vec2 point, double seconds);
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void wheel(Vec2 point, float notches);
    // Scrolls the lists on the screen, topmost first, until a match is in the middle of one, or as near as it gets.
    void scrollTo(std::string_view nameOrText);
    // Replaces the content of the focused edit box, then presses return.
    void type(std::string_view text);
    // An event from the channel to the SDK callback.
    void native(std::string code, std::string message = {});

    // What is on the screen.
    std::string scene();
    std::vector<SeenNode> nodes();
    std::vector<std::string> texts();  // of the labels, in drawing order
    bool shows(std::string_view nameOrText);
    bool showsTextWith(std::string_view part);
    bool showsPicture(std::string_view picture);
    SeenNode find(std::string_view nameOrText);
    std::vector<SeenNode> findAll(std::string_view nameOrText);
    std::string textOf(std::string_view name) { return find(name).text; }
    // The scene, its nodes, and the native commands, sounds and errors since the last dump.
    Json dump();
    void shot(const std::string& file);

    // What reached the error hook.
    std::vector<std::string>& errors();
    SoundLog& sounds();

    Client& client();  // also makes it the current one
    Director& director();
    ScriptedTransport& transport();
    ScriptedChannel& channel();
    sandbox::Sandbox& sandbox();  // throws when the server is remote
    ManualClock& clock();
    MemoryPreferences& preferences();
    Credentials& credentials();
    SdlRenderer& renderer();
    // A change counts from the next launch. Without a home folder of its own a driver has a temporary one.
    DriveSettings& settings();

private:
    struct Parts;

    void frame();
    bool settled();
    [[noreturn]] void fail(std::string_view problem);

    std::unique_ptr<Parts> parts_;
};

}  // namespace vesk

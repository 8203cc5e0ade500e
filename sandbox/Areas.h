// The game areas, one a file in areas/ that signs itself up, and all that such a file needs. See docs/sandbox.md.
#pragma once

#include <functional>

#include "net/Endpoints.h"
#include "sandbox/Request.h"
#include "sandbox/Rules.h"
#include "sandbox/Seeding.h"
#include "sandbox/Wire.h"

namespace vesk::sandbox {

using Handler = std::function<void(Request&)>;
using PlayerHook = std::function<void(World&, Player&)>;
using VeteranHook = std::function<void(World&, Player&, const Veteran&)>;

// What the areas have signed up for. Hooks run for real players only, never for bots.
class Registry {
public:
    struct Route {
        Handler handler;
        bool needsPlayer = true;
    };

    // For a logged-in player; anyone else is told to log in. Serving one path twice throws.
    void route(std::string_view path, Handler handler) { add(path, {std::move(handler), true}); }
    // For anyone: there is no `request.player()`.
    void openRoute(std::string_view path, Handler handler) { add(path, {std::move(handler), false}); }

    // A player was created; that includes the veterans.
    void onNewPlayer(PlayerHook hook) { hooks_.newPlayer.push_back(std::move(hook)); }
    // Then, for a veteran alone. Every scenario test runs these: name bots by id, do not look at them.
    void onVeteran(VeteranHook hook) { hooks_.veteran.push_back(std::move(hook)); }
    // Before the player's first request of a later day, after the daily counters and slots were emptied.
    void onNewDay(PlayerHook hook) { hooks_.newDay.push_back(std::move(hook)); }
    // Before each request of the player, for what time brings: payouts, bots that answer. No refusal undoes it.
    void beforeRequest(PlayerHook hook) { hooks_.beforeRequest.push_back(std::move(hook)); }
    // To add members to the full data load.
    void onFullLoad(Handler hook) { hooks_.fullLoad.push_back(std::move(hook)); }

    struct Hooks {
        std::vector<PlayerHook> newPlayer, newDay, beforeRequest;
        std::vector<VeteranHook> veteran;
        std::vector<Handler> fullLoad;
    };
    const Hooks& hooks() const { return hooks_; }
    const Route* find(std::string_view path) const;

    // Every area's routes and hooks. Handlers keep no state of their own, so all sandboxes share them.
    static const Registry& all();

private:
    void add(std::string_view path, Route route);

    std::map<std::string, Route, std::less<>> routes_;
    Hooks hooks_;
};

// Signs an area up, from a static object in its own file: `const AreaEntry entry{addBagArea};`. The sandbox's layer
// is linked whole, so that such a file stays in the program though nothing else calls into it.
struct AreaEntry {
    explicit AreaEntry(void (*add)(Registry&));
};

}  // namespace vesk::sandbox

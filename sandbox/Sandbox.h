// A stand-in for the account service and the game server, for playing and testing on one machine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/Http.h"

namespace vesk {
class Clock;
class Tables;
}  // namespace vesk

namespace vesk::sandbox {

struct Player;  // sandbox/Player.h
class World;    // sandbox/World.h

struct SandboxOptions {
    std::uint64_t seed = 1;
    std::string stateFile = {};  // empty: nothing is kept
};

class Sandbox {
public:
    // Throws when the state file exists and is not one, rather than overwrite it.
    Sandbox(std::shared_ptr<const Tables> tables, const Clock& clock, SandboxOptions options = {});
    ~Sandbox();

    // Answers a GET. The server list names the URL's own origin as the game server. An unknown path is a 404.
    HttpResponse handle(std::string_view url);

    // For tests: a user's player, to look at or to change. One that does not exist yet is created, named after the
    // user. A change reaches the client with the next reply.
    Player& player(const std::string& user);
    World& world() { return *world_; }
    // Every client is then told to log in again.
    void endSessions();

private:
    void save();

    std::unique_ptr<World> world_;
    std::string stateFile_;
    std::string saved_;
};

}  // namespace vesk::sandbox

// The sandbox's whole state: players, bots, what the areas share, and the open sessions.
// It remembers what was handed out for editing, so that a refused request can be undone.
#pragma once

#include <memory>
#include <optional>

#include "base/Clock.h"
#include "base/Random.h"
#include "data/Tables.h"
#include "net/ReplyEnvelope.h"
#include "sandbox/Player.h"

namespace vesk::sandbox {

// Bots are players that never log in. Number 0 is the strongest, and their levels fall from 72 to 8.
inline constexpr int kBotCount = 60;
inline constexpr Id kFirstBotId = 2'000'001;

constexpr Id botId(int number) {
    return kFirstBotId + number;
}
constexpr bool isBot(Id id) {
    return id >= kFirstBotId && id < kFirstBotId + kBotCount;
}

// Not saved: after a restart the client is told to log in again.
struct Session {
    std::string user;
    std::optional<Player> known;  // the state that the client is sure to hold
    std::size_t broadcastsSeen = 0;
};

class World {
public:
    World(std::shared_ptr<const Tables> tables, const Clock& clock, std::uint64_t seed);

    const Tables& tables() const { return *tables_; }
    const std::shared_ptr<const Tables>& sharedTables() const { return tables_; }
    const ConfigTable& table(std::string_view name) const { return (*tables_)[name]; }
    const Clock& clock() const { return clock_; }
    std::int64_t now() const { return clock_.nowMs(); }
    std::int64_t today() const { return clock_.localDay(clock_.nowSeconds()); }
    Random& random() { return random_; }

    // A player or a bot; an unknown id refuses the request. A bot is made when it is first looked at.
    // References stay valid. Ask again in each request, though, or the change cannot be undone.
    const Player& view(Id id) const;
    Player& edit(Id id);
    bool exists(Id id) const { return isBot(id) || players_.contains(id); }
    std::vector<Id> humanIds() const;
    bool isNameTaken(std::string_view name) const;
    bool isOnline(Id id) const;  // has logged in since the start; every third bot counts too

    // What an area keeps for all players, under its name. Absent at first.
    Json& slot(const std::string& area);

    // A line for everybody's marquee: `from` is a template of `notice_config`.
    void broadcast(int from, const Player& player, Tid won);
    const std::vector<Broadcast>& broadcasts() const { return broadcasts_; }

    // The rest is for the sandbox's core.

    std::optional<Id> playerIdOf(const std::string& user) const;
    Player& addPlayer(const std::string& user);
    std::map<std::string, Session>& sessions() { return sessions_; }

    // Keeps the changes since the last commit, and brings the fight value of the changed players up to date.
    void commit();
    void rollBack();

    Json save() const;
    void load(const Json& json);

private:
    std::shared_ptr<const Tables> tables_;
    const Clock& clock_;
    std::uint64_t seed_;
    Random random_;

    mutable std::map<Id, Player> players_;
    std::map<std::string, Id> playerIdByUser_;
    std::map<std::string, Json> slots_;
    std::map<std::string, Session> sessions_;
    std::vector<Broadcast> broadcasts_;

    std::map<Id, Player> playersBefore_;
    std::map<std::string, Json> slotsBefore_;
    std::size_t broadcastsBefore_ = 0;
};

}  // namespace vesk::sandbox

// All guilds, read from their shared slot into plain data and written back by `save`.
#pragma once

#include "sandbox/World.h"

namespace vesk::sandbox {

enum class Job { Leader = 1, ViceLeader = 2, Member = 3 };

struct GuildMember {
    Id playerId = 0;
    Job job = Job::Member;
    std::int64_t allContribution = 0;
    std::int64_t curContribution = 0;
};

struct Application {
    Id playerId = 0;
    std::int64_t time = 0;
};

struct Guild {
    static constexpr std::size_t kPlaces = 20;

    Id id = 0;
    std::string name = {};
    std::string message = {};
    std::int64_t exp = 0;
    Json lock = {};                         // absent while the guild has the default password
    std::vector<std::string> records = {};  // newest first
    std::vector<GuildMember> members = {};  // the leader first
    std::vector<Application> applications = {};

    GuildMember* member(Id playerId);  // null for anyone else
    bool hasApplicant(Id playerId) const;
    bool isFull() const { return members.size() >= kPlaces; }
    void record(std::string_view playerName, Id playerId, std::string_view type, std::int64_t time);
};

class Guilds {
public:
    // The bots' guilds are founded at the first look. Their leaders accept whoever has waited for a minute.
    explicit Guilds(World& world);
    void save();

    std::vector<Guild> all;

    // Null when there is none. Founding or dissolving a guild invalidates these.
    Guild* find(Id guildId);
    Guild* of(Id playerId);

    Guild& found(Id leaderId, std::string name);
    // Also drops the player's applications.
    void admit(Guild& guild, Id playerId);
    // So that a leader has someone to review.
    void letBotsApply(Guild& guild, std::size_t count);

private:
    void foundBotGuilds();
    void letBotsAccept();

    World& world_;
    Id lastId_ = 0;
};

// The bots from this number on belong to no guild at first.
inline constexpr int kFirstFreeBot = 35;

}  // namespace vesk::sandbox

// A guild and the player's place in it as the server describes them, and the rules that follow from those.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vesk {

class ConfigTable;
class Json;

inline constexpr int kGuildPlaces = 20;

namespace GuildJob {
inline constexpr int kLeader = 1;
inline constexpr int kViceLeader = 2;
inline constexpr int kMember = 3;
}  // namespace GuildJob

// Empty for an unknown job.
std::string jobText(int job);

struct GuildRecords {
    struct {
        std::string name;
        int level = 0;
        std::int64_t exp = 0;  // build points
        int playerAmount = 0;
        std::string message;  // the declaration
        std::string records;  // the contributions: "name,key,type,time;..."
    } guild;
    struct {
        int job = GuildJob::kMember;
        std::int64_t curContribution = 0;  // still to spend
        int contributeCount = 0;
        int visitCount = 0;
    } guildData;

    bool isLeader() const { return guildData.job == GuildJob::kLeader; }
    bool mayManage() const { return guildData.job < GuildJob::kMember; }

    static std::optional<GuildRecords> from(const Json& data);
};

// One line for each contribution. An entry that names no row of `build_config` gives none.
std::string contributionLines(std::string_view records, const ConfigTable& buildTable);

}  // namespace vesk

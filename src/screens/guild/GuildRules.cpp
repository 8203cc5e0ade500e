/*
 * Turns the server's guild data into typed records and into text for the screens. The records are
 * built in one step from the two objects of a reply; the text comes from a job number or from the
 * packed string of contributions. The functions share no state.
 */
#include "screens/guild/GuildRules.h"

#include "base/Json.h"
#include "base/Text.h"
#include "data/ConfigTable.h"

namespace vesk {

std::string jobText(int job) {
    switch (job) {
        case GuildJob::kLeader: return "会长";
        case GuildJob::kViceLeader: return "副会长";
        case GuildJob::kMember: return "成员";
    }
    return "";
}

std::optional<GuildRecords> GuildRecords::from(const Json& data) {
    const Json& guild = data["guild"];
    const Json& own = data["guildData"];
    // One object without the other counts as no records, so a caller cannot end up with half of
    // them.
    if (!guild.isObject() || !own.isObject()) return std::nullopt;
    return GuildRecords{
        .guild = {.name = guild["name"].text(),
                  .level = guild["level"].smallInteger(),
                  .exp = guild["exp"].integer(),
                  .playerAmount = guild["playerAmount"].smallInteger(),
                  .message = guild["message"].text(),
                  .records = guild["records"].text()},
        .guildData = {.job = own["job"].smallInteger(GuildJob::kMember),
                      .curContribution = own["curContribution"].integer(),
                      .contributeCount = own["contributeCount"].smallInteger(),
                      .visitCount = own["visitCount"].smallInteger()},
    };
}

std::string contributionLines(std::string_view records, const ConfigTable& buildTable) {
    constexpr std::size_t kName = 0, kType = 2;
    std::string lines;
    for (const std::string& entry : split_string(records, ";")) {
        const std::vector<std::string> fields = split_string(entry, ",");
        // "Bo,7,2,99" has type "2", which picks the row; with a `reward1` of 10 the line credits
        // Bo with 10. An entry of two fields or fewer has no type to look up.
        const ConfigRow* kind = fields.size() > kType ? buildTable.find(fields[kType]) : nullptr;
        if (kind) lines += fields[kName] + "提供了" + kind->text("reward1") + "建设值\n";
    }
    return lines;
}

}  // namespace vesk

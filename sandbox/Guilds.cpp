/*
 * Loads every guild from one shared world slot into plain structs, where callers look them up and
 * change them, and writes the whole list back. The constructor reads the slot, founds the bots'
 * guilds if the slot is still absent, and then lets bot leaders take in applicants who have waited
 * long enough. A change, even one made by the constructor, reaches the slot only through `save`.
 */
#include "sandbox/Guilds.h"

#include "base/Text.h"

namespace vesk::sandbox {
namespace {

constexpr const char* kSlot = "guilds";

// The braces fill the first five fields by position, so they must follow the order in which
// `Guild` declares them.
Guild read(const Json& json) {
    Guild guild{json["id"].integer(), json["name"].text(), json["message"].text(), json["exp"].integer(), json["lock"]};
    for (const Json& record : json["records"].items()) guild.records.push_back(record.text());
    for (const Json& member : json["members"].items()) {
        guild.members.push_back({member["playerId"].integer(), Job{member["job"].smallInteger()},
                                 member["allContribution"].integer(), member["curContribution"].integer()});
    }
    for (const Json& application : json["applications"].items()) {
        guild.applications.push_back({application["playerId"].integer(), application["time"].integer()});
    }
    return guild;
}

// A guild without applications gets no such member, so `read` relies on an absent one yielding no
// items. Jobs are stored as numbers, which makes the values of `Job` part of the saved format.
Json write(const Guild& guild) {
    Json json = Json::object({{"id", guild.id},
                              {"name", guild.name},
                              {"message", guild.message},
                              {"exp", guild.exp},
                              {"lock", guild.lock},
                              {"records", Json::arrayOf(guild.records)}});
    for (const GuildMember& member : guild.members) {
        json.member("members").push(Json::object({{"playerId", member.playerId},
                                                  {"job", static_cast<int>(member.job)},
                                                  {"allContribution", member.allContribution},
                                                  {"curContribution", member.curContribution}}));
    }
    for (const auto& [playerId, time] : guild.applications) {
        json.member("applications").push(Json::object({{"playerId", playerId}, {"time", time}}));
    }
    return json;
}

}  // namespace

GuildMember* Guild::member(Id playerId) {
    const auto found = std::ranges::find(members, playerId, &GuildMember::playerId);
    return found == members.end() ? nullptr : &*found;
}

bool Guild::hasApplicant(Id playerId) const {
    return std::ranges::count(applications, playerId, &Application::playerId) > 0;
}

void Guild::record(std::string_view playerName, Id playerId, std::string_view type, std::int64_t time) {
    constexpr std::size_t kRecordsKept = 30;
    // The separators in a name would forge fields and entries.
    const std::string plainName = replaceAll(replaceAll(playerName, ",", "，"), ";", "；");
    // The newest entry goes in front, so the cut at 30 drops the oldest. The `min` keeps a shorter
    // list from being padded with empty strings.
    records.insert(records.begin(), fmt::format("{},{},{},{}", plainName, playerId, type, time));
    records.resize(std::min(records.size(), kRecordsKept));
}

Guilds::Guilds(World& world) : world_(world) {
    const Json& stored = world.slot(kSlot);
    lastId_ = stored["lastId"].integer();
    for (const Json& guild : stored["all"].items()) all.push_back(read(guild));
    // Once `save` has filled the slot this no longer runs, even if the saved list is empty.
    if (!stored.present()) foundBotGuilds();
    letBotsAccept();
}

void Guilds::save() {
    Json guilds = Json::array();
    for (const Guild& guild : all) guilds.push(write(guild));
    world_.slot(kSlot) = Json::object({{"lastId", lastId_}, {"all", std::move(guilds)}});
}

Guild* Guilds::find(Id guildId) {
    const auto found = std::ranges::find(all, guildId, &Guild::id);
    return found == all.end() ? nullptr : &*found;
}

Guild* Guilds::of(Id playerId) {
    const auto found = std::ranges::find_if(all, [&](Guild& guild) { return guild.member(playerId) != nullptr; });
    return found == all.end() ? nullptr : &*found;
}

// Ids count up from the saved `lastId_`, so a dissolved guild's id isn't given out again. The new
// guild starts without members, so the founder is at the front after `admit`.
Guild& Guilds::found(Id leaderId, std::string name) {
    Guild& guild = all.emplace_back(Guild{.id = ++lastId_, .name = std::move(name)});
    admit(guild, leaderId);
    guild.members.front().job = Job::Leader;
    return guild;
}

// Checks neither for a free place nor for an existing membership. The id comes by value, so it
// outlives the application it may have been read from, which is erased here.
void Guilds::admit(Guild& guild, Id playerId) {
    guild.members.push_back({playerId});
    for (Guild& each : all) {
        std::erase_if(each.applications, [&](const Application& open) { return open.playerId == playerId; });
    }
}

// `count` is the total to reach, not the number to add: with 2 applications waiting and a count of
// 5, at most 3 bots apply.
void Guilds::letBotsApply(Guild& guild, std::size_t count) {
    for (int number = kFirstFreeBot; number < kBotCount && guild.applications.size() < count; ++number) {
        if (!of(botId(number))) guild.applications.push_back({botId(number), world_.now()});
    }
}

void Guilds::foundBotGuilds() {
    constexpr std::pair<const char*, const char*> kGuilds[] = {
        {"长风盟", "长风万里，镖到必达。"},         {"听雨楼", "小楼听雨，只候知音。"},
        {"铁骑营", "每日建设，三日不到者请自便。"}, {"烟波坞", "水路上的朋友，都来坐坐。"},
        {"落雁寨", "大碗喝酒，大秤分银！"},         {"青竹社", "新人老手一概欢迎。"},
        {"踏雪堂", "踏雪无痕，行侠有名。"},
    };
    constexpr int kCount = std::ssize(kGuilds), kExpStep = 4000;
    // Bots are dealt out in steps of 7: guild 0 gets bot 0 as its leader, then 7, 14, 21 and 28.
    // Its experience is 7 * 4000 = 28000, the last guild's 4000.
    for (int i = 0; i < kCount; ++i) {
        Guild& guild = found(botId(i), kGuilds[i].first);
        guild.message = kGuilds[i].second;
        guild.exp = (kCount - i) * kExpStep;
        for (int number = i + kCount; number < kFirstFreeBot; number += kCount) admit(guild, botId(number));
        guild.members.at(1).job = Job::ViceLeader;
    }
}

void Guilds::letBotsAccept() {
    const std::int64_t due = world_.now() - kSecondsPerMinute * 1000;
    for (Guild& guild : all) {
        if (!isBot(guild.members.front().playerId)) continue;
        // Looks only at the front, so the oldest application has to stand first. `admit` removes
        // it, which moves the loop on.
        while (!guild.isFull() && !guild.applications.empty() && guild.applications.front().time <= due) {
            admit(guild, guild.applications.front().playerId);
        }
    }
}

}  // namespace vesk::sandbox

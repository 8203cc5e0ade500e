// Guilds: finding, founding and running one, building and worship.
// The client merges none of these replies, so what they cost or grant reaches it with a later one.
#include "base/Text.h"
#include "sandbox/Areas.h"
#include "sandbox/Guilds.h"
#include "sandbox/Paging.h"
#include "sandbox/Secrets.h"
#include "sandbox/Seeding.h"

namespace vesk::sandbox {
namespace {

// Serves every guild request through a GuildDesk that lives for that one request. The desk loads
// the guilds, runs a single operation on them, sends its reply and saves, so nothing carries over
// in memory. Rights are checked through ownGuild, which finds the player's guild and compares his
// job with the least one the operation needs. Contributions feed the guild's experience and the
// member's balance, and worship spends that balance. The seeding functions at the end build guilds
// for veteran players with the same helpers.
constexpr std::string_view kDefaultPassword = "123456";  // as in the client's settings
constexpr int kLeastLevel = 20, kFoundingGold = 500, kSecondVisitGold = 30, kMostVisits = 2;
constexpr std::size_t kPageSize = 5, kMostApplications = 5, kLongestName = 24, kLongestMessage = 40;

Json result(int code) {
    return Json::object({{"result", code}});
}

Json outcome(bool succeeded) {
    return result(succeeded ? 1 : 2);
}

// Takes the first row whose `build` is still above the guild's experience, so the rows must be in
// rising order and there must be at least one. With rows at 100 and 300, 99 gives the first level
// and 100 already the second. Past the last threshold the last level holds.
int levelOf(const World& world, const Guild& guild) {
    const std::vector<ConfigRow>& levels = world.table("guildLevel_config").rows();
    const auto unreached =
        std::ranges::find_if(levels, [&](auto& level) { return guild.exp < level.integer("build"); });
    return static_cast<int>((unreached == levels.end() ? levels.back() : *unreached).integer("level"));
}

// The arena's slot names the holders of the ranks that have changed hands. 0 is a player who has never been there.
std::int64_t arenaRankOf(World& world, Id id) {
    for (const auto& [rank, holder] : world.slot("arena").members()) {
        if (holder.integer() == id) return parseInteger(rank).value_or(0);
    }
    // A bot that is not in the slot still has its starting rank, which follows its number: the
    // first bot is 1, the second 2.
    return isBot(id) ? id - kFirstBotId + 1 : 0;
}

bool isPassword(const Guild& guild, const std::string& given) {
    // Until a leader sets a password the guild has no lock, and the default one is accepted
    // instead.
    return guild.lock.present() ? opens(guild.lock, given) : given == kDefaultPassword;
}

// One request. Each public operation gives the reply's data.
class GuildDesk {
public:
    explicit GuildDesk(Request& request)
        : request_(request), world_(request.world), player_(request.player()), guilds_(world_) {}

    // Saving comes last, so an operation that refuses partway does not get as far as storing its
    // guild changes. Changes to guilds_ last beyond the request only through this call.
    void serve(Json (GuildDesk::*operation)()) {
        request_.replyOnly((this->*operation)());
        guilds_.save();
    }

    Json inGuild() { return Json::object({{"inGuild", guilds_.of(player_.id) ? 1 : 2}}); }

    Json browse() {
        return listing(pageOf(request_, guilds_.all, kPageSize, [this](const Guild& guild) { return row(guild); }));
    }

    Json ownApplications() {
        Json rows = Json::array();
        for (const Guild& guild : guilds_.all) {
            if (guild.hasApplicant(player_.id)) rows.push(row(guild));
        }
        return listing(std::move(rows));
    }

    Json apply() {
        constexpr int kApplied = 1, kAlreadyApplied = 2, kTooMany = 3;
        Guild* guild = guilds_.find(request_.integer("id"));
        // A player who has never quit has 0 as his leaving time and passes at once; one who has
        // must wait a full day, counted in milliseconds.
        require(guild && isFree() && world_.now() >= leftAt() + kSecondsPerDay * 1000);
        // A repeated application is reported as such even by a player at the limit. The limit is
        // tested before adding, so the fifth application goes through and the sixth is turned
        // away.
        if (guild->hasApplicant(player_.id)) return result(kAlreadyApplied);
        if (appliedTo().size() >= kMostApplications) return result(kTooMany);
        guild->applications.push_back({player_.id, world_.now()});
        return result(kApplied).set("idArr", appliedTo());
    }

    Json withdraw() {
        if (Guild* guild = guilds_.find(request_.integer("id"))) dropApplication(*guild, player_.id);
        return ownApplications();
    }

    Json found() {
        constexpr std::size_t kFirstApplicants = 2;
        const std::string name = request_.text("name");
        // The name is measured in characters, not bytes, so a Chinese name may be as long as a
        // Latin one. All of this is checked before the gold is spent.
        require(isFree() && !name.empty() && characterCount(name) <= kLongestName);
        spend(player_, CurrencyTid::kGold, kFoundingGold);
        guilds_.letBotsApply(guilds_.found(player_.id, name), kFirstApplicants);
        return records();
    }

    Json records() {
        const Guild& guild = ownGuild();
        const Json own = Json::object({{"job", static_cast<int>(self().job)},
                                       {"curContribution", self().curContribution},
                                       {"contributeCount", player_.dailySlots["guildContributions"].integer()},
                                       {"visitCount", player_.dailySlots["guildVisits"].integer()}});
        Json record = row(guild);
        record.set("level", levelOf(world_, guild)).set("exp", guild.exp).set("records", join(guild.records, ";"));
        return Json::object({{"guild", record}, {"guildData", own}});
    }

    Json declare() {
        // A message that is too long is cut to fit, not refused.
        ownGuild(Job::ViceLeader).message = firstCharacters(request_.text("message"), kLongestMessage);
        return records();
    }

    Json changePassword() {
        Guild& guild = ownGuild(Job::Leader);
        const std::string fresh = request_.text("newPwd");
        // The first change has to give the default password as the old one, since isPassword falls
        // back to it while no lock is set.
        const bool accepted = !fresh.empty() && isPassword(guild, request_.text("oldPwd"));
        if (accepted) guild.lock = lockWith(fresh);
        return outcome(accepted);
    }

    Json dissolve() {
        // On this request the `message` field carries the password.
        if (!isPassword(ownGuild(Job::Leader), request_.text("message"))) return outcome(false);
        // The id is copied into the lambda before the erasing starts. A reference to the guild
        // would not do, as erase_if moves the elements of the list it belongs to.
        std::erase_if(guilds_.all, [id = ownGuild().id](const Guild& guild) { return guild.id == id; });
        return outcome(true);
    }

    Json contribute() {
        const ConfigRow& kind = request_.row("build_config", "type");
        // countToday includes the present visit, so comparing with 1 allows one contribution a
        // day.
        require(countToday("guildContributions") == 1 && player_.vip >= kind.integer("vipLevel"));
        spend(player_, CurrencyTid::kMoney, kind.integer("cost1"));
        spend(player_, CurrencyTid::kGold, kind.integer("cost2"));
        ownGuild().exp += kind.integer("reward1");
        ownGuild().record(player_.name, player_.id, kind.key(), world_.now());
        // Both totals grow together here, but worship lowers only curContribution. That one is the
        // balance to spend, and allContribution the lifetime sum.
        self().allContribution += kind.integer("reward2");
        self().curContribution += kind.integer("reward2");
        return records();
    }

    Json worship() {
        const ConfigRow& temple = world_.table("morvelin_config").at(1);
        const std::int64_t visit = countToday("guildVisits");
        require(visit <= kMostVisits && self().curContribution >= temple.integer("cost"));
        self().curContribution -= temple.integer("cost");
        // The first visit of the day costs contribution alone, the second also gold, and a third
        // is refused above.
        if (visit > 1) spend(player_, CurrencyTid::kGold, kSecondVisitGold);
        grant(player_, temple.text("reward"));
        return records();
    }

    Json members() {
        Json rows = Json::array();
        for (const GuildMember& member : ownGuild().members) {
            rows.push(person(member.playerId, "name")
                          .set("job", static_cast<int>(member.job))
                          .set("online", world_.isOnline(member.playerId) ? 1 : 0)
                          .set("allContribution", member.allContribution)
                          .set("curContribution", member.curContribution));
        }
        return Json::object({{"guildPlayers", rows}});
    }

    Json expel() {
        const GuildMember* member = ownGuild().member(request_.integer("id"));
        // A smaller job value is a higher rank, so the leader can expel a vice-leader and a
        // vice-leader a plain member. Equal jobs fail the test, which also stops anyone from
        // expelling himself.
        const bool outranked = member && self().job < member->job;
        // The result was worked out beforehand because `member` points into the list that remove
        // shortens, and must not be used afterwards.
        if (outranked) remove(member->playerId);
        return members().set("msg", outranked ? 1 : 2);
    }

    Json quit() {
        // A leader can leave only by dissolving the guild. This also keeps him at the front of the
        // member list, where row looks for his name.
        if (self().job == Job::Leader) return outcome(false);
        remove(player_.id);
        player_.slots["guildLeftAt"] = world_.now();
        return outcome(true);
    }

    Json applicants() {
        Json rows = Json::array();
        for (const Application& open : ownGuild(Job::ViceLeader).applications) {
            rows.push(person(open.playerId, "playerName"));
        }
        return Json::object({{"applys", rows}});
    }

    Json accept() { return review(true); }
    Json reject() { return review(false); }

private:
    // Refuses a player without a guild, or with a job below `least`.
    Guild& ownGuild(Job least = Job::Member) {
        // The guild is searched for anew on each call, so the reference is good only until the
        // list of guilds or its order changes. `least` is an upper bound on the value: ViceLeader
        // lets in the leader and the vice-leader.
        Guild* guild = guilds_.of(player_.id);
        require(guild && guild->member(player_.id)->job <= least);
        return *guild;
    }
    GuildMember& self() { return *ownGuild().member(player_.id); }
    bool isFree() { return player_.level >= kLeastLevel && !guilds_.of(player_.id); }
    std::int64_t leftAt() { return player_.slots["guildLeftAt"].integer(); }

    // Counts the present deed before returning, so the first of the day gives 1. Calling it is
    // itself a change, so it belongs once in an operation.
    std::int64_t countToday(const std::string& deed) {
        Json& count = player_.dailySlots[deed];
        count = count.integer() + 1;
        return count.integer();
    }

    void remove(Id playerId) {
        std::erase_if(ownGuild().members,
                      [playerId](const GuildMember& member) { return member.playerId == playerId; });
    }

    static void dropApplication(Guild& guild, Id playerId) {
        std::erase_if(guild.applications, [playerId](const Application& open) { return open.playerId == playerId; });
    }

    Json review(bool accepted) {
        constexpr int kDone = 0, kExpired = 1, kFull = 2;
        Guild& guild = ownGuild(Job::ViceLeader);
        const Id id = request_.integer("id");
        if (!guild.hasApplicant(id)) return applicants().set("msg", kExpired);
        // A full guild keeps the application, so it can be accepted once there is room. Rejecting
        // skips this test and works in a full guild too.
        if (accepted && guild.isFull()) return applicants().set("msg", kFull);
        dropApplication(guild, id);
        if (accepted) guilds_.admit(guild, id);
        return applicants().set("msg", kDone);
    }

    Json appliedTo() const {
        Json ids = Json::array();
        for (const Guild& guild : guilds_.all) {
            if (guild.hasApplicant(player_.id)) ids.push(guild.id);
        }
        return ids;
    }

    Json listing(Json rows) {
        return Json::object({{"guilds", std::move(rows)}, {"idArr", appliedTo()}, {"levelTime", leftAt()}});
    }

    // The leader's name is read from the first member, so whatever reorders the members must leave
    // him in front. The guild's force is summed from its members each time and not stored.
    Json row(const Guild& guild) const {
        std::int64_t force = 0;
        for (const GuildMember& member : guild.members) force += world_.view(member.playerId).forcePoint;
        return Json::object({{"id", guild.id},
                             {"name", guild.name},
                             {"leaderName", world_.view(guild.members.front().playerId).name},
                             {"playerAmount", guild.members.size()},
                             {"forcePoint", force},
                             {"message", guild.message}});
    }

    // The two lists want the name under different keys, `name` for members and `playerName` for
    // applicants, so the caller passes the key.
    Json person(Id id, const std::string& nameMember) const {
        const Player& player = world_.view(id);
        return Json::object({{"playerId", id},
                             {nameMember, player.name},
                             {"level", player.level},
                             {"arenaRank", arenaRankOf(world_, id)},
                             {"forcePoint", player.forcePoint},
                             {"templateId", player.leader().tid}});
    }

    // The order of these members matters: they are initialised as declared, and guilds_ is built
    // from world_.
    Request& request_;
    World& world_;
    Player& player_;
    Guilds guilds_;
};

// A leader with a vice-leader, since no request appoints one.
void seedLeader(World& world, Player& player) {
    constexpr int kBots = 7, kApplicants = 3;
    const std::vector<ConfigRow>& kinds = world.table("build_config").rows();
    Guilds guilds(world);
    Guild& guild = guilds.found(player.id, "四海同心会");
    guild.message = "四海之内皆兄弟，一面镖旗走天下。";
    guild.exp = 6000;
    guild.members.front().allContribution = 2400;
    guild.members.front().curContribution = 600;
    // Each bot is admitted as if it had contributed once, going through the kinds in turn. Its
    // share of experience is added to the 6000 set above, and members.back() is the bot just
    // admitted.
    for (int number = kFirstFreeBot; number < kFirstFreeBot + kBots; ++number) {
        const ConfigRow& kind = kinds[number % kinds.size()];
        guilds.admit(guild, botId(number));
        guild.members.back().allContribution = guild.members.back().curContribution = kind.integer("reward2");
        guild.exp += kind.integer("reward1");
        guild.record(botName(world.tables(), number), botId(number), kind.key(), world.now());
    }
    // The founder is at 0, so 1 is the first bot admitted.
    guild.members.at(1).job = Job::ViceLeader;
    guilds.letBotsApply(guild, kApplicants);
    guilds.save();
}

// A plain member of the strongest bot's guild, who has built once and may worship. He was the first to join, so that
// his own row, the way out of the guild, is at the top of the list of members.
void seedMember(World& world, Player& player) {
    const ConfigRow& kind = world.table("build_config").at(2);
    Guilds guilds(world);
    Guild& guild = *guilds.of(botId(0));
    guilds.admit(guild, player.id);
    // Moves the newcomer from the end to just behind the leader and shifts the others back by one:
    // leader, A, B, player becomes leader, player, A, B. The reference to his entry is taken only
    // afterwards, since the rotation moves the values between places.
    std::rotate(guild.members.begin() + 1, guild.members.end() - 1, guild.members.end());
    GuildMember& self = guild.members.at(1);
    self.allContribution = self.curContribution = kind.integer("reward2");
    guild.exp += kind.integer("reward1");
    guild.record(player.name, player.id, kind.key(), world.now());
    guilds.save();
}

void seedVeteran(World& world, Player& player, const Veteran& veteran) {
    if (veteran.guild == GuildStanding::Leader) seedLeader(world, player);
    if (veteran.guild == GuildStanding::Member) seedMember(world, player);
}

}  // namespace

void addGuildArea(Registry& registry) {
    // The returned handler keeps only the pointer to the operation, and a new desk is built for
    // each request.
    const auto route = [&registry](std::string_view path, Json (GuildDesk::*operation)()) {
        registry.route(path, [operation](Request& request) { GuildDesk(request).serve(operation); });
    };
    route(endpoint::inGuild, &GuildDesk::inGuild);
    route(endpoint::queryGuild, &GuildDesk::browse);
    route(endpoint::querySelfApplies, &GuildDesk::ownApplications);
    route(endpoint::applyGuild, &GuildDesk::apply);
    route(endpoint::deleteSelfApply, &GuildDesk::withdraw);
    route(endpoint::insertGuild, &GuildDesk::found);
    route(endpoint::getGuild, &GuildDesk::records);
    route(endpoint::updateGuildMessage, &GuildDesk::declare);
    route(endpoint::updateGuildPassword, &GuildDesk::changePassword);
    route(endpoint::deleteGuild, &GuildDesk::dissolve);
    route(endpoint::guildContribute, &GuildDesk::contribute);
    route(endpoint::guildVisit, &GuildDesk::worship);
    route(endpoint::queryGuildPlayer, &GuildDesk::members);
    route(endpoint::deleteGuildPlayer, &GuildDesk::expel);
    route(endpoint::quitGuild, &GuildDesk::quit);
    route(endpoint::queryGuildApply, &GuildDesk::applicants);
    route(endpoint::updateGuildApply1, &GuildDesk::accept);
    route(endpoint::updateGuildApply2, &GuildDesk::reject);
    registry.onVeteran(seedVeteran);
}

const AreaEntry entry{addGuildArea};

}  // namespace vesk::sandbox

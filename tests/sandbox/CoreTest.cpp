/*
 * Checks the sandbox's rules outside the single game modes: sessions and new users, saved state,
 * what replies carry, rollback, levels, energies, daily rewards, payments and bots. Requests go
 * through send() when the envelope matters, such as its action, and through get() when the data is
 * enough. Many tests hold a reference to the sandbox's player, so they can prepare state directly
 * and see what a request did to it. Time passes when a test moves clock_, which makes recovery and
 * day changes exact.
 */
#include <cstdio>

#include "SandboxFixture.h"
#include "sandbox/Guilds.h"

namespace vesk::sandbox {
namespace {

using testing::HasSubstr;
using testing::Not;
using Core = SandboxFixture;

TEST_F(Core, LeadsANewUserFromTheServerListToAFullLoad) {
    const Json servers = get(endpoint::AccountCenter, {{"method", "servers"}});
    EXPECT_EQ(servers.items().back()["srvUrl"].text(), "http://sandbox");

    // Without a session the request is answered with an order to log in and without a key, but the
    // server's time is there already.
    const ReplyEnvelope early = send(endpoint::getDataUrl);
    EXPECT_EQ(early.action, "#login#");
    EXPECT_FALSE(early.key);
    EXPECT_EQ(early.resTime, clock_.nowMs());

    // The session exists before the player does: setPlayer answers 10002 until insertPlayer has
    // succeeded, and 10001 from then on.
    openSession("ann");
    EXPECT_EQ(send(endpoint::setPlayer).action, "10002");
    // A blank name, one with a bar in it, and one that a bot already bears.
    for (const std::string& name : {std::string(" "), std::string("a|b"), world().view(botId(3)).name}) {
        EXPECT_EQ(send(endpoint::insertPlayer, {{"id", 1}, {"name", name}}).action, "20002") << name;
    }
    EXPECT_EQ(send(endpoint::insertPlayer, {{"id", 1}, {"name", "阿&安"}}).action, "10000");
    EXPECT_EQ(send(endpoint::setPlayer).action, "10001");

    const ReplyEnvelope load = send(endpoint::getDataUrl);
    EXPECT_EQ(load.key, HandleKey{kKey});
    const Json& record = load.data["cardPlayer"];
    EXPECT_EQ(record["name"].text(), "阿&安");
    EXPECT_EQ(record["templateId"].integer(), 19101);
    EXPECT_EQ(record["level"].integer(), 1);
    EXPECT_GT(record["forcePoint"].integer(), 0);
    // Lists with nothing in them must still come as empty arrays, not be left out of the reply.
    for (const char* list :
         {"tempRewards", "bags", "variableDaily", "cardTeamEquipments", "tempEquipmentEnhancements"}) {
        EXPECT_EQ(load.data[list], Json::array()) << list;
    }
}

TEST_F(Core, TheVeteranOwnsOnlyRealThingsAndSomeOfEachKind) {
    openSession("veteran");
    EXPECT_EQ(send(endpoint::setPlayer).action, "10001");
    const Json bag = get(endpoint::getDataUrl)["playerBag"];
    ASSERT_EQ(bag.size(), 6u);
    for (const auto& [name, list] : bag.members()) {
        EXPECT_GT(list.size(), 1u) << name;
        for (const Json& entry : list.items())
            EXPECT_TRUE(tables()->findTemplate(entry["tid"].integer())) << entry.dump();
    }
}

// All of them in one world, each on a rank of his own, and each in the standing that lets him reach one of the guild's
// screens: the leader's hall, the member's, and the list of guilds.
TEST_F(Core, TheVeteransShareAWorldInEveryStandingOfAGuild) {
    struct Case {
        const char* user;
        int arenaRank;
        bool inGuild, mayQuit;
    };
    constexpr Case kCases[] = {{"veteran", 18, true, false}, {"member", 23, true, true}, {"drifter", 27, false, false}};
    // All three log in before anything is checked, so each rank and standing is read in a world
    // that already holds the others.
    for (const Case& veteran : kCases) logIn(veteran.user);
    for (const Case& veteran : kCases) {
        openSession(veteran.user);
        EXPECT_EQ(send(endpoint::setPlayer).action, "10001") << veteran.user;
        EXPECT_EQ(get(endpoint::queryPlayers)["areanaRank"].integer(), veteran.arenaRank) << veteran.user;
        EXPECT_EQ(get(endpoint::inGuild)["inGuild"].integer(), veteran.inGuild ? 1 : 2) << veteran.user;
        // The drifter has no guild to visit or quit; his turn ends here, and his application
        // follows after the loop.
        if (!veteran.inGuild) continue;
        EXPECT_FALSE(isRefused(endpoint::guildVisit)) << veteran.user;
        // The leader may not quit. The member really does leave here, so this check has to come
        // last in his turn.
        EXPECT_EQ(get(endpoint::quitGuild)["result"].integer(), veteran.mayQuit ? 1 : 2) << veteran.user;
    }
    openSession("drifter");
    EXPECT_EQ(get(endpoint::applyGuild, {{"id", Guilds(world()).of(botId(0))->id}})["result"].integer(), 1);
}

TEST_F(Core, KeepsProgressButNoSecretsAcrossARestart) {
    // The process id in the name keeps test runs that go on side by side away from each other's
    // file.
    const std::string file = fmt::format("{}vesk-state-{}.json", testing::TempDir(), getpid());
    // The new sandbox is built before the assignment destroys the old one, so it can load only
    // what was saved while the old one was still running.
    const auto restart = [&] { sandbox_ = std::make_unique<Sandbox>(tables(), clock_, SandboxOptions{1, file}); };
    const auto account = [&](const char* method, const char* password) {
        return send(endpoint::AccountCenter, {{"method", method}, {"account", "veteran"}, {"pwd", password}});
    };
    const auto logInWith = [&](const std::string& token) {
        return send(endpoint::login, {{"name", "veteran"}, {"password", token}, {"sdk", "default"}});
    };
    restart();
    EXPECT_EQ(account("auth", "hunter-2").action, "#fail#");
    EXPECT_EQ(account("reg", "hunter-2").action, "#success#");
    EXPECT_EQ(account("reg", "other").action, "#fail#");
    EXPECT_EQ(account("auth", "other").action, "#fail#");
    const std::string token = account("auth", "hunter-2").token;
    EXPECT_EQ(logInWith("guess").action, "20001");
    session_ = logInWith(token).sessionId;
    get(endpoint::shareReward);
    const Player before = sandbox_->player("veteran");
    // Looks for the password, the token and the session id in the saved file, where none of them
    // may appear as plain text.
    for (const std::string& secret : {std::string("hunter-2"), token, session_}) {
        EXPECT_THAT(readFile(file).value(), Not(HasSubstr(secret)));
    }

    const std::string draft = fmt::format("{}.{}.new", file, getpid());  // as a kill in the middle of a save leaves it
    writeFileAtomically(draft, "{\"players\": [");
    restart();
    EXPECT_FALSE(fileExists(draft));
    // The session has not outlived the restart, but the token has: it logs in again without
    // another call to the account center.
    EXPECT_EQ(send(endpoint::getDataUrl).action, "#login#");
    EXPECT_EQ(logInWith(token).action, "10000");
    EXPECT_TRUE(sandbox_->player("veteran") == before);

    writeFileAtomically(file, "{\"players\": [");
    // A damaged state file must stop the start rather than pass for an empty world. The throw
    // comes before the assignment, so sandbox_ keeps the previous instance.
    EXPECT_THROW(restart(), Error);
    std::remove(file.c_str());
}

TEST_F(Core, RepliesCarryWhatChangedAndNothingElse) {
    Player& player = logIn();
    get(endpoint::getDataUrl);
    // One reward is claimed and two are left. Gold and items have changed, so they are in the
    // reply; heroes and team have not, so they are absent.
    const Json claim = get(endpoint::updateATempReward, {{"tempId", player.pendingRewards[1].id}});
    EXPECT_EQ(claim["tempRewards"].size(), 2u);
    EXPECT_EQ(claim["cardPlayer"]["gold"].integer(), player.gold);
    EXPECT_TRUE(claim["playerBag"]["cardItems"].isArray());
    EXPECT_FALSE(claim["playerBag"]["cardRoles"].present());
    EXPECT_FALSE(claim["team"].present());

    // A change from outside is repeated until a reply that the client is sure to merge.
    addHero(player, 12101);
    world().broadcast(1100, player, 12101);
    // The broadcast is delivered with this reply and not again, while the new hero is still sent
    // with the next one.
    EXPECT_EQ(send(endpoint::connectStep).msg.size(), 1u);
    EXPECT_TRUE(get(endpoint::updateAllTempRewards)["playerBag"]["cardRoles"].present());
    const ReplyEnvelope quiet = send(endpoint::connectStep);
    EXPECT_FALSE(quiet.data["playerBag"].present());
    EXPECT_TRUE(quiet.msg.empty());
}

TEST_F(Core, ARefusalUndoesEveryChange) {
    const Player before = logIn();
    const std::int64_t botMoney = world().view(botId(0)).money;
    // Sets the state that rollBack() returns to; without it the undo would not be sure to stop
    // after the login.
    world().commit();

    Player& player = world().edit(before.id);
    // Pays in gold, heroes and items at once. The 10 of 99000 are the gold that goldSpent counts
    // below.
    spend(player, "99000*10,12001*2,90033*1");
    world().edit(botId(0)).money = 0;
    world().slot("scratch").set("changed", true);
    EXPECT_EQ(player.goldSpent, before.goldSpent + 10);
    EXPECT_THROW(spend(player, 12001, 1), Refusal) << "the third stands in the lineup";
    // A negative price would otherwise hand out gold.
    EXPECT_THROW(spend(player, CurrencyTid::kGold, -1), Refusal);
    EXPECT_THROW(consume(player, player.worn[0].id), Refusal);
    world().rollBack();

    // The rollback covers the player, the bot and the slot alike, and player still refers to the
    // live record afterwards.
    EXPECT_TRUE(player == before);
    EXPECT_EQ(world().view(botId(0)).money, botMoney);
    EXPECT_FALSE(world().slot("scratch").present());
    EXPECT_TRUE(isRefused(endpoint::updateATempReward, {{"tempId", "x"}}));
}

TEST_F(Core, LevelsPayGoldAndFromTenTheSecondEnergy) {
    Player& player = logIn("ann");
    const Player before = player;
    // Nine levels cost 1040 in all, so the player goes from 1 to 10 with 7 left over. Each level
    // pays 10 gold, 90 together; the 20 of the second energy come once, as only the last step
    // reaches ten.
    EXPECT_EQ(addExp(world(), player, 1040 + 7), 9);
    EXPECT_EQ(player.exp, 7);
    EXPECT_EQ(player.leader().level, 10);
    EXPECT_EQ(player.gold, before.gold + 90);
    EXPECT_EQ(player.energy2, before.energy2 + 20);
    addExp(world(), player, 1'000'000'000);
    EXPECT_EQ(player.level, kMaxPlayerLevel);
}

TEST_F(Core, EnergiesRecoverOnlyBelowTheirCaps) {
    Player& player = logIn("ann");
    clock_.advanceSeconds(kSecondsPerHour);
    get(endpoint::connectStep);
    // The request above has settled the hour, so what follows is counted from here.
    player.energy1 = 100;
    player.energy2 = 25;
    clock_.advanceSeconds(13 * 60);
    const Json record = get(endpoint::connectStep)["cardPlayer"];
    // 13 minutes give 2 points at one per 6 minutes. The minute left over is not lost:
    // recoverTime1 stands at the moment of the last point, 60,000 ms ago.
    EXPECT_EQ(record["energy1"].integer(), 102);
    EXPECT_EQ(record["recoverTime1"].integer(), clock_.nowMs() - 60'000);
    EXPECT_EQ(record["energy2"].integer(), 25);
}

TEST_F(Core, DailyRewardsComeOnceAndReturnTheNextDay) {
    Player& player = logIn("ann");
    const auto claimOnline = [&] { return get(endpoint::updateOnlineReward)["loginInfo"]["onlineCount"].integer(); };
    const auto shareGain = [&] {
        const std::int64_t before = player.gold;
        return get(endpoint::shareReward)["cardPlayer"]["gold"].integer() - before;
    };
    EXPECT_EQ(claimOnline(), 1);
    // The second online reward is due 120 seconds after the first: at 119 the count stays at 1,
    // one second later it becomes 2.
    clock_.advanceSeconds(119);
    EXPECT_EQ(claimOnline(), 1);
    clock_.advanceSeconds(1);
    EXPECT_EQ(claimOnline(), 2);
    EXPECT_GT(shareGain(), 0);
    EXPECT_EQ(shareGain(), 0);

    // The streak runs to 7 and then starts again at 1. The counter planted in variableDaily each
    // time must be gone the next day.
    for (const int streak : {2, 3, 4, 5, 6, 7, 1, 2}) {
        player.variableDaily[10001] = 1;
        clock_.advanceSeconds(kSecondsPerDay);
        const Json data = get(endpoint::getDataUrl);
        EXPECT_EQ(data["loginInfo"]["continuousCount"].integer(), streak);
        EXPECT_EQ(data["variableDaily"], Json::array());
    }
    // Skipping a day breaks the streak but not the total: the first day, eight in the loop and
    // this one make 10.
    clock_.advanceSeconds(2 * kSecondsPerDay);
    EXPECT_EQ(claimOnline(), 1);
    EXPECT_GT(shareGain(), 0);
    EXPECT_EQ(player.login.continuousCount, 1);
    EXPECT_EQ(player.login.loginCount, 10);
}

TEST_F(Core, AnOrderIsCreditedOnceAndOnlyByTheProvider) {
    Player& player = logIn("ann");
    const std::int64_t gold = player.gold;
    const auto pay = [&](int tier, const std::string& serial) {
        return send(endpoint::standInPayment, {{"playerId", player.id}, {"rechargeId", tier}, {"serial", serial}})
            .action;
    };
    const std::string serial = get(endpoint::insertOrder, {{"rechargeId", 1}})["order"]["cooOrderSerial"].text();
    // The client cannot report its own order as paid; the credit comes from the provider's call in
    // pay().
    EXPECT_TRUE(isRefused(endpoint::updateOrder, {{"cooOrderSerial", serial}}));
    // The tier must match the order's, which is 1. The failed attempt leaves the order open, so
    // the right tier still goes through, but just once.
    EXPECT_EQ(pay(7, serial), "#fail#");
    EXPECT_EQ(pay(1, serial), "#success#");
    EXPECT_EQ(pay(1, serial), "#fail#");
    EXPECT_EQ(player.gold, gold + 100 + 200);

    EXPECT_EQ(pay(3, ""), "#success#");
    EXPECT_EQ(player.gold, gold + 300 + 500 + 40);
    EXPECT_EQ(player.pay, 60);
    EXPECT_EQ(player.vip, 2);
    // Counts 100 and 500, the gold that was bought; the 200 and 40 on top of them are not
    // included.
    EXPECT_EQ(player.goldBought, 600);
}

TEST_F(Core, BotsHaveNamesOfTheirOwnAndWeakenDownTheList) {
    std::set<std::string> names;
    // The set drops duplicates, so its size equals kBotCount only if no two bots share a name.
    for (int number = 0; number < kBotCount; ++number) names.insert(world().view(botId(number)).name);
    EXPECT_EQ(std::ssize(names), kBotCount);
    EXPECT_GT(world().view(botId(0)).forcePoint, world().view(botId(30)).forcePoint);
    EXPECT_GT(world().view(botId(30)).forcePoint, world().view(botId(kBotCount - 1)).forcePoint);
}

// Lists of players show the leaders' faces: a ranking's top ten, a page of friends. A face fits the name's sex.
TEST_F(Core, BotsLeadWithFacesThatVaryDownTheListAndFitTheirNames) {
    const ConfigTable& heroes = world().table("roles_config");
    const ConfigTable& names = world().table("randomNames_config");
    // Goes through the bots in full tens; a shorter rest at the end would not be checked.
    for (int first = 0; first + 10 <= kBotCount; first += 10) {
        std::set<std::string> faces;
        for (int number = first; number < first + 10; ++number) {
            const Player& bot = world().view(botId(number));
            faces.insert(heroes.at(bot.leader().tid).text("pic"));
            // The last name decides: those from rows with an id above 200 are women's, and the
            // leader's gender must then be 2, otherwise 1.
            const bool isWomansName = std::ranges::any_of(names.rows(), [&](const ConfigRow& row) {
                return row.integer("id") > 200 && bot.name.ends_with(row.text("lastName"));
            });
            EXPECT_EQ(heroes.at(bot.leader().tid).integer("gender"), isWomansName ? 2 : 1) << bot.name;
        }
        // Two repeats among ten faces are tolerated.
        EXPECT_GE(std::ssize(faces), 8) << "bots from " << first;
    }
}

}  // namespace
}  // namespace vesk::sandbox

// The account service, logging in to the game server, and role creation.
//
// A user is a name. One that was registered with a password logs in with a token from "auth"; for any other the sandbox
// takes the desktop channel's word.
#include "base/Text.h"
#include "sandbox/Areas.h"
#include "sandbox/Secrets.h"
#include "sandbox/Seeding.h"

namespace vesk::sandbox {
namespace {

constexpr std::string_view kSuccess = "10000";
constexpr std::string_view kPlayerExists = "10001";
constexpr std::string_view kNoPlayerYet = "10002";
constexpr std::string_view kBadCredentials = "20001";
constexpr std::string_view kBadName = "20002";

constexpr std::size_t kLongestName = 12;
constexpr int kTokenRounds = 1;  // a token is random: there is nothing to guess

enum class ServerStatus { Open = 1, Maintenance = 5, Closed = 6 };

void listServers(Request& request) {
    const auto server = [&](const char* key, const char* name, ServerStatus status) {
        return Json::object({{"srvKey", key},
                             {"srvName", name},
                             {"status", static_cast<int>(status)},
                             {"srvUrl", request.url.origin},
                             {"versionUrl", request.url.origin + "/version/"}});
    };
    // A client that has not chosen yet takes the last.
    request.replyOnly(Json::array({server("s3", "三区 塞外孤烟", ServerStatus::Closed),
                                   server("s2", "二区 烟雨江南", ServerStatus::Maintenance),
                                   server("s1", "一区 镖行天下", ServerStatus::Open)}));
}

bool registerAccount(Request& request) {
    const std::string name = request.text("account");
    const std::string password = request.text("pwd");
    Json& accounts = request.world.slot("accounts");
    if (name.empty() || characterCount(name) > kLongestName || password.empty()) return false;
    if (accounts[name].present() || request.world.playerIdOf(name)) return false;

    accounts.set(name, lockWith(password));
    return true;
}

bool authenticate(Request& request) {
    const std::string name = request.text("account");
    Json& accounts = request.world.slot("accounts");
    if (!opens(accounts[name], request.text("pwd"))) return false;

    request.reply.account = name;
    request.reply.token = newSecret();
    Json& account = accounts.member(name);
    account.set("tokenHash", hashOf(request.reply.token, account["salt"].text(), kTokenRounds));
    return true;
}

void serveAccountCenter(Request& request) {
    const std::string method = request.text("method");
    request.reply.method = method;
    if (method == "servers") return listServers(request);

    require(method == "reg" || method == "auth");
    const bool accepted = method == "reg" ? registerAccount(request) : authenticate(request);
    request.reply.action = accepted ? replyAction::kSuccess : replyAction::kFail;
}

void logIn(Request& request) {
    World& world = request.world;
    const std::string token = request.text("password");
    // Some channels report no name, only a token.
    const std::string user = request.text("name").empty() ? token : request.text("name");
    const Json& account = world.slot("accounts")[user];
    if (token.empty() || (account.present() && !matches(account, "tokenHash", token, kTokenRounds))) {
        request.reply.action = kBadCredentials;
        return;
    }

    const Veteran* veteran = findVeteran(user);
    if (veteran && !world.playerIdOf(user)) createVeteran(world, *veteran);
    request.reply.action = kSuccess;
    request.reply.sessionId = newSecret();
    world.sessions()[request.reply.sessionId] = {user, std::nullopt, world.broadcasts().size()};
}

// These two come between the login and the first player, so they check the session themselves.
Handler withUser(void (*handler)(Request&, const std::string& user)) {
    return [handler](Request& request) {
        const auto session = request.world.sessions().find(request.url.sessionId);
        if (session == request.world.sessions().end()) throw NotLoggedIn{};
        handler(request, session->second.user);
    };
}

void findPlayer(Request& request, const std::string& user) {
    request.reply.action = request.world.playerIdOf(user) ? kPlayerExists : kNoPlayerYet;
}

void createRole(Request& request, const std::string& user) {
    World& world = request.world;
    const Tid leaderTid = request.row("ChooseHero_config", "id").integer("tid");
    const std::string name(trim(request.text("name")));
    request.reply.action = kSuccess;
    if (world.playerIdOf(user)) return;  // a repeat, after a reply that was lost

    // Mails and guild records hold names between these separators.
    if (name.empty() || characterCount(name) > kLongestName || name.find_first_of("|,;") != std::string::npos ||
        world.tables().hasForbidenWords(name) || world.isNameTaken(name)) {
        request.reply.action = kBadName;
        return;
    }
    createPlayer(world, user, name, leaderTid);
}

}  // namespace

void addAccountArea(Registry& registry) {
    registry.openRoute(endpoint::AccountCenter, serveAccountCenter);
    registry.openRoute(endpoint::login, logIn);
    registry.openRoute(endpoint::setPlayer, withUser(findPlayer));
    registry.openRoute(endpoint::insertPlayer, withUser(createRole));
}

const AreaEntry entry{addAccountArea};

}  // namespace vesk::sandbox

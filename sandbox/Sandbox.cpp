/*
 * Routes a URL to its handler and treats the handler's changes as one transaction. `handle` finds
 * the route, `serve` runs it and turns exceptions into replies, and the world is then saved if it
 * differs from the last save. For a route that needs a player, the session leads to the user and
 * the user to the player, who is first brought up to date with the clock. The reply then carries
 * the handler's data plus the differences in the player's state.
 */
#include "sandbox/Sandbox.h"

#include "base/Files.h"
#include "base/Log.h"
#include "sandbox/Areas.h"
#include "sandbox/Seeding.h"

namespace vesk::sandbox {
namespace {

constexpr int kHttpNotFound = 404;

// It has no key: the client obeys a directive only in a reply without one.
ReplyEnvelope directive(std::string_view action) {
    ReplyEnvelope reply;
    reply.action = action;
    return reply;
}

// The key is echoed from the query; a request without one gets a reply without one.
ReplyEnvelope withKey(ReplyEnvelope reply, const RequestUrl& url) {
    if (const auto key = url.query.find("key")) reply.key = HandleKey{Json(*key).smallInteger()};
    return reply;
}

// The day starts before the `newDay` hooks, which so find the daily counters cleared. The commit
// at the end separates this from the handler's work: a refusal later undoes the request but not
// the new day or the recovered energy.
void catchUpWithTime(World& world, Player& player) {
    const Registry::Hooks& hooks = Registry::all().hooks();
    recoverEnergies(world, player);
    if (player.login.lastDay < world.today()) {
        startDay(world, player);
        for (const PlayerHook& hook : hooks.newDay) hook(world, player);
    }
    for (const PlayerHook& hook : hooks.beforeRequest) hook(world, player);
    world.commit();
}

// The first comparison finds what this request changed, the second what has piled up since `known`
// was recorded. On a session's first reply there is no `known`, so just the first applies.
void addState(Json& data, Session& session, const Player& before, const Player& now) {
    wire::addChanges(data, before, now);
    // What time or other players changed is repeated until the player acts: the reply to a mere query may not be
    // merged.
    if (session.known) wire::addChanges(data, *session.known, now);
    if (!session.known || before != now) session.known = now;
}

ReplyEnvelope serveAnyone(World& world, const RequestUrl& url, const Handler& handler) {
    Request request(world, url, nullptr);
    handler(request);
    world.commit();
    return withKey(std::move(request.reply), url);
}

ReplyEnvelope servePlayer(World& world, const RequestUrl& url, const Handler& handler) {
    const auto found = world.sessions().find(url.sessionId);
    if (found == world.sessions().end()) throw NotLoggedIn{};
    Session& session = found->second;
    const std::optional<Id> id = world.playerIdOf(session.user);
    if (!id) throw NotLoggedIn{};

    catchUpWithTime(world, world.edit(*id));
    // A copy, taken after the catch-up, so that the comparison in `addState` sees the handler's
    // changes alone. What the catch-up changed shows up against `session.known` instead.
    const Player before = world.view(*id);
    Request request(world, url, &world.edit(*id));
    handler(request);
    world.commit();

    // After `replyOnly` the session's `known` stays as it is, so if it was set, the changes are
    // still found by a later reply.
    if (request.carriesState()) addState(request.reply.data, session, before, world.view(*id));
    const std::vector<Broadcast>& broadcasts = world.broadcasts();
    // The session remembers how far it has read, so it gets a broadcast once and in order. A
    // refused request never comes here, and its broadcasts wait for the next reply.
    while (session.broadcastsSeen < broadcasts.size())
        request.reply.msg.push_back(broadcasts[session.broadcastsSeen++]);
    return withKey(std::move(request.reply), url);
}

ReplyEnvelope serve(World& world, const RequestUrl& url, const Registry::Route& route) {
    try {
        world.commit();  // what a test has changed in between
        return route.needsPlayer ? servePlayer(world, url, route.handler) : serveAnyone(world, url, route.handler);
    } catch (const NotLoggedIn&) {
        return directive(replyAction::kLogin);
    } catch (Refusal& refusal) {
        // Undoes the changes since the last commit, which for a player's route means those of the
        // handler. A refusal with data is an ordinary keyed reply, one without is a directive.
        world.rollBack();
        if (!refusal.data.present()) return directive(replyAction::kError);
        ReplyEnvelope reply;
        reply.data = std::move(refusal.data);
        return withKey(std::move(reply), url);
    } catch (const std::exception& fault) {
        world.rollBack();
        log::error("sandbox: {} failed: {}", url.path, fault.what());
        return directive(replyAction::kError);
    }
}

}  // namespace

Sandbox::Sandbox(std::shared_ptr<const Tables> tables, const Clock& clock, SandboxOptions options)
    : world_(std::make_unique<World>(std::move(tables), clock, options.seed)),
      stateFile_(std::move(options.stateFile)) {
    // Without a path nothing is read, and `save` does nothing either.
    if (stateFile_.empty()) return;
    removeStaleDrafts(stateFile_);
    if (!fileExists(stateFile_)) return;
    const std::optional<Json> state = Json::parse(readFile(stateFile_).value_or(""));
    if (!state || !(*state)["players"].isArray()) throw Error("{} is not a sandbox state file", stateFile_);
    world_->load(*state);
}

Sandbox::~Sandbox() = default;

HttpResponse Sandbox::handle(std::string_view urlText) {
    const RequestUrl url = RequestUrl::parse(urlText);
    const Registry::Route* route = Registry::all().find(url.path);
    if (!route) return {kHttpNotFound, "not found"};

    ReplyEnvelope reply = serve(*world_, url, *route);
    reply.resTime = world_->now();
    // Refused requests are saved too, since the catch-up with time may have changed the player
    // before the refusal.
    save();
    return {kHttpOk, reply.dump()};
}

Player& Sandbox::player(const std::string& user) {
    if (!world_->playerIdOf(user)) {
        if (const Veteran* veteran = findVeteran(user)) {
            createVeteran(*world_, *veteran);
        } else {
            createPlayer(*world_, user, user, kFirstLeaderTid);
        }
    }
    // Makes the creation permanent before the caller gets the reference. What the caller then
    // changes is committed by the next request, at the start of `serve`.
    world_->commit();
    return world_->edit(*world_->playerIdOf(user));
}

void Sandbox::endSessions() {
    // The next request to a route that needs a player finds no session and is answered with the
    // login directive. Open routes still work.
    world_->sessions().clear();
}

void Sandbox::save() {
    if (stateFile_.empty()) return;
    std::string text = world_->save().dump();
    if (text == saved_) return;
    try {
        writeFileAtomically(stateFile_, text);
        // Recorded after the write has succeeded, so a failed one is tried again with the next
        // request. The failure is logged and the reply still goes out.
        saved_ = std::move(text);
    } catch (const std::exception& fault) {
        log::error("sandbox: progress is not being saved: {}", fault.what());
    }
}

}  // namespace vesk::sandbox

// One request as its handler sees it: the parameters, the player, and the reply in the making.
#pragma once

#include "net/Query.h"
#include "sandbox/Refusal.h"
#include "sandbox/World.h"

namespace vesk::sandbox {

class Request {
public:
    Request(World& world, const RequestUrl& url, Player* player) : world(world), url(url), player_(player) {}

    World& world;
    const RequestUrl& url;
    ReplyEnvelope reply;

    Player& player();

    // A parameter that is missing, or is no number, refuses the request.
    bool has(std::string_view name) const { return url.query.find(name).has_value(); }
    std::string text(std::string_view name) const;
    std::int64_t integer(std::string_view name) const;
    int integer(std::string_view name, int least, int most) const;
    std::vector<std::int64_t> integers(std::string_view name) const;  // of a repeated name, in order; may be empty
    // The row of `table` that a parameter names; refuses when there is none.
    const ConfigRow& row(std::string_view table, std::string_view name) const;

    // A member of the reply's `data`. The player's record and whatever else of their state changed are added for you.
    Request& set(std::string_view name, Json value);
    // Sends a top-level member of the player's state, such as "loginInfo", even if it did not change.
    Request& resend(std::string_view name);
    // The whole `data`, with nothing added: a scalar, a list, or another player's state.
    void replyOnly(Json data);
    bool carriesState() const { return carriesState_; }

private:
    Player* player_;
    bool carriesState_ = true;
};

}  // namespace vesk::sandbox

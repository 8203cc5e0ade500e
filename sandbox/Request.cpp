/*
 * Turns the parameters of a request into checked values and gathers the reply. Single parameters
 * go through `text`, which refuses the request when one is missing; the numeric readers and `row`
 * add their own checks on top. A refusal leaves the handler as an exception, so code after a read
 * can rely on the value.
 */
#include "sandbox/Request.h"

#include "base/Text.h"
#include "sandbox/Wire.h"

namespace vesk::sandbox {
namespace {

std::int64_t integerOrRefuse(std::string_view text) {
    const std::optional<std::int64_t> value = parseInteger(text);
    require(value.has_value());
    return *value;
}

}  // namespace

Player& Request::player() {
    if (!player_) throw Error("{} is an open route: it has no player", url.path);
    return *player_;
}

std::string Request::text(std::string_view name) const {
    const std::optional<std::string> value = url.query.find(name);
    require(value.has_value());
    return validUtf8(*value);
}

std::int64_t Request::integer(std::string_view name) const {
    return integerOrRefuse(text(name));
}

// The range is checked on 64 bits before the cast: with a range of 1 to 10, 4294967297 is refused
// and does not turn into 1.
int Request::integer(std::string_view name, int least, int most) const {
    const std::int64_t value = integer(name);
    require(value >= least && value <= most);
    return static_cast<int>(value);
}

std::vector<std::int64_t> Request::integers(std::string_view name) const {
    std::vector<std::int64_t> values;
    for (const std::string& value : url.query.all(name)) values.push_back(integerOrRefuse(value));
    return values;
}

const ConfigRow& Request::row(std::string_view table, std::string_view name) const {
    const ConfigRow* row = world.table(table).find(text(name));
    require(row != nullptr);
    return *row;
}

Request& Request::set(std::string_view name, Json value) {
    reply.data.set(name, std::move(value));
    return *this;
}

Request& Request::resend(std::string_view name) {
    return set(name, wire::fullState(player())[name]);
}

// Clearing the flag makes `servePlayer` skip `addState`, which would add the player's members to
// this data.
void Request::replyOnly(Json data) {
    reply.data = std::move(data);
    carriesState_ = false;
}

}  // namespace vesk::sandbox

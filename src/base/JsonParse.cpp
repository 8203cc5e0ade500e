// The only file that includes the JSON library, which is slow to compile.
#include <limits>
#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace vesk {
namespace {

// Builds a Json from the parser's events.
class Builder {
public:
    // Set by the `put` that finds no container open, which is the outermost value.
    Json result;

    bool null() { return put(Json()); }
    bool boolean(bool value) { return put(value); }
    bool number_integer(std::int64_t value) { return put(value); }
    // Values above the largest signed 64-bit integer are kept as a double, at the cost of their
    // last digits, rather than wrapping to a negative number.
    bool number_unsigned(std::uint64_t value) {
        const bool fits = value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return put(fits ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) { return put(value); }
    bool string(std::string& value) { return put(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& name) {
        // Adds the member as null at once; the `put` that follows fills in the last member, so the
        // name needs no storage of its own. A repeated name is added again.
        open_.back().editMembers().emplace_back(std::move(name), Json());
        return true;
    }
    // False from any event ends the parse, and `sax_parse` returns false in place of throwing.
    bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

private:
    // Values are copied and destroyed recursively, so the depth is bounded to keep the stack safe.
    static constexpr std::size_t kDeepest = 64;

    bool put(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().isArray()) {
            open_.back().push(std::move(value));
        } else {
            open_.back().editMembers().back().second = std::move(value);
        }
        return true;
    }

    bool open(Json container) {
        open_.push_back(std::move(container));
        // The 65th open container stops the parse.
        return open_.size() <= kDeepest;
    }

    bool close() {
        // The finished container has to leave the stack before `put` runs, because `put` adds to
        // whatever is on top, which must now be its parent.
        Json finished = std::move(open_.back());
        open_.pop_back();
        return put(std::move(finished));
    }

    // The containers begun but not ended, outermost first.
    std::vector<Json> open_;
};

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    // Text after the first complete value also fails the parse.
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return std::move(builder.result);
}

}  // namespace vesk

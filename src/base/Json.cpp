/*
 * Holds one JSON value in a variant and converts between its kinds on reading. The converting
 * reads rest on `optionalInteger`, `optionalNumber` and `text`, which try the stored kinds in
 * turn. Lookups go through `items` and `members`, which hand out shared empty lists when the kind
 * differs, so lookups can be chained without checks. Writes go through `editItems` and
 * `editMembers`, which discard a value of another kind. `dump` passes one string down the tree,
 * and `write` appends to it recursively.
 */
#include "base/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/Text.h"

namespace vesk {
namespace {

// Lookups that miss return references to these, so they have to outlive every call; a local in
// their place would dangle.
const Json kAbsent;
const Json::Array kNoItems;
const Json::Object kNoMembers;

std::optional<std::int64_t> truncated(std::optional<double> value) {
    constexpr double kLimit = 9.2e18;
    if (!value || !(std::abs(*value) < kLimit)) return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

void writeQuoted(std::string_view text, std::string& out) {
    out += '"';
    for (const char c : validUtf8(text)) {
        if (c == '"' || c == '\\') {
            out += {'\\', c};
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Both assignments go through a temporary, because the source may be a member of this very value.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    // The content has to leave `other` before `value_` is assigned, since that assignment destroys
    // the old tree and `other` with it when it is a member. Moving a value onto itself also keeps
    // it.
    auto taken = std::move(other.value_);
    value_ = std::move(taken);
    return *this;
}

Json Json::object(std::initializer_list<Member> members) {
    Json result;
    result.value_ = Object(members);
    return result;
}

Json Json::array(std::initializer_list<Json> items) {
    Json result;
    result.value_ = Array(items);
    return result;
}

bool Json::present() const {
    return !std::holds_alternative<std::monostate>(value_);
}
bool Json::isBool() const {
    return std::holds_alternative<bool>(value_);
}
bool Json::isNumber() const {
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_);
}
bool Json::isText() const {
    return std::holds_alternative<std::string>(value_);
}
bool Json::isArray() const {
    return std::holds_alternative<Array>(value_);
}
bool Json::isObject() const {
    return std::holds_alternative<Object>(value_);
}

std::optional<std::int64_t> Json::optionalInteger() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
    if (const auto* text = std::get_if<std::string>(&value_)) {
        // Whole numbers are read without going through a double, which is exact only up to 2^53:
        // "9007199254740993" would lose its last digit. Text such as "12.7" fails here and is cut
        // to 12 below.
        if (const auto whole = parseInteger(*text)) return whole;
    }
    return truncated(optionalNumber());
}

std::optional<double> Json::optionalNumber() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value_)) return *real;
    if (const auto* text = std::get_if<std::string>(&value_)) return parseNumber(*text);
    return std::nullopt;
}

int Json::smallInteger(int fallback) const {
    constexpr std::int64_t kLimit = 1'000'000'000;
    // The fallback is clamped like a stored value. 5'000'000'000 gives 1'000'000'000.
    return static_cast<int>(std::clamp(integer(fallback), -kLimit, kLimit));
}

std::string Json::text(std::string_view fallback) const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value_)) return numberText(*real);
    if (const auto* truth = std::get_if<bool>(&value_)) return *truth ? "true" : "false";
    return std::string(fallback);
}

bool Json::flag() const {
    // A stored boolean is no number to `optionalNumber`, so `true` is recognised through its text.
    // "1" counts as true by its number, "True" does not.
    return number() != 0 || text() == "true";
}

// A linear search; when a name occurs twice, the first one wins.
const Json& Json::operator[](std::string_view name) const {
    for (const auto& [key, value] : members()) {
        if (key == name) return value;
    }
    return kAbsent;
}

const Json& Json::at(std::size_t index) const {
    return index < items().size() ? items()[index] : kAbsent;
}
const Json::Array& Json::items() const {
    return isArray() ? std::get<Array>(value_) : kNoItems;
}
const Json::Object& Json::members() const {
    return isObject() ? std::get<Object>(value_) : kNoMembers;
}
std::size_t Json::size() const {
    // At least one of the two lists is empty, so the sum is the length of the other; text and
    // numbers have size 0.
    return items().size() + members().size();
}

// `value` is a separate object by the time the list changes, so it may be a copy of a member of
// this same object.
Json& Json::set(std::string_view name, Json value) {
    member(name) = std::move(value);
    return *this;
}

// The reference lasts only until the list of members changes: adding another one may move them
// all.
Json& Json::member(std::string_view name) {
    for (auto& [key, value] : editMembers()) {
        if (key == name) return value;
    }
    return editMembers().emplace_back(name, Json()).second;
}

void Json::erase(std::string_view name) {
    // Without the check, `editMembers` would turn a text or an array into an empty object just to
    // erase nothing.
    if (isObject()) std::erase_if(editMembers(), [name](const Member& member) { return member.first == name; });
}

Json& Json::push(Json value) {
    editItems().push_back(std::move(value));
    return *this;
}

Json::Array& Json::editItems() {
    return isArray() ? std::get<Array>(value_) : value_.emplace<Array>();
}
Json::Object& Json::editMembers() {
    return isObject() ? std::get<Object>(value_) : value_.emplace<Object>();
}

// Strict about kind and order: the integer 1 differs from the double 1.0, and two objects with the
// same members in another order are unequal.
bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}

std::string Json::dump() const {
    std::string out;
    write(out);
    return out;
}

void Json::write(std::string& out) const {
    if (isObject()) {
        out += '{';
        for (const Member& member : members()) {
            // Comparing addresses finds the first element, the only one without a comma before it.
            if (&member != members().data()) out += ',';
            writeQuoted(member.first, out);
            out += ':';
            member.second.write(out);
        }
        out += '}';
    } else if (isArray()) {
        out += '[';
        for (const Json& item : items()) {
            if (&item != items().data()) out += ',';
            item.write(out);
        }
        out += ']';
    } else if (const auto* text = std::get_if<std::string>(&value_)) {
        writeQuoted(*text, out);
    } else if (const auto* real = std::get_if<double>(&value_)) {
        // JSON has no NaN or infinity, so these become null. Other doubles keep every digit needed
        // to read them back, unlike `text`, which rounds to 14.
        out += std::isfinite(*real) ? fmt::format("{}", *real) : "null";
    } else {
        // Integers and booleans give their own text, and null falls back to "null". `this->` is
        // needed because the pointer `text` above hides the method.
        out += this->text("null");
    }
}

}  // namespace vesk

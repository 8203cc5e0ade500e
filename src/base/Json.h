// A JSON value that is safe to read whatever the peer sent.
//
// No read throws: a missing member, or one of the wrong kind, gives the fallback. The server sends a number as a number
// or as text, so both read as either. An absent member differs from 0 and from "": ask `present()`.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vesk {

class Json {
public:
    using Member = std::pair<std::string, Json>;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;  // in the order written

    Json();  // null, which is also what an absent member reads as
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json object(std::initializer_list<Member> members = {});
    static Json array(std::initializer_list<Json> items = {});
    template <class Range>
    static Json arrayOf(const Range& values) {
        Json result = array();
        for (const auto& value : values) result.push(value);
        return result;
    }

    // Nothing when the text is not JSON, or is nested absurdly deep.
    static std::optional<Json> parse(std::string_view text);
    std::string dump() const;

    bool present() const;  // neither absent nor null
    bool isBool() const;
    bool isNumber() const;
    bool isText() const;
    bool isArray() const;
    bool isObject() const;

    // A number, or text that spells one. Fractions are cut towards zero; what does not fit 64 bits is no integer.
    std::optional<std::int64_t> optionalInteger() const;
    std::optional<double> optionalNumber() const;
    std::int64_t integer(std::int64_t fallback = 0) const { return optionalInteger().value_or(fallback); }
    double number(double fallback = 0) const { return optionalNumber().value_or(fallback); }
    // For levels, counts and codes: clamped to a billion either way, so that adding two never overflows.
    int smallInteger(int fallback = 0) const;
    // Text as it is, a number in its shortest form, a boolean as "true" or "false".
    std::string text(std::string_view fallback = {}) const;
    // True for `true`, "true" and any number but 0.
    bool flag() const;

    const Json& operator[](std::string_view name) const;
    const Json& at(std::size_t index) const;
    const Array& items() const;     // empty unless this is an array
    const Object& members() const;  // empty unless this is an object
    std::size_t size() const;

    // Writing turns a value of another kind into an object or an array first.
    Json& set(std::string_view name, Json value);  // returns this object
    Json& member(std::string_view name);           // created as null when absent
    void erase(std::string_view name);
    Json& push(Json value);  // returns this array
    Array& editItems();
    Object& editMembers();

    bool operator==(const Json& other) const;

private:
    void write(std::string& out) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace vesk

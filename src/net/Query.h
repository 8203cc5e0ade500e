// The parameters of a request, and the URL around them.
// A `Query` holds plain values in order, repeated names included; each is percent-encoded once, by `text()`.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

// Every byte but letters, digits and "-._~" becomes "%" and two upper-case hexadecimal digits.
std::string encodeParamValue(std::string_view value);
// A "%" without two hexadecimal digits stands for itself.
std::string decodeParamValue(std::string_view value);

class Query {
public:
    struct Param {
        Param(std::string_view name, std::string_view value) : name(name), value(value) {}
        template <std::integral T>
        Param(std::string_view name, T value) : name(name), value(std::to_string(value)) {}

        std::string name;
        std::string value;

        bool operator==(const Param&) const = default;
    };

    Query() = default;
    Query(std::initializer_list<Param> params) : params_(params) {}

    // Reads "a=1&b=x%20y".
    static Query parse(std::string_view text);

    template <class Value>
    Query& add(std::string_view name, const Value& value) {
        params_.emplace_back(name, value);
        return *this;
    }

    // One pair for each value: "ids=1&ids=2".
    template <class Range>
    Query& addEach(std::string_view name, const Range& values) {
        for (const auto& value : values) add(name, value);
        return *this;
    }

    // A copy whose text starts with "&", as many operations send it.
    Query withLeadingAmpersand() const;

    std::string text() const;

    const std::vector<Param>& params() const { return params_; }
    std::optional<std::string> find(std::string_view name) const;  // the first of that name
    std::vector<std::string> all(std::string_view name) const;

private:
    std::vector<Param> params_;
    bool leadingAmpersand_ = false;
};

// `base` + `path` + ";jsessionid=…" + "?" + the query; a bare ";" when `sessionId` is empty; "&key=…" when given.
std::string gameUrl(std::string_view base, std::string_view path, std::string_view sessionId, const Query& query,
                    std::optional<int> key = std::nullopt);

// A URL taken apart again, as a server sees it.
struct RequestUrl {
    std::string origin;  // "http://host:port"; empty when the URL starts at its path
    std::string path;
    std::string sessionId;
    Query query;

    static RequestUrl parse(std::string_view url);
};

}  // namespace vesk

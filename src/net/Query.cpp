/*
 * Turns request parameters into URL text and back. `gameUrl` puts `Query::text`, which escapes
 * each value, into a URL; `RequestUrl::parse` takes a URL apart with `cutAt` and lets
 * `Query::parse` unescape the values. In between, a `Query` holds unescaped values, so one that is
 * encoded before `add` comes out encoded twice. Names are written and read as they stand, without
 * escaping.
 */
#include "net/Query.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/Text.h"

namespace vesk {
namespace {

constexpr std::string_view kSessionParameter = "jsessionid=";

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// What stands before the first separator, and what stands after it.
std::pair<std::string_view, std::string_view> cutAt(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace

std::string encodeParamValue(std::string_view value) {
    std::string encoded;
    for (const char c : value) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // The cast keeps the byte between 0 and 255 where `char` is signed: 0xE4 becomes
            // "%E4".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string decodeParamValue(std::string_view value) {
    std::string decoded;
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        // Both digits must lie inside the text: "%41" has size 3, so 0 + 2 passes, while "%4"
        // keeps its "%".
        if (c == '%' && i + 2 < value.size()) {
            const char* digits = value.data() + i + 1;
            unsigned char byte = 0;
            if (std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
                c = static_cast<char>(byte);
                i += 2;
            }
        }
        decoded += c;
    }
    return decoded;
}

Query Query::parse(std::string_view text) {
    Query query;
    query.leadingAmpersand_ = text.starts_with('&');
    for (const std::string& pair : split_string(text, "&")) {
        // Only the first "=" separates: "a=b=c" gives the value "b=c", and a bare "a" gives an
        // empty one.
        const auto [name, value] = cutAt(pair, '=');
        query.add(name, decodeParamValue(value));
    }
    return query;
}

Query Query::withLeadingAmpersand() const {
    Query copy = *this;
    copy.leadingAmpersand_ = true;
    return copy;
}

std::string Query::text() const {
    std::string text;
    for (const Param& param : params_) {
        // Two pairs read "&a=1&b=2" with the flag and "a=1&b=2" without it. With no pairs the text
        // is empty either way.
        if (leadingAmpersand_ || !text.empty()) text += '&';
        text += param.name + '=' + encodeParamValue(param.value);
    }
    return text;
}

std::optional<std::string> Query::find(std::string_view name) const {
    const auto found = std::ranges::find(params_, name, &Param::name);
    if (found == params_.end()) return std::nullopt;
    return found->value;
}

std::vector<std::string> Query::all(std::string_view name) const {
    std::vector<std::string> values;
    for (const Param& param : params_) {
        if (param.name == name) values.push_back(param.value);
    }
    return values;
}

std::string gameUrl(std::string_view base, std::string_view path, std::string_view sessionId, const Query& query,
                    std::optional<int> key) {
    std::string url = fmt::format("{}{};", base, path);
    if (!sessionId.empty()) url += fmt::format("{}{}", kSessionParameter, encodeParamValue(sessionId));
    url += '?' + query.text();
    // The "&" stands even after an empty query, which gives "?&key=4001".
    if (key) url += fmt::format("&key={}", *key);
    return url;
}

RequestUrl RequestUrl::parse(std::string_view url) {
    RequestUrl result;
    // The query is cut off first, so that a "://" or ";" inside it is not taken for part of the
    // address.
    auto [address, queryText] = cutAt(url, '?');
    result.query = Query::parse(queryText);

    constexpr std::string_view kAfterScheme = "://";
    if (const std::size_t scheme = address.find(kAfterScheme); scheme != std::string_view::npos) {
        result.origin = address.substr(0, address.find('/', scheme + kAfterScheme.size()));
        address.remove_prefix(result.origin.size());
    }
    const auto [path, pathParameter] = cutAt(address, ';');
    result.path = path;
    if (pathParameter.starts_with(kSessionParameter)) {
        result.sessionId = decodeParamValue(pathParameter.substr(kSessionParameter.size()));
    }
    return result;
}

}  // namespace vesk

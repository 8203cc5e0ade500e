/*
 * Converts between numbers and text, cuts and joins strings, and decodes and encodes UTF-8.
 * `takeCharacter` is the single decoder: `split_string` and `decodeUtf8` call it until the text is
 * used up, and the functions that count, shorten or repair text build on `decodeUtf8`. The number
 * readers share `parseWhole`, which accepts a text only when it is used to the end.
 */
#include "base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vesk {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    // `from_chars` skips no blanks itself and refuses a leading plus sign. Empty text and numbers
    // out of range are errors too, so both give nothing.
    text = trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Decodes the character at the front of a non-empty text and steps over it.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte is dropped until the sequence has proved valid. After an error the next
    // call therefore starts at the very next byte, and each call makes progress.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following) return kReplacement;
    // Keeps the payload bits of the lead byte: five, four or three for one, two or three following
    // bytes. For C3 A9, C3 leaves 3, and 3 << 6 | 0x29 is 0xE9, "é".
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses characters written with more bytes than they need, surrogates, and values past the
    // end of Unicode.
    if (code < kSmallest[following] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    text.remove_prefix(following);
    return code;
}

bool isLetterOrDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string numberText(double value) {
    // The comparison also holds for -0.0, which would otherwise print as "-0". 0.30000000000000004
    // gives "0.3".
    return fmt::format("{:.14g}", value == 0 ? 0.0 : value);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto value = parseWhole<double>(text);
    // `from_chars` reads "inf" and "nan" as numbers, so they are sorted out here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

std::vector<std::string> split_string(std::string_view text, std::string_view separators) {
    const bool cutAtWords = separators.find("%w") != std::string_view::npos;
    // "%w" is taken out first, or "%" and "w" would themselves become separators.
    const std::u32string cuts = decodeUtf8(cutAtWords ? replaceAll(separators, "%w", "") : std::string(separators));

    std::vector<std::string> pieces;
    const char* start = text.data();
    // `text` already begins after the separator when this runs, so its start is where the next
    // piece begins. Pieces are copied as raw bytes, and empty ones are dropped: "a||b" cut at "|"
    // gives "a" and "b".
    const auto finishPiece = [&](const char* end) {
        if (end != start) pieces.emplace_back(start, end);
        start = text.data();
    };
    while (!text.empty()) {
        const char* here = text.data();
        const char32_t c = takeCharacter(text);
        if (cuts.find(c) != std::u32string::npos || (cutAtWords && isLetterOrDigit(c))) finishPiece(here);
    }
    finishPiece(text.data());
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at 0 each time without shortening the text, so the loop would never
    // end. Inserted text is not searched again.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For a text of blanks alone the search gives `npos`, which `min` turns into the whole length.
    // On the empty rest, `npos` + 1 below wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

// Expects code points such as `decodeUtf8` yields and does not check them. 0xE9 needs one
// following byte: 0xC0 | 3 gives C3, then 0x80 | 0x29 gives A9.
std::string encodeUtf8(std::u32string_view characters) {
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t c : characters) {
        const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        text += static_cast<char>(kLeadBits[following] | c >> (6 * following));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
    }
    return text;
}

std::string validUtf8(std::string_view text) {
    // Plain ASCII is already valid, so it is copied without decoding.
    const bool ascii = std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; });
    return ascii ? std::string(text) : encodeUtf8(decodeUtf8(text));
}

std::size_t characterCount(std::string_view text) {
    // Counts code points: a letter followed by a combining accent counts as two.
    return decodeUtf8(text).size();
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    // Cuts between code points, never inside one; a count beyond the end gives the whole text.
    return encodeUtf8(decodeUtf8(text).substr(0, count));
}

}  // namespace vesk

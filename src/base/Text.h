// UTF-8 text, and numbers as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

// The shortest decimal form: no point when whole, at most 14 significant digits.
std::string numberText(double value);

// Nothing unless the whole text, blanks around it aside, is one finite decimal number: "12001||10027" is none.
std::optional<double> parseNumber(std::string_view text);
std::optional<std::int64_t> parseInteger(std::string_view text);

// The non-empty runs between any of the separator characters; "%w" among them stands for all ASCII letters and digits.
std::vector<std::string> split_string(std::string_view text, std::string_view separators);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view trim(std::string_view text);

// A malformed byte decodes as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
std::string validUtf8(std::string_view text);
std::size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, std::size_t count);

}  // namespace vesk

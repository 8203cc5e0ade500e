/*
 * Splits the word list once, at construction, then searches a text for each word until one is
 * found.
 */
#include "data/ForbiddenWords.h"

#include <algorithm>

#include "base/Text.h"

namespace vesk {

ForbiddenWords::ForbiddenWords(std::string_view wordText) : words_(split_string(wordText, "|")) {}

bool ForbiddenWords::occurIn(std::string_view text) const {
    return std::ranges::any_of(words_, [text](const std::string& word) { return text.find(word) != text.npos; });
}

}  // namespace vesk

// The words that names, chat messages and guild texts must not contain.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vesk {

class ForbiddenWords {
public:
    ForbiddenWords() = default;
    // `wordText` holds the words, separated by "|".
    explicit ForbiddenWords(std::string_view wordText);

    // Compares bytes as they stand: no case folding, no wildcards.
    bool occurIn(std::string_view text) const;

private:
    std::vector<std::string> words_;
};

}  // namespace vesk

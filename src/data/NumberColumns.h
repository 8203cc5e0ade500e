// Which columns of the shipped tables hold numbers. Their cells are plain decimal text: readers convert them, and some
// compare the text itself with "0", "1" or "-1". The loader checks every such cell, read or not, so that a bad number
// is found at start-up with its file, line and column, and not by the screen that happens to read it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

struct NumberColumns {
    std::string_view table;
    std::string_view integers;   // whole numbers, such as "-1" and "10006"
    std::string_view fractions;  // may also have a point: "0.29"
    std::string_view mayBeNull;  // of the columns above, those in which "null" means absent

    std::vector<std::string> all() const;
};

// Null for a table that holds no numbers.
const NumberColumns* numberColumnsOf(std::string_view table);

// What is wrong with a cell of that column, or nothing.
std::optional<std::string> numberCellProblem(const NumberColumns& columns, std::string_view column,
                                             std::string_view cell);

}  // namespace vesk

// The order in which a screen lists a table, whatever the order of its file.
#pragma once

#include <algorithm>

#include "data/ConfigTable.h"

namespace vesk {

// By `id` as a number, ascending.
inline std::vector<const ConfigRow*> rowsById(const ConfigTable& table) {
    std::vector<const ConfigRow*> rows;
    for (const ConfigRow& row : table.rows()) rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, [](const ConfigRow* row) { return row->integer("id"); });
    return rows;
}

}  // namespace vesk

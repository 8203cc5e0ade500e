// A read-only table of static game data: rows keyed by their first cell, every cell a text.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "data/NumberColumns.h"

namespace vesk {

// One row. It lives as long as its table: keep a pointer or reference, not a copy.
class ConfigRow {
public:
    const std::string& key() const { return cells_.front(); }

    // These throw Error for an unknown column; the numeric two also for a cell that is no such number.
    const std::string& text(std::string_view column) const;
    std::int64_t integer(std::string_view column) const;
    double number(std::string_view column) const;
    bool isNull(std::string_view column) const;

    // For columns whose name is built from another value ("cost" + rankTable) and may not exist.
    bool has(std::string_view column) const;

private:
    friend class ConfigTable;
    struct Header;

    ConfigRow(std::shared_ptr<const Header> header, std::vector<std::string> cells);
    [[noreturn]] void fail(std::string_view column, std::string_view problem) const;

    std::shared_ptr<const Header> header_;
    std::vector<std::string> cells_;
};

class ConfigTable {
public:
    // Reads a header line and one line a row, cells separated by tabs; "\n" in a cell is a line break.
    // A malformed text throws Error with `source` (the table's name if empty) and the line number; so does a cell in
    // one of the `numbers` columns that is no such number.
    static ConfigTable parse(std::string name, std::string_view text, std::string_view source = {},
                             const NumberColumns* numbers = nullptr);

    const std::string& name() const;
    const std::vector<std::string>& columns() const;
    // In file order.
    const std::vector<ConfigRow>& rows() const { return rows_; }

    // Null when there is no such row.
    const ConfigRow* find(std::string_view key) const;
    const ConfigRow* find(std::int64_t id) const;

    // Throws Error when there is no such row.
    const ConfigRow& at(std::string_view key) const;
    const ConfigRow& at(std::int64_t id) const;

private:
    ConfigTable() = default;

    std::shared_ptr<const ConfigRow::Header> header_;
    std::vector<ConfigRow> rows_;
    std::map<std::string, std::size_t, std::less<>> rowByKey_;
};

}  // namespace vesk

/*
 * Parses tab-separated text into rows and answers lookups by column name and by key. The text is
 * consumed a line at a time: the first line becomes a header that all rows share, and each later
 * one is split, checked and indexed by its first cell. A row stores only its cells, so a column
 * name is first turned into a position through the header, and the typed getters convert the text
 * on each call. Both parsing and reading report trouble by throwing Error, so a table that parse
 * returns has passed its checks as a whole.
 */
#include "data/ConfigTable.h"

#include <algorithm>

#include "base/Text.h"
#include "data/Cells.h"

namespace vesk {

// Held by the table and each of its rows through a shared pointer, so a row can name its table in
// an error. The transparent std::less<> lets a string_view be looked up without building a string.
struct ConfigRow::Header {
    std::string table;
    std::vector<std::string> columns;
    std::map<std::string, std::size_t, std::less<>> indexByColumn;
};

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Cuts the first line off `text` and returns it without its "\n" or "\r\n". The result points into
// the caller's buffer.
std::string_view takeLine(std::string_view& text) {
    // Without a line break find gives npos, which min turns into the size: the rest is the last
    // line.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // The min matters for a last line without a break, where end + 1 would pass the end of the
    // view.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// Unlike the lists inside a cell, a line keeps its empty pieces.
std::vector<std::string> cellsOf(std::string_view line) {
    // Starting with one cell makes n tabs give n + 1 cells: "a\t\tb" becomes "a", "" and "b", and
    // an empty line one empty cell.
    std::vector<std::string> cells(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') {
            // Matches a backslash followed by the letter n; the extra ++i skips the letter. A
            // backslash before anything else stays as it is.
            cells.emplace_back();
        } else if (line.substr(i).starts_with("\\n")) {
            cells.back() += '\n';
            ++i;
        } else {
            cells.back() += line[i];
        }
    }
    return cells;
}

}  // namespace

ConfigRow::ConfigRow(std::shared_ptr<const Header> header, std::vector<std::string> cells)
    : header_(std::move(header)), cells_(std::move(cells)) {}

const std::string& ConfigRow::text(std::string_view column) const {
    const auto found = header_->indexByColumn.find(column);
    if (found == header_->indexByColumn.end()) fail(column, "no such column");
    // The index fits because parse refuses a row whose cell count differs from the header's.
    return cells_[found->second];
}

std::int64_t ConfigRow::integer(std::string_view column) const {
    const auto value = parseInteger(text(column));
    if (!value) fail(column, "\"" + text(column) + "\" is not a whole number");
    return *value;
}

double ConfigRow::number(std::string_view column) const {
    const auto value = parseNumber(text(column));
    if (!value) fail(column, "\"" + text(column) + "\" is not a number");
    return *value;
}

bool ConfigRow::isNull(std::string_view column) const {
    return text(column) == kNullCell;
}

bool ConfigRow::has(std::string_view column) const {
    return header_->indexByColumn.contains(column);
}

void ConfigRow::fail(std::string_view column, std::string_view problem) const {
    throw Error("{}, row {}, column {}: {}", header_->table, key(), column, problem);
}

ConfigTable ConfigTable::parse(std::string name, std::string_view text, std::string_view source,
                               const NumberColumns* numbers) {
    // Copied before `name` is moved into the header, since `malformed` needs it until the end.
    const std::string origin(source.empty() ? std::string_view(name) : source);
    int lineNumber = 1;
    // Captures lineNumber by reference, so an error carries the line reached when it is thrown.
    const auto malformed = [&](const std::string& problem) { return Error("{}:{}: {}", origin, lineNumber, problem); };
    // Left in place, the mark would become part of the first column's name.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    auto header = std::make_shared<ConfigRow::Header>();
    header->table = std::move(name);
    header->columns = cellsOf(takeLine(text));
    for (const std::string& column : header->columns) {
        // An empty text ends here too, since it yields a single column without a name.
        if (column.empty()) throw malformed("a column has no name");
        // The map's size before the insertion is the column's position: 0 for the first, 1 for the
        // second.
        if (!header->indexByColumn.emplace(column, header->indexByColumn.size()).second) {
            throw malformed("column " + column + " is repeated");
        }
    }

    std::vector<std::size_t> numberIndices;
    // Listed columns that the header lacks are skipped, so a text with only some of a table's
    // columns still parses.
    for (const std::string& column : numbers ? numbers->all() : std::vector<std::string>{}) {
        const auto found = header->indexByColumn.find(column);
        if (found != header->indexByColumn.end()) numberIndices.push_back(found->second);
    }

    ConfigTable table;
    table.header_ = header;
    while (!text.empty()) {
        // Counted before blank lines are skipped, so that the number matches the line in the file.
        ++lineNumber;
        const std::string_view line = takeLine(text);
        if (line.empty()) continue;
        std::vector<std::string> cells = cellsOf(line);
        if (cells.size() != header->columns.size()) {
            throw malformed(fmt::format("{} cells under {} columns", cells.size(), header->columns.size()));
        }
        if (cells.front().empty()) throw malformed("the key is empty");
        for (const std::size_t index : numberIndices) {
            const std::string& column = header->columns[index];
            if (const auto problem = numberCellProblem(*numbers, column, cells[index])) {
                throw malformed(fmt::format("row {}, column {}: {}", cells.front(), column, *problem));
            }
        }
        // The map keeps positions, not pointers, because rows_ may reallocate as it grows. The key
        // must be copied here, before the cells are moved into the row.
        if (!table.rowByKey_.emplace(cells.front(), table.rows_.size()).second) {
            throw malformed("key " + cells.front() + " is repeated");
        }
        table.rows_.push_back(ConfigRow(header, std::move(cells)));
    }
    return table;
}

const std::string& ConfigTable::name() const {
    return header_->table;
}

const std::vector<std::string>& ConfigTable::columns() const {
    return header_->columns;
}

const ConfigRow* ConfigTable::find(std::string_view key) const {
    const auto found = rowByKey_.find(key);
    return found == rowByKey_.end() ? nullptr : &rows_[found->second];
}

const ConfigRow* ConfigTable::find(std::int64_t id) const {
    // Matches the key's text, so 7 finds the row "7" but not "007".
    return find(std::to_string(id));
}

const ConfigRow& ConfigTable::at(std::string_view key) const {
    const ConfigRow* row = find(key);
    if (!row) throw Error("{} has no row {}", name(), key);
    return *row;
}

const ConfigRow& ConfigTable::at(std::int64_t id) const {
    return at(std::to_string(id));
}

}  // namespace vesk

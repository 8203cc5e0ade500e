// A bad number in the shipped tables is found at start-up, in any column of numbers, whether a screen reads it or not.
#include <gmock/gmock.h>

#include <filesystem>

#include "Shipped.h"
#include "base/TemporaryFolder.h"
#include "base/Text.h"
#include "data/NumberColumns.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

// Unlike `split_string`, keeps the empty pieces, as a table's line does.
std::vector<std::string> cut(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

// A copy of the shipped data folder, in which one cell at a time is changed.
class DamagedTables : public testing::Test {
protected:
    DamagedTables() {
        for (const fs::directory_entry& entry : fs::directory_iterator(assetFolder() + "/data")) {
            fs::copy_file(entry.path(), fs::path(folder_.path()) / entry.path().filename());
        }
    }

    // Writes `cell` into the first row of the table's file; gives the file's path, the row's line and its key.
    struct Damage {
        std::string path;
        int line;
        std::string key, shipped;
    };
    Damage damage(const std::string& table, std::string_view column, std::string_view cell) {
        const std::string path = folder_.path() + "/" + table + ".tsv";
        std::vector<std::string> lines = cut(readFile(path).value(), '\n');
        const std::vector<std::string> header = cut(lines.at(0), '\t');
        const auto index = std::ranges::find(header, column) - header.begin();
        std::vector<std::string> cells = cut(lines.at(1), '\t');
        Damage done{path, 2, cells.front(), std::exchange(cells.at(index), std::string(cell))};
        lines[1] = join(cells, "\t");
        writeFileAtomically(path, join(lines, "\n"));
        return done;
    }

    std::string loadError() {
        try {
            Tables::load(folder_.path());
        } catch (const Error& error) {
            return error.what();
        }
        return "no error";
    }

private:
    TemporaryFolder folder_;
};

TEST_F(DamagedTables, ABadNumberStopsTheLoadWithItsFileLineAndColumn) {
    struct Case {
        const char* table;
        const char* column;
        const char* cell;
        const char* problem;
    };
    const Case cases[] = {
        {"roles", "star", "3x", "\"3x\" is not a whole number"},           // read by every hero screen
        {"gameLevels", "isLast", "9x9", "\"9x9\" is not a whole number"},  // read by nothing
        {"Monster", "hp", "", "\"\" is not a whole number"},               // a table that nothing reads
        {"notice", "isLocal", "01", "\"01\" is not a whole number"},       // compared as the text "1"
        {"items", "star", "null", "\"null\" is not a whole number"},
        {"roleJibans", "hpRate", "1e3", "\"1e3\" is not a number"},
        {"equipments", "growAtk", "-.5", "\"-.5\" is not a number"},
    };
    for (const Case& c : cases) {
        const Damage done = damage(c.table, c.column, c.cell);
        EXPECT_EQ(loadError(), fmt::format("{}:2: row {}, column {}: {}", done.path, done.key, c.column, c.problem));
        damage(c.table, c.column, done.shipped);
    }
    EXPECT_EQ(loadError(), "no error");
}

TEST_F(DamagedTables, FractionsMarkersAndNegativesPassWhereTheirColumnAllowsThem) {
    damage("roleJibans", "hpRate", "0.29");
    damage("voice", "chance01", "null");
    damage("equipments", "growAtk", "-1.5");
    damage("roles", "sellMoney", "-1");
    damage("roles", "name", "3x");  // text
    EXPECT_EQ(loadError(), "no error");
}

// The list of number columns does not fall behind the files.
TEST(NumberColumns, NameColumnsThatTheShippedTablesHave) {
    for (const std::string_view name : Tables::loadedNames()) {
        const NumberColumns* numbers = numberColumnsOf(name);
        ASSERT_NE(numbers, nullptr) << name << " has at least its key";
        for (const std::string& column : numbers->all()) {
            EXPECT_TRUE(shippedTables()[name].rows().front().has(column)) << name << " " << column;
        }
    }
}

}  // namespace
}  // namespace vesk

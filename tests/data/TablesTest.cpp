// The table reader, the registry and the cell encodings, on small fixtures.
#include "data/Tables.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "data/Cells.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// The keys are out of numeric order, so that file order can be told from sorted order. One `bonds`
// cell says "null" and the other is empty, and the second name holds a backslash and an n, not a
// line break.
constexpr std::string_view kHeroes =
    "id\tname\trate\tbonds\n"
    "10002\t乙\t0.29\tnull\n"
    "10001\t甲\\n字\t-1\t\n";

// Gives the message of the `Error` that the action throws, or "no error" when it returns. Another
// type of exception passes through and fails the test.
template <typename Action>
std::string errorOf(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

TEST(ConfigTable, KeepsFileOrderAndFindsRowsByTheirExactKey) {
    const auto table = ConfigTable::parse("roles_config", kHeroes);
    ASSERT_EQ(table.rows().size(), 2u);
    // Addresses are compared, not contents: `find` must give the row inside `rows()` and no copy.
    EXPECT_EQ(table.find(10002), &table.rows()[0]);
    EXPECT_EQ(table.find("10001"), &table.rows()[1]);
    // Keys are matched as text, so "010001" finds nothing although it is the same number as 10001.
    for (const char* key : {"010001", "10001.0", "id", ""}) EXPECT_EQ(table.find(key), nullptr) << key;

    EXPECT_EQ(table.at(10002).number("rate"), 0.29);
    EXPECT_TRUE(table.at(10002).isNull("bonds"));
    EXPECT_EQ(table.at(10001).integer("rate"), -1);
    EXPECT_EQ(table.at(10001).text("name"), "甲\n字");
    EXPECT_EQ(table.at(10001).text("bonds"), "");
    EXPECT_TRUE(table.at(10001).has("bonds"));
    EXPECT_FALSE(table.at(10001).has("Bonds"));
}

TEST(ConfigTable, AcceptsWhatSpreadsheetsSave) {
    // The text has a byte order mark, carriage returns, a blank line and no final line break. A
    // mark left in place would become part of the first column's name. The last byte escape ends
    // at the i of `id`, which is no hexadecimal digit.
    const auto table = ConfigTable::parse("team_config", "\xEF\xBB\xBFid\tlevel\r\n0\t0\r\n\r\n1\t2");
    EXPECT_THAT(table.columns(), ElementsAre("id", "level"));
    EXPECT_EQ(table.at(0).text("level"), "0");
    EXPECT_EQ(table.at(1).text("level"), "2");
}

TEST(ConfigTable, ErrorsNameWhatWasAskedFor) {
    const auto table = ConfigTable::parse("roles_config", kHeroes);
    const ConfigRow& row = table.at(10002);
    EXPECT_EQ(errorOf([&] { table.at(7); }), "roles_config has no row 7");
    EXPECT_EQ(errorOf([&] { row.text("star"); }), "roles_config, row 10002, column star: no such column");
    EXPECT_THAT(errorOf([&] { row.integer("rate"); }), EndsWith("column rate: \"0.29\" is not a whole number"));
    EXPECT_THAT(errorOf([&] { row.number("bonds"); }), EndsWith("column bonds: \"null\" is not a number"));
}

TEST(ConfigTable, RefusesMalformedTextWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "bags.tsv:1: a column has no name"},
        {"id\tid\n", "bags.tsv:1: column id is repeated"},
        {"id\ta\n1\tx\n\n2\n", "bags.tsv:4: 1 cells under 2 columns"},
        {"id\ta\n1\tx\t\n", "bags.tsv:2: 3 cells under 2 columns"},
        {"id\ta\n\tx\n", "bags.tsv:2: the key is empty"},
        {"id\ta\n1\tx\n1\ty\n", "bags.tsv:3: key 1 is repeated"},
    };
    for (const auto& bad : cases) {
        EXPECT_EQ(errorOf([&] { ConfigTable::parse("bags_config", bad.first, "bags.tsv"); }), bad.second);
    }
}

TEST(Tables, GuardsUndeclaredNamesAndLeavesTheOriginalOfACopyAlone) {
    const auto tables = Tables::fromText({{"roles_config", kHeroes}, {"items_config", "id\n90001\n96000\n"}});
    EXPECT_EQ(errorOf([&] { (*tables)["role_config"]; }), "变量没有定义不能赋值role_config  type=string");

    // `with` gives a new set in which the hero table is replaced and the item table is still
    // found. The last checks go back to the first set, which must still know hero 10001.
    const auto changed = tables->with({{"roles_config", "id\n10003\n"}});
    EXPECT_EQ(changed->findTemplate(10001), nullptr);
    EXPECT_NE(changed->findTemplate(90001), nullptr);
    EXPECT_NE(tables->findTemplate(10001), nullptr);
    EXPECT_EQ(tables->findTemplate(96000), nullptr) << "a currency, although the item table has such a row";
}

TEST(Tables, LoadsAFolderAndNamesTheFileThatStopsIt) {
    // `mkdtemp` writes over the six X in place, so it needs a string that can be changed, and
    // `folder` holds the real path afterwards.
    std::string folder = testing::TempDir() + "tablesXXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    for (const std::string_view name : Tables::loadedNames()) {
        // The file is named after the table without its last underscore and what follows:
        // `roles_config` is read from `roles.tsv`. The temporary stream closes at the end of the
        // statement, so the text is written out before the load.
        std::ofstream(folder + "/" + std::string(name.substr(0, name.rfind('_'))) + ".tsv") << "id\n1\n";
    }
    // A file for a table that is not declared does not stop the load and does not declare the
    // table.
    std::ofstream(folder + "/map.tsv") << "id\n1\n";
    EXPECT_EQ(errorOf([&] { Tables::load(folder); }), folder + "/blackwords.txt: cannot be read");

    std::ofstream(folder + "/blackwords.txt") << "外挂|代练\n";
    const auto tables = Tables::load(folder);
    EXPECT_TRUE(tables->hasForbidenWords("代练"));
    EXPECT_TRUE(tables->isDeclared("SelectServer_config"));
    EXPECT_FALSE(tables->isDeclared("map_config"));

    std::ofstream(folder + "/tower.tsv") << "id\n1\n1\n";
    EXPECT_EQ(errorOf([&] { Tables::load(folder); }), folder + "/tower.tsv:3: key 1 is repeated");
    std::filesystem::remove_all(folder);
}

TEST(ForbiddenWords, MatchesWholeWordsLiterallyAnywhere) {
    // The bars at the ends and the double bar leave empty pieces, which must not become words,
    // since an empty word would occur in any text. The dot stands for itself, so "abc" does not
    // match, and neither does "A.C".
    const ForbiddenWords words("|外挂||a.c|");
    for (const char* text : {"外挂", "外挂好", "卖外挂的", "xa.c"}) EXPECT_TRUE(words.occurIn(text)) << text;
    for (const char* text : {"", "外", "外 挂", "abc", "A.C", "|"}) EXPECT_FALSE(words.occurIn(text)) << text;
}

TEST(Cells, ReadsRewardsCostsAndEffects) {
    const std::vector<IdCount> two{{98000, 10000}, {90033, 50}};
    EXPECT_EQ(parseRewards("98000*10000,90033*50,"), two);
    // Pieces without a readable id and count are passed over, not reported: "x*1" lacks the id,
    // "7" and "8*" the count.
    EXPECT_EQ(parseRewards(",98000*10000,,x*1,7,8*,90033*50"), two);
    EXPECT_EQ(formatRewards(two), "98000*10000,90033*50");
    // 5000000000 does not fit in 32 bits, so counts must be wider. The second argument replaces
    // `#tid#`.
    EXPECT_THAT(parseCost("98000*5000000000,#tid#*1", 11001),
                ElementsAre(IdCount{98000, 5000000000}, IdCount{11001, 1}));
    EXPECT_THAT(parseEffects("1300*50;1400*60"), ElementsAre(IdCount{1300, 50}, IdCount{1400, 60}));
    for (const char* marker : {"null", "0", "-1", ""}) EXPECT_THAT(parseCost(marker, 11001), IsEmpty()) << marker;
}

TEST(Cells, ReadsIdListsAndBondRequirements) {
    // A cell that is just "0" means an empty list, but a 0 among other ids is kept.
    EXPECT_THAT(parseIdList("0;10001;;0;"), ElementsAre(0, 10001, 0));
    EXPECT_THAT(parseRequirements("12001||10027,10083"), ElementsAre(ElementsAre(12001, 10027), ElementsAre(10083)));
    for (const char* marker : {"null", "0", ""}) {
        EXPECT_THAT(parseIdList(marker), IsEmpty()) << marker;
        EXPECT_THAT(parseRequirements(marker), IsEmpty()) << marker;
    }
}

TEST(Tid, EachRangeEndsWhereTheNextBegins) {
    using enum TidRange;
    // The pairs give the first id of a range, which lasts until the next pair. For 30000 the loop
    // expects `Hero` at 29999 and `HeroPiece` at 30000. The rows must stay in rising order,
    // because `below` carries the range of the previous row.
    const std::pair<Tid, TidRange> bounds[] = {
        {10000, Hero},          {30000, HeroPiece}, {40000, Equipment}, {50000, EquipmentPiece}, {60000, Treasure},
        {70000, TreasurePiece}, {80000, None},      {90000, Item},      {96000, Currency},
    };
    TidRange below = None;
    for (const auto& [first, range] : bounds) {
        EXPECT_EQ(tidRange(first - 1), below) << first;
        EXPECT_EQ(tidRange(first), range) << first;
        below = range;
    }
    EXPECT_EQ(currencyName(99100), "体力");
    // The currencies are not one solid block: 96000 is a currency and 96001 is nothing.
    for (const Tid nameless : {96001, 99200, 99300}) EXPECT_EQ(tidRange(nameless), None) << nameless;
}

}  // namespace
}  // namespace vesk

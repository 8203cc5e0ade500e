/*
 * Builds the small configuration tables that the model's tests look up, from text written in
 * aligned columns. Each table goes through tsv(), which turns the columns into tab-separated text,
 * and Tables::fromText() receives the results keyed by table name. fixtureTables() does this once
 * and hands the same read-only object to each caller. Rows refer to one another by id across the
 * tables, and some of these ids have no row. Tests count on both, so changing one cell can shift
 * expected figures in several of them.
 */
#include "Fixture.h"

#include "base/Text.h"

namespace vesk {
namespace {

// The tables below separate their cells by blanks, and a line that ends in a backslash goes on in the next.
std::string tsv(std::string_view text) {
    std::vector<std::string> lines;
    // The continuations are joined before the text is cut into lines; the other way round, the
    // second half of a role's row would become a row of its own.
    for (const std::string& line : split_string(replaceAll(text, "\\\n", " "), "\n")) {
        // A cell can hold no blank, since a blank parts two cells, and a column without a value
        // needs a filler such as 0 or null to keep the later cells under their headings.
        lines.push_back(join(split_string(line, " "), "\t"));
    }
    return join(lines, "\n");
}

// Growth and rank columns are in hundredths: 13000 in growHp adds 130 for a level, and 200000 in
// rankHp adds 2000 for a rank. Row 10005 lists bond 99 and talent 9, which have no rows, and row
// 12001 names exp table 7, for which there is no column.
constexpr std::string_view kRoles = R"(
id    name pic    desc star talent school isLeader exp sellMoney expTable jiBans    tianFus \
      baseHp baseAtk basePdef baseMdef growHp growAtk growPdef growMdef rankHp rankAtk rankPdef rankMdef
10005 甲   a      甲传 5    15     1      0        -1  -1        5        1;2;3;99; 1;2;9;3; \
      1000   200     100      100      0      0       0        0        0      0       0        0
10027 乙   b      乙传 4    12     2      0        100 500       2        null      null \
      1000   200     100      100      0      0       0        0        0      0       0        0
12001 丙   c      丙传 5    15     2      0        300 900       7        null      null \
      1500   350     100      100      13000  1800    450      450      200000 20000   5000     5000
15001 卒   0      卒传 2    3      0      0        10  0         1        null      1;2; \
      100    10      1        1        0      0       0        0        0      0       0        0
19001 少主 leader 少传 3    10     0      1        -1  -1        1        3;        null \
      500    50      5        5        0      0       0        0        0      0       0        0
19002 少主 leader 少传 4    12     0      1        -1  -1        2        3;        null \
      700    70      7        7        0      0       0        0        0      0       0        0)";

// In templateRole a comma parts entries that must all be met and || parts the alternatives for one
// entry, so bond 1 asks for 10005 and for either 12001 or 10027. Both 0 and null ask for nothing,
// while 11111 in bond 5 is a hero without a row.
constexpr std::string_view kBonds = R"(
id name templateRole       templateEquipment templateTreasure hpRate atkRate defRate effect
1  同门 10005,12001||10027 0                 0                0.29   0       0       100*2900
2  故剑 0                  42201             0                0      0.25    0       200*2500
3  秘笈 0                  0                 62010            0.33   0.33    0       100*3300;200*3300
4  旧档 null               42201,45101       62010            0      0       0.1     300*1000
5  错档 11111              0                 0                0      0       0       0)";

// The suit column points into the suit table. The four pieces of suit 1 have types 11 to 14, so
// one hero can wear them together; suit 9 of 43999 has no row.
constexpr std::string_view kEquipment = R"(
id    name pic type suit star talent hp atk pdef mdef growHp growAtk growPdef growMdef baseMoney desc
42201 木剑 e   12   0    2    1      0  10  0    0    0      3       0        0        100       木
43201 铁剑 e   12   2    3    6      0  0   0    0    0      0       0        0        200       铁
43999 怪器 e   19   9    3    6      0  0   0    0    0      0       0        0        200       怪
44301 银链 e   13   2    4    9      0  0   0    0    0      0       0        0        300       银
45101 金盔 e   11   1    5    12     0  0   0    0    0      0       0        0        400       金
45201 金剑 e   12   1    5    15     0  0   0    0    0      0       0        0        400       金
45301 金链 e   13   1    5    12     0  0   0    0    0      0       0        0        400       金
45401 金甲 e   14   1    5    12     0  0   0    0    0      0       0        0        400       金)";

// A status is written as code*amount, with 0*0 for none. The main bonus of 62010 starts at 500 and
// grows by 100 a level, which makes 2500, or 25 percent, at level 20.
constexpr std::string_view kTreasures = R"(
id    name pic type star talent status1  status2  status3  status4  point base grow rankPoint rankGrow \
      exp  price rankTable levelTable isWear desc
61010 A书  t   22   4    8      1100*300 0*0      0*0      0*0      100   800  50   1100      240 \
      500  5000  4         5          1      书
61020 B书  t   22   4    8      0*0      0*0      0*0      0*0      100   800  50   1100      240 \
      500  5000  4         5          1      书
61030 C书  t   22   4    8      0*0      0*0      0*0      0*0      100   800  50   1100      240 \
      500  5000  0         5          1      书
62010 真经 t   22   5    7      1900*250 1400*180 1500*100 200*1500 100   500  100  1100      750 \
      1200 9000  5         5          1      经
62370 草料 t   21   5    1      0*0      0*0      0*0      0*0      0     0    0    0         0 \
      1000 -1    -1        0          0      料
62390 残页 t   22   5    1      0*0      0*0      0*0      0*0      0     0    0    0         0 \
      1000 -1    -1        0          0      页
63000 精华 t   23   5    1      0*0      0*0      0*0      0*0      0     0    0    0         0 \
      0    -1    -1        0          0      华)";

constexpr std::string_view kItems = R"(
id    name   pic type star price desc
90003 金宝箱 i   3    5    -1    箱
90004 金钥匙 i   3    5    -1    钥
90006 银钥匙 i   3    4    50    钥
90034 免战牌 0   2    3    -1    牌)";

// In a hero's battle figures the tiers add up: four pieces of suit 1 give 200 from effect3 and 400
// from effect4 under code 1100.
constexpr std::string_view kSuits = R"(
id name effect2         effect3          effect4
1  金装 1300*50;1400*50 1200*50;1100*200 1200*100;1100*400;1300*75;1400*75
2  杂装 1100*7          0                0)";

}  // namespace

std::shared_ptr<const Tables> fixtureTables() {
    // The static is built on the first call, and the language makes concurrent callers wait for
    // that one build. Tests can share it because the tables are const.
    static const auto tables = Tables::fromText({
        {"roles_config", tsv(kRoles)},
        {"roleJibans_config", tsv(kBonds)},
        {"roleTianfus_config", tsv("id name desc effect\n1 强身 血 1100*300\n2 会心 暴 1900*500\n3 神力 攻 1200*40")},
        {"roleLevelExps_config", tsv("level exp1 exp2 exp5\n1 10 20 80\n2 15 30 125\n3 20 40 200\n80 10 9675 77420")},
        {"rolePoints_config", tsv("id name isRate\n100 生命 1\n200 攻击 1\n1100 生命 0\n1400 内防 0\n1900 暴击率 1")},
        {"rolePieces_config",
         tsv("id templateId name pic star desc\n30027 10027 乙碎片 0 4 碎\n32001 12001 丙碎片 c 5 碎")},
        {"equipments_config", tsv(kEquipment)},
        {"equipmentSuits_config", tsv(kSuits)},
        {"equipmentPieces_config",
         tsv("id templateId price\n53201 43201 1\n54301 44301 2\n55101 45101 3\n55201 45201 4")},
        {"equipmentLevelMoneys_config", tsv("level money511 money512\n7 710 720")},
        {"equipmentEnhancementLimits_config",
         tsv("id star level limit121200 limit121500\n1 5 0 30 24\n2 5 20 90 72\n3 5 160 500 400\n4 4 20 1 1")},
        {"recover_config", tsv("id type talent\n1 0 12\n2 0 15\n3 12 15\n4 13 9")},
        {"treasures_config", tsv(kTreasures)},
        {"treasurePieces_config", tsv("id name pic targetId\n72011 残卷 72011 62010\n79991 孤卷 0 69990")},
        {"treasureLevelExps_config", tsv("id exp0 exp5\n0 999999999 50\n1 999999999 100\n39 999999999 7000")},
        {"items_config", tsv(kItems)},
        {"bags_config", tsv("id baseCount\n1 100\n2 30")},
        {"gameLevels_config", tsv("id worldId difficulty\n10101 1 1\n10201 2 3\n10102 1 3\n10103 1 3")},
    });
    return tables;
}

}  // namespace vesk

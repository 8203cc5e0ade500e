// Integrity of the shipped campaign, story, reward and system tables, and the numbers that the tutorial depends on.
// A missing row throws, which fails the test with the table and the key.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Shipped.h"
#include "base/Text.h"
#include "data/Cells.h"

namespace vesk {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;

// Worlds are looked up as 1 to 32, but checks that compare a world with its successor read row 33
// as well.
constexpr int kWorldCount = 32;
constexpr int kTopLevel = 80;
// Stage ids carry the kind: below 30000 a stage is on a world's map, from 30000 it is elite, and
// from 40000 special.
constexpr int kEliteBase = 30000;
constexpr int kSpecialBase = 40000;
// In an allied troop this unit is the leader, so it is excused from leading to a row in the hero
// table.
constexpr int kLeaderUnit = 1;

const ConfigRow& world(std::int64_t id) {
    return shipped("normalWorlds_config").at(id);
}

// The stages on a world's map, in file order.
std::vector<const ConfigRow*> stagesOf(std::int64_t worldId) {
    // The pointers refer to rows owned by the table, so the result must not outlive it. A world
    // without stages gives an empty list, which callers have to check themselves.
    std::vector<const ConfigRow*> stages;
    for (const auto& stage : shipped("gameLevels_config").rows()) {
        if (stage.integer("worldId") == worldId && stage.integer("id") < kEliteBase) stages.push_back(&stage);
    }
    return stages;
}

std::vector<IdCount> dropsOf(const ConfigRow& stage) {
    std::vector<IdCount> drops;
    // This exact text means that the stage drops nothing. It has to be caught before the split, or
    // it would come back as a drop of id 0 and count 0.
    if (stage.text("reward") == "0,0*0") return drops;
    for (const auto& entry : split_string(stage.text("reward"), ";")) {
        // The id and count stand after the comma: an entry "5,98000*100" yields id 98000 and count
        // 100, and the first field is ignored. An entry without a comma, or one that does not
        // parse, throws.
        drops.push_back(parseIdCount(split_string(entry, ",").at(1)).value());
    }
    return drops;
}

void expectShowable(const IdCount& entry) {
    // A currency is accepted by its id range alone; everything else needs a template.
    EXPECT_TRUE(tidRange(entry.id) == TidRange::Currency || shippedTables().findTemplate(entry.id)) << entry.id;
    EXPECT_GT(entry.count, 0) << entry.id;
}

// Follows a troop down to its heroes: troop, then unit, then the unit's hero id, then the hero
// row. A break anywhere on that path throws from the lookup, and the trace names the troop.
void expectTroop(std::int64_t id, bool allied) {
    SCOPED_TRACE(id);
    const auto& troop = shipped("gameTroops_config").at(id);
    const auto units = parseIdList(troop.text("units"));
    ASSERT_EQ(units.size(), 6u);
    // Zero marks an empty place, so fewer than six zeros means that at least one fighter stands in
    // the troop.
    EXPECT_LT(std::ranges::count(units, 0), 6);
    for (const auto unit : units) {
        if (unit == 0 || (allied && unit == kLeaderUnit)) continue;
        shipped("roles_config").at(shipped("gameUnits_config").at(unit).text("tid"));
    }
    for (const char* column : {"boss", "outlineId"}) {
        // A boss or outlined unit has to be one of the units in this same troop.
        for (const auto unit : parseIdList(troop.text(column))) EXPECT_THAT(units, Contains(unit));
    }
}

// A player who wins one fight after another.
struct Progress {
    // The level is also the key of the row that holds the experience needed to leave it, so it has
    // to stay within that table.
    std::int64_t level = 1;
    std::int64_t exp = 0;

    void win(const ConfigRow& stage) {
        // Experience is scaled by the level held before the win. At level 3 a stage worth 10 adds
        // 30; if level 3 needs 25, the loop below moves to level 4 with 5 left over.
        exp += level * stage.integer("exp");
        // One win may pass several levels, and the cost is read again for each. Past the last row
        // the lookup throws, which also ends the loop if the costs were all zero.
        while (exp >= needed()) {
            exp -= needed();
            ++level;
        }
    }

    std::int64_t needed() const { return shipped("roleLevelExps_config").at(level).integer("exp0"); }
};

TEST(CampaignTables, HoldEveryKeyThatScreensCompute) {
    struct Keys {
        const char* table;
        int first;
        int last;
    };
    const Keys ranges[] = {
        {"arenaRewards_config", 1, 12},
        {"bags_config", 1, 6},
        {"buddies_config", 1, 6},
        {"build_config", 1, 4},
        {"guildLevel_config", 1, 20},
        {"gameTroopGroups_config", 90000, 90100},
        {"marketGoods_config", 1, 10},
        {"moneyLevel_config", 1, 12},
        {"morvelin_config", 1, 21},
        {"randomNames_config", 1, 400},
        {"recharge_config", 1, 7},
        {"rewardLevels_config", 2001, 2020},
        {"rewardLogins_config", 1001, 1030},
        {"rewardOnlineTime_config", 4001, 4007},
        {"rewardSignIn_config", 6001, 6007},
        {"shopKongfu_config", 1, 8},
        {"team_config", 0, 5},
        {"tower_config", 1, 100},
        {"vipGoods_config", 1, 11},
        {"vipLevels_config", 1, 11},
        {"gameLevels_config", 40001, 40003},
    };
    // Both ends of a range are included. A plain find is used here, so one missing key is reported
    // and the remaining keys are still checked.
    for (const auto& [table, first, last] : ranges) {
        for (int key = first; key <= last; ++key) EXPECT_TRUE(shipped(table).find(key)) << table << " " << key;
    }
}

TEST(CampaignTables, WorldsPlaceTheirStagesApartOnTheMap) {
    constexpr double kIconSpacing = 170;
    for (int id = 1; id <= kWorldCount; ++id) {
        SCOPED_TRACE(id);
        const auto stages = stagesOf(id);
        const auto places = split_string(world(id).text("iconPositions"), ";");
        ASSERT_FALSE(stages.empty());
        // A world may list more positions than it has stages; the extra ones are not looked at.
        // Fewer would make the indexing below run past the end.
        ASSERT_GE(places.size(), stages.size());
        std::vector<std::pair<double, double>> taken;
        for (std::size_t i = 0; i < stages.size(); ++i) {
            // The number of icons already placed is the stage's index, so level ids must run 1, 2,
            // 3 and so on in file order.
            EXPECT_EQ(stages[i]->integer("levelId"), std::ssize(taken) + 1);
            // A position is written "x_y": "-120_300" is x -120 and y 300. Both coordinates may be
            // negative, as the bounds below are symmetric about zero.
            const auto point = split_string(places[i], "_");
            const double x = std::stod(point.at(0));
            const double y = std::stod(point.at(1));
            EXPECT_TRUE(std::abs(x) < 320 && std::abs(y) < 720) << places[i];
            // The distance is measured in a straight line to every earlier icon of the world. An
            // offset of 120 both ways is about 169.7 and fails, although neither axis looks
            // crowded.
            for (const auto& [otherX, otherY] : taken) EXPECT_GT(std::hypot(x - otherX, y - otherY), kIconSpacing);
            taken.emplace_back(x, y);
        }
        // Entry levels may stay equal from one world to the next but never fall, and none exceeds
        // the top level. The last pass compares world 32 with row 33, which therefore has to
        // exist.
        EXPECT_LE(world(id).integer("level"), std::min<std::int64_t>(world(id + 1).integer("level"), kTopLevel));
        EXPECT_EQ(split_string(world(id + 1).text("preCaption"), ";").size(), 2u);
    }
}

TEST(CampaignTables, ChestsRiseInStarsAndCanAllBeEarned) {
    // A world not seen yet starts at 0 stars, so its first chest must ask for at least one.
    // Keeping a count for each world lets the chests of different worlds be mixed in the file.
    std::map<std::int64_t, std::int64_t> previousStars;
    for (const auto& chest : shipped("normalWorldRewards_config").rows()) {
        const auto worldId = chest.integer("worldId");
        std::int64_t offered = 0;
        // The stars on offer are the sum of the tiers of the world's map stages. Ten stages of
        // three tiers offer 30, so a chest asking for 31 could not be earned from them.
        for (const auto* stage : stagesOf(worldId)) offered += stage->integer("difficulty");
        EXPECT_GT(chest.integer("star"), previousStars[worldId]) << chest.key();
        EXPECT_LE(chest.integer("star"), offered) << chest.key();
        previousStars[worldId] = chest.integer("star");
    }
    // Every world met above has left one entry in the map, so this counts the worlds that have a
    // chest.
    EXPECT_EQ(std::ssize(previousStars), kWorldCount);
}

// A stage's tiers are also the most stars that it gives: elite and special stages offer them too.
TEST(CampaignTables, EveryStageOffersOneToThreeTiers) {
    for (const auto& stage : shipped("gameLevels_config").rows()) {
        EXPECT_THAT(stage.integer("difficulty"), testing::AllOf(testing::Ge(1), testing::Le(3))) << stage.key();
    }
}

TEST(CampaignTables, EliteAndSpecialStagesHaveAnEntryAndAPlaceOfTheirOwn) {
    std::set<std::pair<std::int64_t, std::int64_t>> places;
    for (const auto& stage : shipped("gameLevels_config").rows()) {
        const auto id = stage.integer("id");
        // The insertion fails on a repeated pair, so no two stages of any kind may share both
        // world and level id.
        EXPECT_TRUE(places.emplace(stage.integer("worldId"), stage.integer("levelId")).second) << id;
        if (id < kEliteBase) continue;
        // An elite or special stage finds its entry level in the world table under its own stage
        // id, so each needs a row there too.
        EXPECT_LE(world(id).integer("level"), kTopLevel);
        // From 30002 up, each elite stage needs the one before it, which leaves no gap in their
        // ids. The lookup is made only because it throws on a missing row; special stages are
        // exempt.
        if (id > kEliteBase + 1 && id < kSpecialBase) shipped("gameLevels_config").at(id - 1);
    }
}

TEST(CampaignTables, WavesLeadDownToHeroes) {
    const auto& groups = shipped("gameTroopGroups_config");
    for (const auto& stage : shipped("gameLevels_config").rows()) {
        SCOPED_TRACE(stage.key());
        EXPECT_FALSE(parseIdList(stage.text("troop")).empty());
        for (const char* column : {"troop", "firstTroop"}) {
            // Each wave is a troop group id. The first-time column may be empty, but the regular
            // one may not, as checked above.
            for (const auto wave : parseIdList(stage.text(column))) groups.at(wave);
        }
        EXPECT_EQ(split_string(stage.text("mapBgImage"), ";").size(), 2u);
        for (const auto& drop : dropsOf(stage)) expectShowable(drop);
    }
    // A tower floor names a single group, so its text is used as the key without being split into
    // a list.
    for (const auto& floor : shipped("tower_config").rows()) groups.at(floor.text("troop"));
    for (const auto& group : groups.rows()) {
        expectTroop(group.integer("enemy"), false);
        // Zero means that no allied troop joins the fight.
        if (group.integer("npc") != 0) expectTroop(group.integer("npc"), true);
    }
    EXPECT_THAT(parseIdList(shipped("gameLevels_config").at(10000).text("troop")), ElementsAre(1000, 1001));
}

// A stage's face is one of the foes that it fields, and no face comes back within a map's worth of stages.
TEST(CampaignTables, StagesShowFacesOfTheirOwnFoesThatNeighboursDoNotShare) {
    constexpr std::size_t kNeighbours = 10;
    const auto& groups = shipped("gameTroopGroups_config");
    // The list is kept across worlds, so the last stages of one world also count as neighbours of
    // the first stages of the next.
    std::vector<std::string> faces;
    for (std::int64_t worldId = 1; worldId <= kWorldCount; ++worldId) {
        for (const ConfigRow* stage : stagesOf(worldId)) {
            SCOPED_TRACE(stage->text("name"));
            std::set<std::string> foes;
            // Only the regular waves supply the allowed faces; a foe that appears solely in the
            // first-time waves does not qualify.
            for (const auto wave : parseIdList(stage->text("troop"))) {
                const auto& troop = shipped("gameTroops_config").at(groups.at(wave).integer("enemy"));
                for (const auto unit : parseIdList(troop.text("units"))) {
                    if (unit != 0)
                        foes.insert(fmt::format("hero_{}_head.png", shipped("gameUnits_config").at(unit).text("tid")));
                }
            }
            const std::string& face = stage->text("iconBgImage");
            EXPECT_THAT(foes, Contains(face));
            // The window holds the last nine faces, or fewer at the start. With 15 faces stored it
            // covers indexes 6 to 14, so the new stage, index 15, may repeat the face at index 5
            // but none after it.
            const auto near = faces.end() - static_cast<std::ptrdiff_t>(std::min(faces.size(), kNeighbours - 1));
            EXPECT_EQ(std::find(near, faces.end(), face), faces.end()) << face;
            faces.push_back(face);
        }
    }
}

TEST(CampaignTables, NoWorldFightsAllItsStagesOnOneGround) {
    for (std::int64_t worldId = 1; worldId <= kWorldCount; ++worldId) {
        std::set<std::string> grounds;
        // Only the first of the two background pictures is compared; worlds whose stages differ
        // just in the second would fail.
        for (const ConfigRow* stage : stagesOf(worldId))
            grounds.insert(split_string(stage->text("mapBgImage"), ";")[0]);
        EXPECT_GT(grounds.size(), 1u) << world(worldId).text("name");
    }
}

TEST(CampaignTables, EveryTalkIsPlayedSomewhereAndEveryPlayedTalkIsWritten) {
    std::set<std::int64_t> played = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // by the prologue's replays
    for (const char* table : {"gameLevels_config", "gameTroopGroups_config"}) {
        for (const auto& row : shipped(table).rows())
            played.insert({row.integer("preTalkId"), row.integer("overTalkId")});
    }
    for (const auto& group : shipped("gameTroopGroups_config").rows()) {
        if (group.isNull("fightingTalkId")) continue;
        // Cues are separated by semicolons and the talk id follows the bar: "2|15;4|16" adds talks
        // 15 and 16. The null check above has to come first, as such a cell holds no cue to split.
        for (const auto& cue : split_string(group.text("fightingTalkId"), ";")) {
            played.insert(std::stoll(split_string(cue, "|").at(1)));
        }
    }
    for (const auto& entry : shipped("normalWorlds_config").rows()) played.insert(entry.integer("talkId"));
    played.erase(0);

    std::set<std::int64_t> written;
    for (const auto& line : shipped("dialogs_config").rows()) written.insert(line.integer("talkid"));
    // Comparing whole sets catches both errors at once: a talk that is played but has no lines,
    // and lines that nothing plays.
    EXPECT_EQ(played, written);
}

TEST(CampaignTables, TalksAreBetweenTwoFiguresThatCanBeFoundByName) {
    // A multiset keeps repeated names, so two heroes with the same name count as 2 and fail below.
    // A plain set would hide the ambiguity. The entry put in by hand is the leader's name, which
    // has to be unique among the heroes as well.
    std::multiset<std::string> figures = {"主角"};
    for (const auto& hero : shipped("roles_config").rows()) figures.insert(hero.text("name"));
    for (const auto& line : shipped("dialogs_config").rows()) {
        SCOPED_TRACE(line.key());
        EXPECT_EQ(figures.count(line.text("left")), 1u);
        EXPECT_EQ(figures.count(line.text("right")), 1u);
        EXPECT_NE(line.text("left"), line.text("right"));
        EXPECT_THAT(line.text("speaker"), AnyOf(line.text("left"), line.text("right")));
    }
}

TEST(CampaignTables, RewardsCanBeShownAndFitTheirRows) {
    // The number is the most entries that a reward in that table may hold.
    const std::pair<const char*, std::size_t> mostEntries[] = {
        {"arenaRewards_config", 1},       {"guildGoods_config", 1},         {"morvelin_config", 4},
        {"normalWorldRewards_config", 4}, {"rewardConsumptions_config", 4}, {"rewardGrows_config", 1},
        {"rewardKongfu_config", 4},       {"rewardLevels_config", 4},       {"rewardLogins_config", 4},
        {"rewardOnlineTime_config", 4},   {"rewardRecharges_config", 4},    {"rewardSignIn_config", 4},
        {"shopGoods_config", 1},          {"shopKongfu_config", 1},         {"tower_config", 4},
    };
    for (const auto& [table, most] : mostEntries) {
        for (const auto& row : shipped(table).rows()) {
            if (row.isNull("reward")) continue;
            SCOPED_TRACE(std::string(table) + " " + row.key());
            const auto rewards = parseRewards(row.text("reward"));
            // Writing the parsed rewards back must reproduce the cell exactly, so anything that
            // parsing drops or changes shows up here.
            EXPECT_EQ(formatRewards(rewards), row.text("reward"));
            EXPECT_LE(rewards.size(), most);
            for (const auto& reward : rewards) expectShowable(reward);
        }
    }
    for (const auto& row : shipped("rewardDig_config").rows()) {
        // The dig preview shows these two ids as the fodder treasures.
        const auto prize = parseIdCount(row.text("reward")).value();
        if (prize.id != 99300 && prize.id != 99400) expectShowable(prize);
    }
}

TEST(CampaignTables, TheContestPaysEighteenBandsSilverAndPrestigeAndTheFirstThirteenGold) {
    constexpr Tid kSilver = 98000, kGold = 99000, kPrestige = 99600;
    const char* const names[] = {"第一名",        "第二名",        "第三名",       "第四名",        "第五名",
                                 "第6-10名",      "第11-20名",     "第21-50名",    "第51-100名",    "第101-200名",
                                 "第201-300名",   "第301-500名",   "第501-1000名", "第1001-1500名", "第1501-2000名",
                                 "第2001-2500名", "第2501-3000名", "第3001名之后"};
    const auto& table = shipped("rewardKongfu_config");
    ASSERT_EQ(table.rows().size(), std::size(names));
    EXPECT_EQ(table.at(1).text("reward"), "98000*1000000,99000*500,99600*2000");
    // Holds what the band just above pays. It is empty for the first band, which has nothing to be
    // compared with.
    std::map<Tid, std::int64_t> above;
    for (int band = 1; band <= std::ssize(names); ++band) {
        SCOPED_TRACE(band);
        const auto& row = table.at(band);
        EXPECT_EQ(row.text("name"), names[band - 1]);
        std::map<Tid, std::int64_t> pays;
        // Amounts of the same id are added up, so a payment split over two entries is compared by
        // its total.
        for (const auto& reward : parseRewards(row.text("reward"))) pays[reward.id] += reward.count;
        std::vector<Tid> kinds;
        kinds.reserve(pays.size());
        // The map is ordered by id, so the kinds come out as 98000, 99000, 99600 whatever their
        // order in the cell.
        for (const auto& [tid, count] : pays) kinds.push_back(tid);
        if (band <= 13) {
            EXPECT_THAT(kinds, ElementsAre(kSilver, kGold, kPrestige));
        } else {
            EXPECT_THAT(kinds, ElementsAre(kSilver, kPrestige));
        }
        for (const auto& [tid, count] : pays) {
            // A kind that the band above does not pay is skipped; indexing it would give 0 and
            // fail any payment. Equal amounts in neighbouring bands are allowed.
            if (above.contains(tid)) {
                EXPECT_LE(count, above[tid]) << "a lower band pays more of " << tid;
            }
        }
        above = pays;
    }
}

TEST(CampaignTables, ShopsSellCollectiblesUnderCapsThatExist) {
    const std::pair<const char*, const char*> goods[] = {
        {"arenaRewards_config", "display"}, {"marketGoods_config", "item"}, {"vipGoods_config", "item"}};
    for (const auto& [table, column] : goods) {
        for (const auto& row : shipped(table).rows()) {
            EXPECT_TRUE(shippedTables().findTemplate(row.integer(column))) << table << " " << row.key();
        }
    }
    for (const auto& row : shipped("shopKongfu_config").rows()) {
        // This table stores an id with a count, unlike the plain ids in the columns above, so the
        // id has to be parsed out first.
        EXPECT_TRUE(shippedTables().findTemplate(parseIdCount(row.text("reward")).value().id)) << row.key();
    }
    for (const auto& good : shipped("marketGoods_config").rows()) {
        if (good.isNull("limit")) continue;
        // The cell holds the name of a column in the VIP table, not a number. The cap is read at
        // VIP level 1 and must let even that level buy something; a good with no limit is skipped
        // above.
        EXPECT_GT(shipped("vipLevels_config").at(1).integer(good.text("limit")), 0);
    }
}

TEST(CampaignTables, NoticesSurviveTheMarqueesSplitting) {
    for (const auto& notice : shipped("notice_config").rows()) {
        const auto& text = notice.text("msg");
        EXPECT_EQ(text.find(';'), std::string::npos) << text;
        // Every equals sign must be matched by three hash signs in total: two of the former need
        // six of the latter. Only the counts are compared, not the positions, and plain text with
        // neither passes.
        EXPECT_EQ(std::ranges::count(text, '#'), 3 * std::ranges::count(text, '=')) << text;
    }
}

TEST(CampaignTables, NoRandomNameIsForbidden) {
    const auto& rows = shipped("randomNames_config").rows();
    // Names are joined only within the first 200 rows or within the last 200, never across. That
    // makes 200 times 200 pairs in each pool, 80,000 in all, including both halves of one row. The
    // table needs at least 200 rows for the spans to be valid.
    for (const auto pool : {std::span(rows).first(200), std::span(rows).last(200)}) {
        for (const auto& family : pool) {
            for (const auto& given : pool) {
                const auto name = family.text("firstName") + given.text("lastName");
                EXPECT_FALSE(shippedTables().hasForbidenWords(name)) << name;
            }
        }
    }
}

TEST(TutorialTables, EveryStepHasOneGuideLine) {
    std::map<std::int64_t, std::int64_t> lastStep;
    for (const auto& line : shipped("helpDialogs_config").rows()) {
        // The counter starts at 0 for each chapter, so its lines must be numbered 1, 2, 3 in file
        // order. A repeated, missing or swapped step fails.
        EXPECT_EQ(line.integer("step"), ++lastStep[line.integer("chapter")]) << line.key();
        EXPECT_THAT(line.text("arrowDirection"), AnyOf("1", "2", "3", "4", "null"));
    }
    std::vector<std::int64_t> steps;
    steps.reserve(lastStep.size());
    for (const auto& [chapter, step] : lastStep) steps.push_back(step);
    // One number for each chapter, in rising order of chapter: its last step, which is also its
    // number of lines. Adding or removing a guide line means changing this list.
    EXPECT_THAT(steps, ElementsAre(8, 8, 2, 20, 2, 5, 8, 15, 2, 10, 3, 4, 4));
}

TEST(TutorialTables, ClearingEachStageOnceMeetsEveryChaptersTrigger) {
    // One player is carried through all five worlds, so changing the experience of an early stage
    // moves every later level-up.
    Progress player;
    std::map<std::int64_t, std::int64_t> freshLevelAfter;  // by stage: the level, when reached with nothing over
    for (int id = 1; id <= 5; ++id) {
        // Clearing the earlier worlds once has to be enough to enter this one, without repeating a
        // stage.
        ASSERT_GE(player.level, world(id).integer("level")) << "world " << id;
        for (const auto* stage : stagesOf(id)) {
            const auto before = player.level;
            player.win(*stage);
            ASSERT_LE(player.level, before + 1) << "a level's chapter is skipped at " << stage->key();
            if (player.level == before) continue;
            // The experience must land exactly on the cost of the level. Even one point over fails
            // here, so stage experience and level costs have to be changed together.
            ASSERT_EQ(player.exp, 0) << stage->key();
            freshLevelAfter[stage->integer("id")] = player.level;
        }
    }
    const std::pair<int, int> triggers[] = {{10100, 2}, {10101, 3}, {10102, 4}, {10103, 5}, {10105, 6}};
    // Indexing gives 0 for a stage that brought no new level, which fails the comparison rather
    // than throwing.
    for (const auto& [stage, level] : triggers) EXPECT_EQ(freshLevelAfter[stage], level) << stage;
    EXPECT_FALSE(freshLevelAfter.contains(10104)) << "the level-gift chapter would start again";
    // The equipment chapter ends by pointing at world 3, so world 2 must be done just then.
    EXPECT_EQ(freshLevelAfter[stagesOf(2).back()->integer("id")], 9);

    EXPECT_GE(player.level, 15);
    // The first elite stage opens at the level that five cleared worlds are sure to reach, and it
    // belongs to one of the first four, which are done by then.
    EXPECT_EQ(world(kEliteBase + 1).integer("level"), 15);
    EXPECT_LE(shipped("gameLevels_config").at(kEliteBase + 1).integer("worldId"), 4);
}

TEST(TutorialTables, EarlyRewardsHoldWhatTheGuideAsksThePlayerToUse) {
    const auto stages = stagesOf(1);
    const auto& heroes = shipped("roles_config");
    // The drops are tied to the order of the stages and of the entries: this reads the first entry
    // of the first stage, and reordering either breaks the guide.
    EXPECT_EQ(heroes.at(dropsOf(*stages[0]).at(0).id).text("name"), "桂花婶");
    // The second stage's first drop must equal the first item of the rank 0 cost.
    EXPECT_EQ(dropsOf(*stages[1]).at(0), parseRewards(shipped("roleRankCosts_config").at(0).text("cost0")).at(0));
    EXPECT_LT(heroes.at(dropsOf(*stages[3]).at(0).id).integer("star"), 4);
    EXPECT_LE(shipped("rewardLevels_config").at(2001).integer("level"), 5);

    constexpr int kWeapon = 12;
    const auto& chest = shipped("normalWorldRewards_config").rows().front();
    // The first chest asks for as many stars as world 1 has stages, so one star from each is
    // enough to open it.
    EXPECT_EQ(chest.integer("star"), std::ssize(stages));
    // The chest's first reward must be a weapon; other rewards may follow it in any order.
    EXPECT_EQ(shipped("equipments_config").at(parseRewards(chest.text("reward")).at(0).id).integer("type"), kWeapon);
}

}  // namespace
}  // namespace vesk

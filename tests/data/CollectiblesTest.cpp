// Integrity of the shipped hero, equipment, treasure and item tables: every reference resolves, and every rule
// that a screen takes for granted holds. A missing row throws, which fails the test with the table and the key.
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "Shipped.h"
#include "base/Text.h"
#include "data/Cells.h"

namespace vesk {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

// The reference points into the tables that `shippedTables` keeps for the whole run, so it stays
// valid after the call.
const ConfigRow& hero(Tid tid) {
    return shipped("roles_config").at(tid);
}

// `entries` come already parsed and `row` only labels the failures. The reward parser drops pieces
// that it cannot read, so a cell holding nothing but malformed pieces arrives here as an empty
// list, which the first check catches.
void expectGrantable(const std::vector<IdCount>& entries, const ConfigRow& row) {
    EXPECT_FALSE(entries.empty()) << row.key();
    for (const auto& [id, count] : entries) {
        // `findTemplate` gives null for a currency even when the item table has such a row, so
        // currencies are accepted by their range, and `kEnergy2` by its own id.
        const bool currency = tidRange(id) == TidRange::Currency || id == CurrencyTid::kEnergy2;
        EXPECT_TRUE(currency || shippedTables().findTemplate(id)) << row.key() << " names " << id;
        EXPECT_GT(count, 0) << row.key();
    }
}

// `count` is exact. With a cell of "1300*50;1400*60" and a count of 2, both 1300 and 1400 need a
// row in `rolePoints_config`. A wrong count is recorded and the test goes on, while an unknown id
// throws and ends it.
void expectEffects(const ConfigRow& row, std::string_view column, std::size_t count) {
    const auto effects = parseEffects(row.text(column));
    EXPECT_EQ(effects.size(), count) << row.key() << " " << column;
    for (const IdCount& effect : effects) shipped("rolePoints_config").at(effect.id);
}

// The counts are exact, so a row added to or removed from one of these tables fails here until its
// number is changed too.
TEST(Collectibles, TablesHaveTheRowsThatScreensCountOn) {
    const std::pair<const char*, std::size_t> counts[] = {
        {"atlas_config", 8},
        {"combinations_config", 41},
        {"equipmentEnhancementLimits_config", 18},
        {"equipmentPieces_config", 41},
        {"playerEnhancements_config", 154},
        {"recover_config", 73},
        {"roleLevelExps_config", 80},
        {"rolePoints_config", 36},
        {"roleRankCosts_config", 8},
        {"roleStatuses_config", 15},
        {"treasureLevelExps_config", 40},
        {"treasureRankCosts_config", 11},
    };
    for (const auto& [name, count] : counts) EXPECT_EQ(shipped(name).rows().size(), count) << name;

    // Both ends of a pair are included: {10006, 10011} checks six ids, and a pair with equal ends
    // checks one.
    const std::pair<Tid, Tid> namedInCode[] = {
        {10006, 10011}, {19901, 19901}, {19911, 19911}, {62130, 62130}, {62140, 62140}, {62310, 62310}, {62320, 62320},
        {62370, 62370}, {62390, 62390}, {63000, 63000}, {90001, 90010}, {90029, 90035}, {90039, 90039}, {95000, 95010},
    };
    for (const auto& [first, last] : namedInCode) {
        for (Tid tid = first; tid <= last; ++tid) EXPECT_TRUE(shippedTables().findTemplate(tid)) << tid;
    }
    // 96000 is a currency, for which `findTemplate` gives null, so its row is looked up in the
    // item table directly.
    shipped("items_config").at(96000);
}

TEST(Collectibles, HeroesNameTheirSkillsBondsTalentsAndVoices) {
    std::set<std::string> names;
    for (const ConfigRow& row : shipped("roles_config").rows()) {
        SCOPED_TRACE(row.key());
        // Types are compared as text, so the cell must be exactly "0" here and "1" for the special
        // attack.
        EXPECT_EQ(shipped("roleSkills_config").at(row.text("normalAttack")).text("atkType"), "0");
        EXPECT_EQ(shipped("roleSkills_config").at(row.text("specialAttack")).text("atkType"), "1");
        // The result of `at` is dropped because its throw is the check. A cell of "null", "0" or
        // nothing parses to an empty list, so a hero without bonds passes.
        for (const auto id : parseIdList(row.text("jiBans"))) shipped("roleJibans_config").at(id);
        for (const auto id : parseIdList(row.text("tianFus"))) {
            expectEffects(shipped("roleTianfus_config").at(id), "effect", 1);
        }
        shipped("voice_config").at(row.key());
        // `rankTable` is the tail of a column name: a hero with "3" there needs a column `cost3`.
        // Row 0 is used only to ask which columns exist, but it has to be present as well.
        EXPECT_TRUE(shipped("roleRankCosts_config").at(0).has("cost" + row.text("rankTable")));
        // A negative `sellMoney` exempts the hero from this check.
        if (row.integer("sellMoney") >= 0) {
            EXPECT_GE(row.integer("exp"), 0) << "it is added to the sale price";
        }
        // `insert` gives false in `second` when the name is already in the set. Leaders are left
        // out, so they may share a name with each other or with another hero.
        if (row.text("isLeader") == "0") {
            EXPECT_TRUE(names.insert(row.text("name")).second) << "dialogues find a speaker by name";
        }
    }
    // The set was filled by the loop above, so she must also be a hero who is not a leader.
    EXPECT_TRUE(names.contains("桂花婶")) << "the tutorial points at her";

    for (const ConfigRow& choice : shipped("ChooseHero_config").rows()) {
        // The promoted forms of a starting hero have consecutive ids: `tid` has 3 stars, `tid` + 1
        // has 4 and `tid` + 2 has 5. Renumbering heroes breaks this sum even if the rows
        // themselves stay correct.
        for (int promotions = 0; promotions <= 2; ++promotions) {
            const ConfigRow& form = hero(choice.integer("tid") + promotions);
            EXPECT_EQ(form.text("isLeader"), "1");
            EXPECT_EQ(form.integer("star"), 3 + promotions);
        }
    }
}

TEST(Collectibles, AtlasPagesListHeroesOfTheirSchoolAndStar) {
    std::vector<std::size_t> sizes;
    for (const ConfigRow& page : shipped("atlas_config").rows()) {
        const auto tids = parseIdList(page.text("tid"));
        sizes.push_back(tids.size());
        for (const Tid tid : tids) {
            EXPECT_EQ(hero(tid).text("school"), page.text("school")) << tid;
            EXPECT_EQ(hero(tid).text("star"), page.text("star")) << tid;
        }
    }
    // `sizes` follows the order of the rows in the file, so moving a page fails here just as
    // adding a hero to one does.
    EXPECT_THAT(sizes, ElementsAre(16, 14, 17, 11, 17, 13, 15, 17));
}

// The conditions are checked column by column against the table that belongs to the column, and
// then the effect cell is compared with the rates written beside it.
TEST(Collectibles, BondsCanBeMetAndTheirTextsAgreeWithTheirEffects) {
    const std::pair<const char*, TidRange> conditions[] = {{"templateRole", TidRange::Hero},
                                                           {"templateEquipment", TidRange::Equipment},
                                                           {"templateTreasure", TidRange::Treasure}};
    const std::pair<const char*, int> rates[] = {
        {"hpRate", PropertyId::kHpRate}, {"atkRate", PropertyId::kAtkRate}, {"defRate", PropertyId::kDefRate}};
    for (const ConfigRow& bond : shipped("roleJibans_config").rows()) {
        SCOPED_TRACE(bond.key());
        std::size_t requirements = 0;
        for (const auto& [column, range] : conditions) {
            // A kind of condition that the bond does not use may be "0" or empty, which parse to
            // no groups, but not "null".
            EXPECT_FALSE(bond.isNull(column));
            // The outer list is split at commas and the inner one at "||": "12001||10027,10083"
            // gives the groups {12001, 10027} and {10083}. `requirements` counts groups, so this
            // cell adds 2 and not 3.
            for (const auto& alternatives : parseRequirements(bond.text(column))) {
                ++requirements;
                // The range picks the table, so a hero's id in the equipment column throws even
                // though the hero exists.
                for (const Tid tid : alternatives) shipped(tableNameOf(range)).at(tid);
            }
        }
        EXPECT_GT(requirements, 0u);

        std::vector<IdCount> shown;
        for (const auto& [column, id] : rates) {
            // Rates are fractions here and ten-thousandths in the effect cell: 0.29 becomes 2900.
            // The product of a decimal fraction can land just beside the whole number, so it is
            // rounded and not cut off.
            if (bond.text(column) != kNoneCell) shown.push_back({id, std::llround(bond.number(column) * 10000)});
        }
        // The vectors are compared in order, so the effect cell must list health, attack and
        // defence in the order of `rates`, without the ones marked as none.
        EXPECT_EQ(parseEffects(bond.text("effect")), shown);
    }
}

// Two kinds of check share the loop: the shape of a single skill's cells, and the codes gathered
// in `used`, which can be judged only after the last row.
TEST(Collectibles, SkillsDescribeEveryHitAndTogetherUseEveryPresentation) {
    std::map<std::string, std::set<std::int64_t>> used;
    for (const ConfigRow& skill : shipped("roleSkills_config").rows()) {
        SCOPED_TRACE(skill.key());
        // Cells hold one piece per hit, parted by semicolons. `split_string` leaves out empty
        // pieces, so a stray semicolon does not change the number of hits, while a hit left blank
        // does.
        const auto perHit = [&](const char* column) { return split_string(skill.text(column), ";"); };
        for (const char* column : {"skillEnermyAction", "beAttackedActions", "skillShake", "skillHpDecType"}) {
            EXPECT_EQ(perHit(column).size(), perHit("beAttackedTimeGap").size()) << column;
        }
        // The share of a hit is the part after the bar, and the shares of one skill add up to 100,
        // as 60 and 40 do. The sum is compared exactly, which suits whole percentages; fractions
        // could miss 100 by a rounding error.
        double percent = 0;
        for (const auto& share : perHit("skillHpDecType"))
            percent += parseNumber(split_string(share, "|").at(1)).value();
        EXPECT_EQ(percent, 100);
        for (const char* column : {"skillOwnAnimation", "fullScreenAnimation"}) {
            EXPECT_TRUE(skill.isNull(column) || split_string(skill.text(column), "|").size() == 3) << column;
        }
        for (const char* column : {"skillAction", "actionType", "skillAttackType", "skilllevel", "beAttackedActions"}) {
            for (const auto& code : perHit(column)) used[column].insert(parseInteger(code).value());
        }
        if (!skill.isNull("defAttachment")) shipped("roleStatuses_config").at(skill.text("defAttachment"));
    }
    // A set is sorted and `ElementsAre` is exact, so these lines fail both on a code outside the
    // list and on a listed code that no skill uses any more.
    EXPECT_THAT(used["skillAction"], ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(used["actionType"], ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(used["skillAttackType"], ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(used["skilllevel"], ElementsAre(1, 2, 3));
    EXPECT_THAT(used["beAttackedActions"], ElementsAre(101, 102, 103, 104));
    for (const ConfigRow& status : shipped("roleStatuses_config").rows()) {
        if (status.text("skilTrigger") != kNoneCell) shipped("roleSkills_config").at(status.text("skilTrigger"));
    }
}

TEST(Collectibles, PiecesAgreeWithWhatTheyCompose) {
    // `countByStar` gives the pieces needed for a target of that star. A star that is not in the
    // map makes its `at` throw, so a six-star equipment piece would end the test, not pass
    // unnoticed.
    const auto expectPieces = [](const char* table, const char* targets, std::map<std::int64_t, int> countByStar) {
        for (const ConfigRow& piece : shipped(table).rows()) {
            const auto star = shipped(targets).at(piece.text("templateId")).integer("star");
            EXPECT_EQ(piece.integer("star"), star) << piece.key();
            EXPECT_EQ(piece.integer("count"), countByStar.at(star)) << piece.key();
        }
    };
    expectPieces("rolePieces_config", "roles_config", {{4, 15}, {5, 30}, {6, 30}});
    expectPieces("equipmentPieces_config", "equipments_config", {{4, 5}, {5, 10}});

    std::size_t piecesInRecipes = 0;
    for (const ConfigRow& recipe : shipped("combinations_config").rows()) {
        // A recipe has the same key as the treasure it makes. The two lists are compared as text,
        // so the order of the pieces must agree too.
        EXPECT_EQ(shipped("treasures_config").at(recipe.key()).text("piceses"), recipe.text("piceses"));
        const auto pieces = parseIdList(recipe.text("piceses"));
        EXPECT_THAT(pieces.size(), AnyOf(3, 4, 5, 6)) << recipe.key();
        piecesInRecipes += pieces.size();
        for (const Tid piece : pieces) {
            EXPECT_EQ(shipped("treasurePieces_config").at(piece).text("targetId"), recipe.key());
            shipped("treasureRates_config").at(piece);
        }
    }
    // A piece names a single target, so two recipes cannot share one. Provided that no recipe
    // lists a piece twice, equal totals mean that no row of the piece table is left out of the
    // recipes.
    EXPECT_EQ(piecesInRecipes, shipped("treasurePieces_config").rows().size());
}

TEST(Collectibles, SuitsHoldOnePieceOfEachSlot) {
    // The type numbers do not rise with the columns: `item3` holds type 11, while `item1` holds
    // 12.
    const std::pair<const char*, int> slots[] = {{"item1", 12}, {"item2", 13}, {"item3", 11}, {"item4", 14}};
    for (const ConfigRow& suit : shipped("equipmentSuits_config").rows()) {
        for (const auto& [column, type] : slots) {
            const ConfigRow& piece = shipped("equipments_config").at(suit.text(column));
            EXPECT_EQ(piece.integer("type"), type) << piece.key();
            EXPECT_EQ(piece.text("suit"), suit.key()) << piece.key();
        }
        expectEffects(suit, "effect2", 2);
        expectEffects(suit, "effect3", 2);
        expectEffects(suit, "effect4", 4);
    }
    // This is the way back from piece to suit. It asks only that the suit exists, not that the
    // suit lists the piece.
    for (const ConfigRow& piece : shipped("equipments_config").rows()) {
        if (piece.text("suit") != kNoneCell) shipped("equipmentSuits_config").at(piece.text("suit"));
    }
}

TEST(Collectibles, TreasuresHaveTheStatsAndCurvesOfTheirKind) {
    std::set<std::string> kindsWithFodder;
    for (const ConfigRow& row : shipped("treasures_config").rows()) {
        SCOPED_TRACE(row.key());
        EXPECT_TRUE(shipped("treasureLevelExps_config").at(0).has("exp" + row.text("levelTable")));
        EXPECT_THAT(row.text("rankTable"), AnyOf("-1", "4", "5"));
        // Treasures that cannot be worn skip the stat checks below. Those that give experience
        // record their kind, so that the end of the test can tell whether both kinds have at least
        // one.
        if (row.text("isWear") != "1") {
            if (row.integer("exp") > 0) kindsWithFodder.insert(row.text("type"));
            continue;
        }
        // Type "21" has to raise attack; a worn treasure of another type has to raise health.
        EXPECT_EQ(row.integer("point"), row.text("type") == "21" ? PropertyId::kAtkRate : PropertyId::kHpRate);
        for (const char* column : {"status1", "status2", "status3", "status4"}) expectEffects(row, column, 1);
        shipped("rolePoints_config").at(row.text("rankPoint"));
    }
    EXPECT_THAT(kindsWithFodder, ElementsAre("21", "22"));
}

TEST(Collectibles, CostsAndRewardsNameThingsThatExist) {
    for (const char* table : {"roleRankCosts_config", "treasureRankCosts_config"}) {
        for (const ConfigRow& row : shipped(table).rows()) {
            for (const std::string& column : shipped(table).columns()) {
                // Cost columns are found by their prefix, so a new one is checked without a change
                // here. Cells marked as not allowed hold no cost, and would fail the check for
                // emptiness if they parsed to nothing.
                if (!column.starts_with("cost") || row.text(column) == kNotAllowedCell) continue;
                // 10006 takes the place of `#tid#` in a cost, so "#tid#*1" is read as one of hero
                // 10006, whose row is checked above.
                expectGrantable(parseCost(row.text(column), 10006), row);
            }
        }
    }
    for (const ConfigRow& row : shipped("recover_config").rows())
        expectGrantable(parseRewards(row.text("reward")), row);
    for (const ConfigRow& item : shipped("items_config").rows()) {
        if (item.text("type") == "1") expectGrantable(parseRewards(item.text("reward")), item);
        // For type "3" the reward cell is a list of ids, not of rewards, and its first id names a
        // partner item. The partner's first id must lead back: if A names B, B names A.
        if (item.text("type") == "3") {
            const ConfigRow& partner = shipped("items_config").at(parseIdList(item.text("reward")).at(0));
            EXPECT_EQ(parseIdList(partner.text("reward")).at(0), item.integer("id"));
        }
    }
}

TEST(Collectibles, CurvesAndRunningTotalsNeverFall) {
    for (const char* name : {"roleLevelExps_config", "treasureLevelExps_config", "equipmentLevelMoneys_config",
                             "playerEnhancements_config"}) {
        const auto& rows = shipped(name).rows();
        for (const std::string& column : shipped(name).columns()) {
            // These two columns are no running totals. The others must hold a whole number in the
            // rows compared, since `integer` throws on anything else.
            if (column == "name" || column == "updateTemplateId") continue;
            for (std::size_t i = 1; i < rows.size(); ++i) {
                // Rows are compared in file order and equal neighbours pass, so a curve may stay
                // level but a row out of place fails.
                EXPECT_GE(rows[i].integer(column), rows[i - 1].integer(column)) << name << " " << column << " " << i;
            }
        }
    }
}

}  // namespace
}  // namespace vesk

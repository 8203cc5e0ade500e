/*
 * Checks what the model tells about heroes: their places in the lineup, names, prices, talents,
 * bonds, sorted lists and fighting figures. A test merges owned cards, sets the lineup and the
 * worn things, and then reads the answers through handles such as RoleInfo; a handle built from a
 * template id alone stands for a hero without a card. Figures come from two calculators, Battler
 * and getBaseInfoByRoleId(), which differ in levels, suits, bonds and talents, so several tests
 * pin both sets of numbers.
 */
#include <set>

#include "Fixture.h"

namespace vesk {
namespace {

using Lineup = ModelTest;
using Heroes = ModelTest;
using HeroStats = ModelTest;

Ids totalsOf(const Stats& stats) {
    return {stats.getTotalHp(), stats.getTotalAtk(), stats.getTotalPdef(), stats.getTotalMdef()};
}

TEST(Formations, KeepTheIndexesThatTheServerStores) {
    const std::pair<int, Formation> known[] = {
        {0, {0, 4, 3, 2, 1, 5}},   {1, {0, 4, 3, 2, 5, 1}},   {6, {0, 4, 5, 2, 1, 3}},   {24, {0, 5, 3, 2, 1, 4}},
        {66, {0, 1, 2, 3, 4, 5}},  {120, {4, 0, 3, 2, 1, 5}}, {240, {3, 4, 0, 2, 1, 5}}, {360, {2, 4, 3, 0, 1, 5}},
        {480, {1, 4, 3, 2, 0, 5}}, {600, {5, 4, 3, 2, 1, 0}}, {719, {5, 3, 2, 1, 0, 4}}};
    for (const auto& [index, formation] : known) EXPECT_EQ(formationIndexOf(formation), index);
    // Six members can stand in 6! = 720 orders; the set drops duplicates, so a repeated entry
    // would make the count fall short.
    EXPECT_EQ(std::set(camp_team_data().begin(), camp_team_data().end()).size(), 720u);
    EXPECT_EQ(formationIndexOf({0, 0, 1, 2, 3, 4}), std::nullopt);
}

TEST_F(Lineup, TheFormationPlacesTheMembers) {
    merge(R"({"team": {"members": [1, 2, 3, 4, 5], "formation": 1}})");
    // The formation at index 1 is {0, 4, 3, 2, 5, 1}, and each number picks a member by place: 4
    // picks the fifth, hero 5, while 5 finds no sixth member and gives 0.
    EXPECT_THAT(state.playerTeamInfo.getBattleOrder(), testing::ElementsAre(1, 5, 4, 3, 0, 2));
}

TEST_F(Lineup, AnUnownedIdShortensTheListAndAnEmptyPlaceDoesNot) {
    own("cardRoles", R"({"id": 1, "tid": 10005, "rank": 2}, {"id": 2, "tid": 10027}, {"id": 3, "tid": 12001})");
    lineUp({1, 99, 0, 2, 0, 0}, {0, 3});
    // Nobody owns 99, so it drops out and hero 2 moves from place 3 to place 2; the zeros stay as
    // empty places.
    EXPECT_EQ(idsOf(state.playerTeamInfo.getTeamRoles()), (Ids{1, 0, 2, 0, 0}));
    EXPECT_TRUE(state.playerTeamInfo.getRoleAt(5).isEmpty());
    EXPECT_EQ(state.playerTeamInfo.getBuddyAt(1).getId(), 3);
    EXPECT_EQ(hero(2).getPosition(), 2);
    EXPECT_EQ(hero(3).getPosition(), kNoPosition);
    EXPECT_EQ(state.getRank(), 2);

    const RoleInfo unowned(state, 10005);
    // The members and the buddies both contain zeros, and a hero without a card must not be
    // matched to one of these.
    EXPECT_FALSE(unowned.isInTeam() || unowned.isBuddie());
}

TEST_F(Lineup, TheSlotTellsAnEquipmentFromATreasureOfTheSameId) {
    own("cardRoles", R"({"id": 1, "tid": 10005})");
    own("cardEquipments", R"({"id": 7, "tid": 45201})");
    own("cardTreasures", R"({"id": 7, "tid": 62010})");
    lineUp({0, 1});
    wear({{7, WearSlot::Book, 1}});
    // Both things have id 7, so the slot in the worn entry has to tell which is meant. Position 1
    // is the second member, hero 1.
    EXPECT_FALSE(equip(7).isInTeam());
    EXPECT_EQ(treasure(7).getRole().value().getId(), 1);
    EXPECT_TRUE(hero(1).getTreasureByIndex(WearSlot::Book));
    EXPECT_FALSE(hero(1).getEquipByIndex(WearSlot::Book));
    EXPECT_TRUE(hero(1).getBondContext().equips.empty());
}

TEST_F(Heroes, TheLeaderIsThePlayerButKeepsItsStoredTemplatesColumns) {
    merge(R"({"cardPlayer": {"name": "阿青", "level": 3, "templateId": 19002}})");
    own("cardRoles", R"({"id": 1, "tid": 19001, "level": 1})");
    const RoleInfo leader = hero(1);
    EXPECT_EQ(leader.getTid(), 19002);
    EXPECT_EQ(leader.getName(), "阿青");
    EXPECT_EQ(leader.getShowLevel(), "3/3");
    // Star and battle hp come from the card's stored row 19001 (3 and 500), although getTid()
    // names 19002, whose row holds 4 and 700.
    EXPECT_EQ(leader.getStar(), 3);
    EXPECT_EQ(Battler(leader).getTotalHp(), 500);
    // The level-up screen goes by the player's template.
    EXPECT_EQ(leader.getHp(), 700);
    EXPECT_EQ(leader.getUpdateExpByLevel(1), 20);
    EXPECT_EQ(RoleInfo(state, 19001).getLevel(), 0);

    EXPECT_EQ(state.rolesManager().getNameByTid(19002), "阿青");
    EXPECT_EQ(state.rolesManager().getNameByTid(19001), "少主");
    EXPECT_EQ(state.rolesManager().getNameByTid(5), "无名氏");
    EXPECT_EQ(takeToasts(), Texts{"role表中无此id 5"});
}

TEST_F(Heroes, WorthAndPrices) {
    own("cardRoles",
        R"({"id": 1, "tid": 10027, "level": 3, "exp": 7, "rank": 3}, {"id": 2, "tid": 12001, "level": 2})");
    // Levels 1 and 2 cost 20 and 30 by the exp2 column, the row's own exp adds 100 and the card
    // holds 7 more. The same 157 returns in the sale price.
    EXPECT_EQ(state.rolesManager().getExpByRoleId(1), 20 + 30 + 100 + 7);
    EXPECT_EQ(hero(1).getSellMoney(), 500 + 157);
    EXPECT_EQ(hero(1).getGrowGold(), 80);
    EXPECT_EQ(hero(2).getAddtionalExp(), 80 + 300);  // an unknown exp table is the fifth
    EXPECT_EQ((Ids{hero(1).getComposedNum(), hero(2).getComposedNum(), RoleInfo(state, 15001).getComposedNum()}),
              (Ids{15, 30, 0}));
    EXPECT_EQ(takeToasts(), Texts{"这是4星以下的武将有碎片吗？？"});
}

TEST_F(Heroes, TalentsUnlockByTheirPlaceInTheList) {
    own("cardRoles", R"({"id": 1, "tid": 10005, "rank": 2})");
    const auto describe = [](const RoleInfo& role) {
        Texts texts;
        for (const TianFu& talent : role.getTianFus()) {
            texts.push_back(talent.unlocked ? talent.name : talent.name + std::to_string(talent.unlockRank));
        }
        return texts;
    };
    // The second place unlocks at rank 3. Talent 9 has no row and yields no text, yet it keeps its
    // place in the list, so the one after it waits for rank 5.
    EXPECT_EQ(describe(hero(1)), (Texts{"强身", "会心3", "神力5"}));
    EXPECT_EQ(describe(RoleInfo(state, 15001)), (Texts{"强身", "会心"}));
    EXPECT_EQ(describe(RoleInfo(state, 10027)), Texts{"无天赋"});
}

TEST_F(Heroes, BondTexts) {
    const RoleInfo role(state, 10005);
    EXPECT_EQ(role.getTemplateJiBans(), (std::vector{&bond(1), &bond(2), &bond(3)}));
    // Of the alternatives 12001||10027 the text names only the last.
    EXPECT_EQ(role.createJiBanDesc(bond(1)), "甲,乙同时上场,血量+29%");
    EXPECT_EQ(role.createJiBanDesc(bond(3)), "装备真经,攻击+33%,血量+33%");
    EXPECT_EQ(role.createJiBanDesc(bond(4)), "装备木剑,金盔装备真经,防御+10%");  // "null" asks for no hero
    EXPECT_EQ(role.createJiBanDesc(bond(5)), "error 羁绊表配置人物id 错误同时上场");
}

TEST_F(Heroes, ABondNeedsEveryEntryAndOneAlternativeOfEach) {
    const RoleInfo first(state, 10005), second(state, 10027), third(state, 12001);
    EXPECT_TRUE(RoleInfo::isJiBanOn({.roles = {first}, .buddies = {second}}, bond(1)));
    // Heroes 10027 and 12001 both serve the second entry, and nobody fills the first, 10005.
    EXPECT_FALSE(RoleInfo::isJiBanOn({.roles = {second, third}}, bond(1)));

    BondContext gear{.equips = {Equip(state, 42201)}, .treasures = {Treasure(state, 62010)}};
    EXPECT_FALSE(RoleInfo::isJiBanOn(gear, bond(4)));
    gear.equips.emplace_back(state, 45101);
    EXPECT_TRUE(RoleInfo::isJiBanOn(gear, bond(4)));
}

TEST_F(Heroes, ListsAndCounts) {
    own("cardRoles", R"({"id": 1, "tid": 10027, "level": 80}, {"id": 2, "tid": 12001, "level": 10},
                        {"id": 3, "tid": 12001, "level": 10, "rank": 1}, {"id": 4, "tid": 10005, "level": 30},
                        {"id": 5, "tid": 10027, "level": 9}, {"id": 6, "tid": 10027, "level": 9},
                        {"id": 7, "tid": 19001, "level": 1}, {"id": 8, "tid": 12001, "level": 2},
                        {"id": 9, "tid": 12001, "level": 2}, {"id": 10, "tid": 15001, "level": 9})");
    lineUp({7, 6}, {5});
    const RolesManager roles = state.rolesManager();
    // Members come first, then buddies, then the rest by star, level and rank: card 1 at level 80
    // follows the five-star cards at level 2 because it has four stars. Cards 8 and 9 tie and
    // stand in the order of their ids.
    EXPECT_EQ(idsOf(roles.setRolesSort()), (Ids{7, 6, 5, 4, 3, 2, 8, 9, 1, 10}));
    EXPECT_EQ(idsOf(roles.getRolesNotInTeam()), (Ids{4, 3, 2, 8, 9, 1, 10}));
    // Card 4 is missing, as its template's sellMoney is -1.
    EXPECT_EQ(idsOf(roles.getCanSell()), (Ids{3, 2, 8, 9, 1, 10}));
    EXPECT_EQ(idsOf(state.playerRolesInfo.getcanResolve()), (Ids{1, 2, 4, 8, 9}));
    EXPECT_EQ(idsOf(state.playerRolesInfo.getcanGrow()), (Ids{1, 2, 3, 4}));

    // Member 6 is left out of these counts. With true the buddy 5 drops out too, which leaves card
    // 1, and naming card 1 as the third argument leaves none.
    EXPECT_EQ((Ids{roles.getCountByTid(10027), roles.getCountByTid(10027, true), roles.getCountByTid(10027, true, 1),
                   roles.getCountByTid(98000)}),
              (Ids{2, 1, 0, 0}));
    EXPECT_EQ(idsOf(roles.getCanEatByTid(10027, 1)), Ids{5});
    EXPECT_TRUE(roles.getCanEatByTid(30027).empty());
    EXPECT_EQ(takeToasts(), Texts{"该tid没有进行数量统计，请一定要检查 30027"});
}

TEST_F(HeroStats, TheTwoCalculatorsCountLevelsDifferently) {
    own("cardRoles", R"({"id": 1, "tid": 12001, "level": 10, "rank": 2})");
    // At level 10 Battler counts nine steps of growth: 350 + 9 × 18 + 2 × 200 = 912 attack. The
    // other calculator counts ten and gets 930, except for hp, where both count nine.
    EXPECT_EQ(totalsOf(Battler(hero(1))), (Ids{6670, 912, 240, 240}));
    EXPECT_EQ(totalsOf(state.rolesManager().getBaseInfoByRoleId(1)), (Ids{6670, 930, 245, 245}));

    const RoleInfo unowned(state, 12001);
    // Without a card the level is 0, so Battler counts minus one step: 1500 - 130 = 1370 hp.
    EXPECT_EQ(totalsOf(Battler(unowned)), (Ids{1370, 332, 95, 95}));
    EXPECT_EQ((Ids{unowned.getHp(), unowned.getAtk(), unowned.getPDef()}), (Ids{1500, 350, 100}));
}

TEST_F(HeroStats, SuitTiersAndEnchantsAddUpOnlyInTheLineupsFigures) {
    own("cardRoles", R"({"id": 1, "tid": 10027, "level": 1})");
    own("cardEquipments", R"({"id": 1, "tid": 45101}, {"id": 2, "tid": 45201}, {"id": 3, "tid": 45301},
                             {"id": 4, "tid": 45401}, {"id": 5, "tid": 44301}, {"id": 6, "tid": 43201})");
    merge(R"({"cardEquipmentEnhancements": [{"equipmentId": 2, "index": 1200, "value": 40},
                                            {"equipmentId": 2, "index": 1500, "value": 9}]})");
    lineUp({1});
    wear({{1, WearSlot::Helmet, 0}, {2, WearSlot::Weapon, 0}, {3, WearSlot::Necklace, 0}, {4, WearSlot::Clothes, 0}});
    // All tiers reached add up here: hp gains 200 + 400, attack 50 + 100 and the enchant's 40. The
    // other calculator takes the four-piece tier alone and no enchant, so hp gains 400 and attack
    // 100.
    EXPECT_EQ(totalsOf(Battler(hero(1))), (Ids{1600, 390, 225, 225}));
    EXPECT_EQ(totalsOf(state.rolesManager().getBaseInfoByRoleId(1)), (Ids{1400, 300, 175, 175}));

    wear({{1, WearSlot::Helmet, 0}, {6, WearSlot::Weapon, 0}, {5, WearSlot::Necklace, 0}, {4, WearSlot::Clothes, 0}});
    // Two pairs reach the two-piece tier of their own suits: 7 hp from suit 2, and 50 on both
    // defences from suit 1.
    EXPECT_EQ(totalsOf(Battler(hero(1))), (Ids{1007, 200, 150, 150}));
    EXPECT_EQ(state.equipManager().getSuitInfoByPosition(0).size(), 2u);

    wear({{1, WearSlot::Helmet, 0}, {6, WearSlot::Weapon, 0}, {99, WearSlot::Clothes, 0}});
    // Id 99 is not owned and adds no piece, which leaves one piece of each suit, too few for a
    // tier.
    EXPECT_EQ(totalsOf(Battler(hero(1))), (Ids{1000, 200, 100, 100}));
}

TEST_F(HeroStats, TreasuresCountAlikeInBoth) {
    own("cardRoles", R"({"id": 1, "tid": 10027, "level": 1})");
    own("cardTreasures", R"({"id": 1, "tid": 62010, "level": 20, "rank": 1})");
    lineUp({1});
    wear({{1, WearSlot::Book, 0}});
    // The 1.25 comes from 500 + 20 × 100 = 2500 hundredths of a percent, and the one rank adds the
    // 750. The fourth status, 200*1500, is not in force yet, as attack stays at 200.
    const Ids expected{2187, 200, 100, 280};  // hp (1000 + 750) × 1.25
    EXPECT_EQ(totalsOf(Battler(hero(1))), expected);
    EXPECT_EQ(totalsOf(state.rolesManager().getBaseInfoByRoleId(1)), expected);
}

TEST_F(HeroStats, AlternativesCountOnlyInTheLineupsFiguresAndTalentsOnlyInTheLevelUps) {
    own("cardRoles", R"({"id": 1, "tid": 10005, "level": 1}, {"id": 2, "tid": 10027, "level": 1})");
    own("cardEquipments", R"({"id": 1, "tid": 42201, "level": 10})");
    lineUp({1}, {2});
    wear({{1, WearSlot::Weapon, 0}});
    // Battler accepts the buddy 10027 as bond 1's alternative, so hp is 1000 × 1.29; the other
    // calculator leaves that bond unmet and adds the first talent's 300 instead. For Battler the
    // weapon brings 10 + 10 × 3 attack, and bond 2 raises 240 by a quarter to 300.
    EXPECT_EQ(totalsOf(Battler(hero(1))), (Ids{1290, 300, 100, 100}));
    EXPECT_EQ(totalsOf(state.rolesManager().getBaseInfoByRoleId(1)), (Ids{1300, 350, 100, 100}));

    Texts bonds;
    for (const JiBanInfo& info : state.rolesManager().getJiBanInfoById(1, 10005)) {
        bonds.push_back(info.met ? info.name + "!" : info.name);
    }
    EXPECT_EQ(bonds, (Texts{"同门", "故剑!", "秘笈", "无羁绊"}));

    lineUp({2}, {1});  // as a buddy it keeps the bond in one calculation and loses its talents in the other
    EXPECT_EQ(Battler(hero(1)).getTotalHp(), 1290);
    EXPECT_EQ(hero(1).getHp(), 1000);
}

}  // namespace
}  // namespace vesk

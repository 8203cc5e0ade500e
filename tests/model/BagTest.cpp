/*
 * Checks the rules of the player's belongings without any scene: equipment, treasures, items,
 * pieces, bag sizes and the records and pictures shown for a template id. A case fills the model's
 * lists from JSON with own() or merge(), puts things on with wear(), and then asks the managers or
 * single objects for texts, sums and sorted lists. Lists are compared by id, so both their order
 * and what they leave out are tested. Notices raised on the way are collected with takeToasts(),
 * which also shows that the other calls raised none.
 */
#include "Fixture.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using Equipment = ModelTest;
using Treasures = ModelTest;
using Bag = ModelTest;
using Icons = ModelTest;

// The quoted id counts like the number, and two entries for index 1200 are not added up: the row
// shows 30, not 35. A value of 0 still gives a row, and so does an index that has only a temporary
// value, here -4 with no third field. The entry of equipment 2 must not appear.
TEST_F(Equipment, StatAndEnchantRows) {
    own("cardEquipments", R"({"id": 1, "tid": 42201, "level": 40})");
    merge(R"({"cardEquipmentEnhancements": [{"equipmentId": 1, "index": 1200, "value": 5},
                                            {"equipmentId": "1", "index": 1200, "value": 30},
                                            {"equipmentId": 1, "index": 1300, "value": 0},
                                            {"equipmentId": 2, "index": 1100, "value": 9}],
              "tempEquipmentEnhancements": [{"equipmentId": 1, "index": 1600, "value": -4}]})");
    EXPECT_THAT(equip(1).getAlladd(), ElementsAre(FieldsAre("攻击: ", 160, 3)));
    EXPECT_THAT(equip(1).getshowEnhancement(),
                ElementsAre(FieldsAre("攻击:", Color{254, 244, 161}, 130, 30, 0, 0),
                            FieldsAre("物防:", Color{146, 253, 255}, 0, 0, 0, 0),
                            FieldsAre("最终免伤:", Color{254, 119, 13}, std::nullopt, 0, -4, 0)));
}

TEST_F(Equipment, CapsGoByStarAndByTwentyLevels) {
    own("cardEquipments", R"({"id": 1, "tid": 45201})");
    // The caps change at multiples of twenty: 19 is still in the first band, 20 begins the second,
    // and 169 lies in the band from 160 to 179. From 180 on there is no band and the caps are
    // zero. In the bands checked, the fifth cap is four fifths of the second, as in 30 and 24.
    const std::pair<int, RefineCaps> cases[] = {
        {19, {0, 30, 0, 0, 24, 0}}, {20, {0, 90, 0, 0, 72, 0}}, {169, {0, 500, 0, 0, 400, 0}}, {180, {}}};
    for (const auto& [level, caps] : cases) {
        // The level is changed in the stored list and the piece fetched again, so the caps are
        // worked out anew for each case.
        state.playerEquipInfo.setLevel(1, level);
        EXPECT_EQ(equip(1).getMaxEnhancement(), caps) << level;
    }
}

TEST_F(Equipment, PricesAndLabels) {
    own("cardEquipments",
        R"({"id": 1, "tid": 45401, "level": 7, "additionalMoney": 25}, {"id": 2, "tid": 45201, "level": 7},
                             {"id": 3, "tid": 44301, "level": 7}, {"id": 4, "tid": 45201, "level": 8})");
    // Items 2 and 4 share a template and differ only in level: level 7 has a price of 720, level 8
    // gives 0. Item 3 gives 0 at level 7 too, so a price of zero has to be expected.
    EXPECT_EQ(
        (Ids{equip(1).getLevelMoney(), equip(2).getLevelMoney(), equip(3).getLevelMoney(), equip(4).getLevelMoney()}),
        (Ids{710, 720, 0, 0}));
    EXPECT_EQ(equip(1).getSellMoney(), 425);
    EXPECT_EQ(equip(1).getPieceDesc(), "集齐10个碎片可以合成衣服【金甲】");
    // The hundreds digit of the template id picks the number: 4 gives 05, 3 gives 06, 1 gives 07
    // and 2 gives 08. An unknown type such as 43999 falls back to 08 and raises the one notice.
    EXPECT_EQ((Texts{equip(1).getTypeNum(), equip(3).getTypeNum(), Equip(state, 45101).getTypeNum(),
                     equip(2).getTypeNum(), Equip(state, 43999).getTypeNum()}),
              (Texts{"05", "06", "07", "08", "08"}));
    EXPECT_EQ(takeToasts(), Texts{"不存在此装备类型"});
}

TEST_F(Equipment, SuitFlags) {
    own("cardRoles", R"({"id": 1, "tid": 10027})");
    own("cardEquipments",
        R"({"id": 1, "tid": 45101}, {"id": 2, "tid": 45201}, {"id": 3, "tid": 44301}, {"id": 4, "tid": 45401})");
    lineUp({1});
    // Helmet and weapon are of one suit. The necklace is worn as well, but its template 44301 is
    // not part of that suit and must not set a flag.
    wear({{1, WearSlot::Helmet, 0}, {2, WearSlot::Weapon, 0}, {3, WearSlot::Necklace, 0}});
    EXPECT_THAT(equip(1).getSuitInfo(), ElementsAre(true, false, true, false));
    // Item 4 is not worn by anybody, so it counts only itself and not the pieces that the role has
    // on.
    EXPECT_THAT(equip(4).getSuitInfo(), ElementsAre(false, false, false, true));
    // Three calls raise one notice. A template without a suit can thus give a name without a
    // complaint, while another is reported.
    EXPECT_EQ((Texts{equip(1).getSuitName(), Equip(state, 43999).getSuitName(), Equip(state, 42201).getSuitName()}),
              (Texts{"金装", "错误的", ""}));
    EXPECT_EQ(takeToasts(), Texts{"此装备不是套装，不应该出现这句话"});
}

TEST_F(Equipment, ListsAndAutoEquip) {
    own("cardEquipments", R"({"id": 1, "tid": 42201}, {"id": 2, "tid": 45201}, {"id": 3, "tid": 45201, "level": 5},
                             {"id": 4, "tid": 44301, "level": 5}, {"id": 5, "tid": 43201}, {"id": 6, "tid": 43201},
                             {"id": 7, "tid": 45201, "level": 9})");
    wear({{6, WearSlot::Weapon, 0}, {7, WearSlot::Weapon, 1}});
    const EquipManager equips = state.equipManager();
    // Worn pieces lead, then the 45xxx templates come before 44xxx, 43xxx and 42xxx. Items 3 and 2
    // have the same template, so the higher level decides.
    EXPECT_EQ(idsOf(equips.setEquipSort()), (Ids{7, 6, 3, 2, 4, 5, 1}));
    // The second argument is the piece to be replaced, so 7 is left out. The worn piece 6 stays in
    // the list, and the necklace 4 does not fit the slot.
    EXPECT_EQ(idsOf(equips.getEquipByType(WearSlot::Weapon, 7)), (Ids{6, 3, 2, 5, 1}));
    EXPECT_EQ(idsOf(equips.getEquipBag()), (Ids{1, 2, 3, 4, 5}));
    // The five pieces not worn are split between selling and resolving: the 42xxx and 43xxx ones
    // can be sold, the 44xxx and 45xxx ones resolved, and none is in both lists.
    EXPECT_EQ(idsOf(equips.getCanSell()), (Ids{5, 1}));
    EXPECT_EQ(idsOf(state.playerEquipInfo.getcanResolve()), (Ids{4, 2, 3}));
    EXPECT_EQ(idsOf(state.playerEquipInfo.getcanGrow()), Ids{3});
    EXPECT_EQ(state.rolesManager().getCountByTid(45201), 3);
    // The flag leaves out worn pieces: of items 2, 3 and 7, the last is on a role.
    EXPECT_EQ(state.rolesManager().getCountByTid(45201, true), 2);

    const RoleInfo bonded(state, 10005), plain(state, 10027);
    // A bond outweighs quality: role 10005 gets item 1, a 42201, although 45201 is free. Role
    // 10027 gets the better item 3. Item 7 would be stronger still, but it is worn.
    EXPECT_EQ(equips.getBestEquipNotInTeam(WearSlot::Weapon, bonded).value().getId(), 1);
    EXPECT_EQ(equips.getBestEquipNotInTeam(WearSlot::Weapon, plain).value().getId(), 3);
    EXPECT_FALSE(equips.getBestEquipNotInTeam(WearSlot::Helmet, plain));
    // Items 5 and 6 share template and level. A tie has to answer false, as a comparison used for
    // ordering must.
    EXPECT_FALSE(equips.beforeIsGoodThenAfter(equip(5), equip(6), plain));
}

TEST_F(Treasures, Experience) {
    own("cardTreasures", R"({"id": 1, "tid": 62010, "exp": 50}, {"id": 2, "tid": 62010, "exp": 50, "level": 2},
                            {"id": 3, "tid": 62010, "level": 39}, {"id": 4, "tid": 62010, "level": 40})");
    // Items 1 and 2 differ only in their level, so the levels account for the 150 between 1250 and
    // 1400. At level 40 the need jumps from 7000 to a number too large for 32 bits, so these sums
    // need a wider type.
    EXPECT_EQ((Ids{treasure(1).getAllExp(), treasure(2).getAllExp(), treasure(3).getNeedEXP(), treasure(4).getNeedEXP(),
                   treasure(1).getXMoeny()}),
              (Ids{1250, 1400, 7000, 99999999999, 15}));
}

TEST_F(Treasures, OnlyARankTableAboveNoneCanBeRefined) {
    // The first entry spells out std::pair so that the type of the list can be deduced; the others
    // follow it.
    for (const auto& [tid, rankable] : {std::pair{61010, true}, {62010, true}, {61030, false}, {63000, false}}) {
        EXPECT_EQ(Treasure(state, tid).isRankable(), rankable) << tid;
    }
}

TEST_F(Treasures, AttributeTextsAndUnlocks) {
    // The items sit on both sides of the limits: ranks 9 and 10 for the third attribute text,
    // which is empty for item 1, and levels 19, 20 and 40 for the unlocks.
    own("cardTreasures", R"({"id": 1, "tid": 61010, "level": 1, "rank": 9}, {"id": 2, "tid": 62370, "exp": 5},
                            {"id": 3, "tid": 62010, "level": 19, "rank": 10}, {"id": 4, "tid": 62010, "level": 20},
                            {"id": 5, "tid": 62010, "level": 40})");
    EXPECT_EQ(treasure(1).getAttribute(), (Texts{"生命 +8.5%", "生命 +300", ""}));
    EXPECT_EQ(treasure(2).getAttribute().at(0), "经验 +1005");
    EXPECT_EQ(Treasure(state, 63000).getAttribute().at(0), "宝物精华");
    EXPECT_EQ(treasure(3).getAttribute(), (Texts{"生命 +24%", "暴击率 +2.5%", "内防 +180"}));
    EXPECT_THAT(treasure(3).getLockAttribute(), ElementsAre("", "攻击 +15%"));
    EXPECT_EQ(treasure(1).getRankAttribute(1), "生命 +2400");
    EXPECT_EQ(treasure(3).getRankAttribute(1), "生命 +7500");
    EXPECT_THAT(treasure(4).getLockAttributeFlag(), ElementsAre(true, false));
    // A further point opens at level 20 and again at level 40: 4 at level 19, then 5, then 6.
    EXPECT_THAT(
        (std::array{treasure(3).getPoints().size(), treasure(4).getPoints().size(), treasure(5).getPoints().size()}),
        ElementsAre(4, 5, 6));
}

TEST_F(Treasures, AllLeadersShareOneBondEntryUnderThePlayersName) {
    merge(R"({"cardPlayer": {"name": "阿青", "templateId": 19002}})");
    // The leader's entry carries the player's own template id and name from the merged data, while
    // role 10005 keeps the name from its template.
    EXPECT_THAT(Treasure(state, 62010).getJiBan(), ElementsAre(FieldsAre(10005, "甲", "秘笈", " 攻击+33% 生命+33%"),
                                                               FieldsAre(19002, "阿青", "秘笈", " 攻击+33% 生命+33%")));
}

TEST_F(Treasures, Lists) {
    own("cardTreasures",
        R"({"id": 1, "tid": 62010}, {"id": 2, "tid": 62390}, {"id": 3, "tid": 61010}, {"id": 4, "tid": 61020},
                            {"id": 5, "tid": 62010}, {"id": 6, "tid": 61010, "rank": 1}, {"id": 7, "tid": 63000},
                            {"id": 8, "tid": 69999})");
    // Only item 5 is worn. It leads the general list and the list for its slot, and is missing
    // from those for feeding, selling and resolving.
    wear({{5, WearSlot::Book, 0}});
    const PlayerTreasuresInfo& treasures = state.playerTreasuresInfo;
    EXPECT_EQ(idsOf(treasures.getAllTreasures()), (Ids{5, 6, 4, 3, 1, 8, 7, 2}));
    EXPECT_EQ(idsOf(treasures.getTreasuresByType(WearSlot::Book, 4)), (Ids{5, 6, 3, 1}));
    // Item 4 is the treasure being fed, so it cannot eat itself. The list offered for choice is
    // wider than the automatic one, which takes only item 2 and so never uses up a treasure that
    // can be worn or sold.
    EXPECT_EQ(idsOf(treasures.getCanEatByType(WearSlot::Book, 4)), (Ids{3, 6, 2, 8, 1}));
    EXPECT_EQ(idsOf(treasures.getAutoCanEatByType(WearSlot::Book, 4)), Ids{2});
    EXPECT_EQ(idsOf(treasures.getCanSell()), (Ids{1, 3, 4, 6}));
    EXPECT_EQ(idsOf(treasures.getcanResolve()), Ids{1});
    // The same four treasures for two roles: 62010 has a bond with role 10005, so item 1 comes
    // first there and last for role 10027.
    EXPECT_EQ(idsOf(treasures.getBestTreasureNotInTeam(WearSlot::Book, RoleInfo(state, 10005))), (Ids{1, 3, 4, 6}));
    EXPECT_EQ(idsOf(treasures.getBestTreasureNotInTeam(WearSlot::Book, RoleInfo(state, 10027))), (Ids{3, 4, 6, 1}));
}

TEST_F(Bag, ABoxNeedsItsKey) {
    own("cardItems", R"({"id": 1, "tid": 90003, "count": 5}, {"id": 2, "tid": 90004, "count": 2},
                        {"id": 3, "tid": 90034, "count": 4}, {"id": 4, "tid": 90034, "count": 3})");
    const CardItemsInfo& items = state.cardItemsInfo;
    const CardItem box = items.getItemById(1).value();
    // Five boxes but two keys, so two can be opened: the smaller number counts. Item 3 needs no
    // key, and its own stack of 4 is the answer, not the 7 of both stacks.
    EXPECT_EQ(box.isCanUse(), 2);
    EXPECT_EQ(items.getItemById(3).value().isCanUse(), 4);
    // The first count takes one stack of 90034, the count by template adds both: 4 + 3 = 7. A kind
    // that is not owned gives 0.
    EXPECT_EQ((Ids{items.getMianZhanCMDCount(), items.getShuaxinCMDCount(), state.rolesManager().getCountByTid(90034)}),
              (Ids{4, 0, 7}));

    // own() replaces the whole list, so the keys are gone. The box fetched earlier is asked again
    // and must see this, which means that it looks for its key in the live state and not in a copy
    // from that time.
    own("cardItems", R"({"id": 1, "tid": 90003, "count": 5}, {"id": 5, "tid": 90006, "count": 1})");
    EXPECT_EQ(box.isCanUse(), std::nullopt);
    EXPECT_EQ(box.getError(), "金钥匙");
    EXPECT_EQ(idsOf(items.getCanSell()), Ids{5});
    // Asking for an id that is gone gives an empty result and also raises a notice.
    EXPECT_FALSE(items.getItemById(2));
    EXPECT_EQ(takeToasts(), Texts{"不存在此id：2的 item"});
}

TEST_F(Bag, ComposablePiecesComeFirst) {
    own("cardEquipmentPieces", R"({"id": 1, "tid": 54301, "amount": 3}, {"id": 2, "tid": 55101, "amount": 10},
                                  {"id": 3, "tid": 55201, "amount": 7}, {"id": 4, "tid": 55201, "amount": 10},
                                  {"id": 5, "tid": 53201, "amount": 1}, {"id": 6, "tid": 59999, "amount": 50},
                                  {"id": 7, "tid": 7, "amount": 1})");
    // Items 4 and 3 are pieces of the same thing. With 10 pieces item 4 leads the list, with 7
    // item 3 falls behind item 5, which has a single piece of a lower template. Amount alone does
    // not decide, as item 6 with 50 is only fourth.
    EXPECT_EQ(idsOf(state.cardEquipmentPieces.getPiecesInfo()), (Ids{4, 2, 5, 6, 3, 1, 7}));
    EXPECT_EQ(takeToasts(), Texts{"没有碎片tid 对应的 物品"});
    // A piece finds its whole through its id: 30027 leads to role 10027, and 55201 to equipment
    // 45201.
    EXPECT_EQ(PieceInfo(state, 30027).getObj().getName(), "乙");
    EXPECT_EQ(PieceInfo(state, 55201).getSellMoney(), 4);
    EXPECT_EQ(PieceInfo(state, 55201).getDesc(), "此装备碎片没有介绍");
}

TEST_F(Bag, EachExpansionAddsFivePlacesAndCostsMore) {
    // The quoted id is the same bag, and the count of 3 is the one that holds. The next place then
    // costs 25 * (3 + 1) = 100, while the heroes' bag without expansions costs 25.
    merge(R"({"bags": [{"id": 2, "count": 1}, {"id": "2", "count": 3}]})");
    EXPECT_EQ(state.rolesManager().getBagCount(37, BagType::Heroes), "37/100");
    EXPECT_EQ(state.rolesManager().getBagCount(0, BagType::Equipment), "0/45");
    EXPECT_EQ(state.rolesManager().getUpdateBagGold(BagType::Heroes), 25);
    EXPECT_EQ(state.rolesManager().getUpdateBagGold(BagType::Equipment), 100);
}

TEST_F(Bag, AnyTemplateIdGivesSomethingToShow) {
    // The last three ids are in no table, yet they give an object with an error name for their
    // kind, so a caller has something to draw. Only an id such as 99000 gives no object at all.
    const std::pair<Tid, std::string> cases[] = {{32001, "丙"},       {55201, "金剑"},     {72011, "真经"},
                                                 {49999, "错误装备"}, {69999, "错误宝物"}, {95999, "错误信息"}};
    for (const auto& [tid, name] : cases) EXPECT_EQ(state.rolesManager().getObjByTid(tid).value().getName(), name);
    EXPECT_FALSE(state.rolesManager().getObjByTid(99000));
}

TEST_F(Icons, DisplayRecords) {
    const IconManager icons = state.iconManager();
    const Color white{255, 255, 255}, fiveStars{255, 190, 255};
    EXPECT_THAT(icons.getInfoByTid(10027), FieldsAre("乙", 4, "乙传", Color{144, 222, 255}));
    // The same id 72011 is called "真经" when fetched as an object and "残卷" here, so the two lookups
    // cannot stand in for each other. The second field goes with the colour: 5 has the five-star
    // colour, 0 has white.
    EXPECT_THAT(icons.getInfoByTid(72011), FieldsAre("残卷", 5, "没有描述", fiveStars));
    EXPECT_THAT(icons.getInfoByTid(99100), FieldsAre("体力", 5, "体力", fiveStars));
    // Two different fallbacks: both have 0 and white, but the name and the description differ.
    EXPECT_THAT(icons.getInfoByTid(99200), FieldsAre("name", 0, "", white));
    EXPECT_THAT(icons.getInfoByTid(29999), FieldsAre("noname", 0, "没有描述", white));
}

TEST_F(Icons, Pictures) {
    // The known ids take their pictures from their tables or build them from the id itself, as
    // 98000_head. The unknown ones still get the plain frame 01, so an icon is drawn even where
    // head and body are empty.
    const std::pair<Tid, Texts> cases[] = {
        {10005, {"a_head", "a", "ui_3/Icon_HeadBoxBg_04", "", ""}},
        {30027, {"Pic_Alpha_0", "role", "ui_3/Icon_HeadBoxBg_03", "", "piece"}},
        {43201, {"e_head", "e", "ui_3/Icon_HeadBoxBg_02", "ui_equipment_02", ""}},
        {59999, {"", "", "ui_3/Icon_HeadBoxBg_01", "", "piece"}},
        {72011, {"72011", "72011", "ui_3/Icon_HeadBoxBg_04", "", "piece"}},
        {79991, {"icon_zb_06", "icon_zb_06", "ui_3/Icon_HeadBoxBg_01", "", "piece"}},
        {98000, {"98000_head", "", "ui_3/Icon_HeadBoxBg_04", "", ""}},
        {99200, {"Pic_Alpha_0", "", "ui_3/Icon_HeadBoxBg_01", "", ""}},
    };
    for (const auto& [tid, expected] : cases) {
        const IconInfo icon = state.iconManager().describeIcon(tid);
        // The flag is turned into a word so that one comparison covers the five fields and a
        // failure prints them together.
        EXPECT_EQ((Texts{icon.head, icon.body, icon.frame, icon.suitLayout, icon.isPiece ? "piece" : ""}), expected);
    }
}

}  // namespace
}  // namespace vesk

/*
 * Checks how a server reply in JSON is merged into a player state. One large reply, kFullState,
 * fills the records, and smaller ones sent after it show what is replaced whole, what is updated
 * member by member and what is refused. Numbers may arrive as text, and where keys compete, the
 * state's own reading order decides. The last test puts unsuitable values into each place of the
 * large reply in turn and reads the result back through the calls that a screen would make.
 */
#include <climits>

#include "Fixture.h"
#include "base/Log.h"

namespace vesk {
namespace {

using Merge = ModelTest;

// Some numbers are written as text, and playerId is 2^53 + 1, which a double cannot hold exactly.
// Expected figures below follow from these entries, and the last test walks through all of them,
// so a key added here is also tried with each unsuitable value.
constexpr std::string_view kFullState = R"({
  "cardPlayer": {"playerId": "9007199254740993", "name": "阿青", "templateId": 19002, "level": 30, "vip": 2, "pay": 3,
                 "exp": 4, "forcePoint": 5, "money": 6, "gold": "7", "expPoint": 8, "shopPoint": 9, "fame": 10,
                 "energy1": 11, "energy2": 12, "recoverTime1": 1772416800000.7, "recoverTime2": 14},
  "team": {"members": [1, "2", 0, 0, 0, 0], "formation": "66", "buddies": [3, 0, 0, 0, 0, 0]},
  "playerBag": {
    "cardRoles": [{"id": 1, "tid": 19001, "level": 1}, {"id": 2, "tid": 10005, "level": 3, "rank": 1, "exp": 5},
                  {"id": 3, "tid": 10027}],
    "cardEquipments": [{"id": 1, "tid": 45201, "level": 7, "additionalMoney": 9}],
    "cardTreasures": [{"id": 1, "tid": 62010, "level": 2, "rank": 1, "exp": 3}],
    "cardItems": [{"id": 1, "tid": 90003, "count": 2}],
    "cardRolePieces": [{"id": 4, "tid": 30027, "amount": 2}],
    "cardEquipmentPieces": [{"id": 5, "tid": 55201, "amount": 3}]},
  "cardTeamEquipments": [{"id": 1, "index": 12, "position": "1"}, {"id": 1, "index": 22, "position": 1}],
  "cardEquipmentEnhancements": [{"equipmentId": 1, "index": 1200, "value": 30}],
  "tempEquipmentEnhancements": [{"equipmentId": 1, "index": 1500, "value": -2}],
  "normalWorldData": {"levelStars": [{"worldId": "1", "levelId": "3", "count": 2}, {"worldId": 1, "levelId": 1, "count": 1},
                                     {"worldId": 2, "levelId": 3, "count": 3}],
                      "levelCounts": [{"id": 30000, "count": 2}, {"id": "40003", "count": 1}],
                      "lastComboTime": 1772416800001, "process": 2, "heroProcess": 30001},
  "worldRewards": [{"id": "11", "count": 1}],
  "variableBuyItem": [{"id": 1, "count": 1}], "variableBuyGift": [{"id": 1, "count": 2}], "bags": [{"id": 2, "count": 3}],
  "variableEver": [{"id": 1, "count": 4}], "variableGrowPlan": [{"id": 1, "count": 5}],
  "variableLogin": [{"id": 1, "count": 6}], "variableLevel": [{"id": 1, "count": 7}],
  "rewardCounts": [{"id": 1, "count": 8}], "variableRewardCountEver": [{"id": 1, "count": 9}],
  "variableDaily": [{"id": 10001}, {"id": "10002"}],
  "friends": [{"id": 7, "name": "友", "level": 4, "force": 99, "status": 1}], "count": 12, "gifted": ["7"],
  "favours": [{"tid": 10027, "level": 2}, {"tid": 10005, "level": 1}, {"tid": 12001}],
  "mails": [{"id": 5, "type": 2, "friendId": 7, "friendName": "友", "message": "好", "insertTime": 1772416800002}],
  "recruitData": {"lastFreeTime2": 1, "lastFreeTime3": 2, "recruitCount2": 3, "recruitCount3": 4, "must5": 5},
  "tempRewards": [{"id": 1}], "loginInfo": {"loginCount": 3}
})";

TEST_F(Merge, EachKeyFeedsItsOwnRecord) {
    merge(kFullState);

    const PlayerInfo& player = state.playerInfo;
    EXPECT_EQ(player.playerId, 9007199254740993);
    // Nearly all members have a value of their own, so two that were swapped would show. The
    // fraction of recoverTime1 is cut off, not rounded up: 1772416800000.7 is held as
    // 1772416800000.
    EXPECT_EQ(
        (Ids{player.vip, player.pay, player.exp, player.fight, player.money, player.gold, player.expPoint,
             player.shopPoint, player.fame, player.energy1, player.energy2, player.recoverTime1, player.recoverTime2}),
        (Ids{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1772416800000, 14}));

    Ids counts;
    // The counters hold 1 to 9 without 3, which belongs to the bags, so a key that fed the wrong
    // counter would change the list.
    for (const auto* counters : {&state.variableBuyItem, &state.variableBuyGift, &state.variableEverInfo,
                                 &state.variableGrowPlan, &state.variableLogin, &state.variableLevel,
                                 &state.variableRewardCountInfo, &state.variableRewardCountEverInfo}) {
        counts.push_back(counters->countOf(1));
    }
    EXPECT_EQ(counts, (Ids{1, 2, 4, 5, 6, 7, 8, 9}));

    const LevelInfos& campaign = state.levelInfos;
    // World 1 has 2 + 1 = 3 stars won out of 7, since its rows in gameLevels_config have the
    // difficulties 1, 3 and 3. A level without an entry counts 0.
    EXPECT_EQ((Ids{campaign.getLevelStarNum(1, 3), campaign.getLevelStarNum(1, 2), campaign.getWorldStarNum(1),
                   campaign.getWorldTotalStarNum(1), campaign.getHeroWordCounts(), campaign.getMoneyCounts(),
                   campaign.getSpecialCounts(40001), campaign.worldRewards.countOf(11), campaign.currentPlayingWorld,
                   campaign.herroPlayingWorld, campaign.lastComboTime}),
              (Ids{2, 0, 3, 7, 2, 1, 0, 1, 2, 30001, 1772416800001}));

    EXPECT_EQ(idsOf(state.cardRolePieces.getPiecesInfo()), Ids{4});
    EXPECT_EQ(idsOf(state.cardEquipmentPieces.getPiecesInfo()), Ids{5});
    EXPECT_EQ(equip(1).getRole().value().getId(), 2);
    // Code 1200 lands at index 1 and, in the line after, 1500 at index 4, in keeping with (code -
    // 1100) / 100.
    EXPECT_EQ(equip(1).getEnhancement()[1], 30);
    EXPECT_EQ(equip(1).getTempEnhancement()[4], -2);
    EXPECT_TRUE(state.variableDailyInfo.getChickenMoon());
    EXPECT_FALSE(state.variableDailyInfo.getChickenDark());
    EXPECT_TRUE(state.friendsInfo.getGift(7));
    // The favours give 2 + 1; the third hero comes without a level and adds nothing.
    EXPECT_EQ(state.famousSoliderInfo.getTotalLove(), 3);
    EXPECT_EQ(state.famousSoliderInfo.getSoliderByCamp(2).size(), 2u);
    EXPECT_EQ(state.mails.at(0).insertTime, 1772416800002);
    EXPECT_EQ(state.tempRewards.size(), 1u);
    EXPECT_EQ(state.loginInfo["loginCount"].integer(), 3);
}

TEST_F(Merge, ThePlayerAndTheRecruitRecordUpdateMemberByMember) {
    Texts reports;
    state.onPlayerMerged = [&] { reports.push_back(state.playerInfo.name + std::to_string(state.playerInfo.gold)); };
    // The text "null" in place of an object is no player, so it sets off no report either.
    merge(R"({"cardPlayer": "null"})");
    EXPECT_FALSE(state.hasPlayer());

    merge(kFullState);
    // A member that is not sent keeps its value, a 0 that is sent replaces the old one, and the
    // unreadable money leaves the 6 in place.
    merge(R"({"cardPlayer": {"gold": 0, "money": "lots"}, "recruitData": {"must5": 0}})");
    EXPECT_TRUE(state.hasPlayer());
    EXPECT_EQ(reports, (Texts{"阿青7", "阿青0"}));
    EXPECT_EQ(state.playerInfo.money, 6);
    EXPECT_EQ(state.playerInfo.getLevel(), 30);
    EXPECT_EQ(state.recruitInfo.must5, 0);
    EXPECT_EQ(state.recruitInfo.lastFreeTime3, 2);
    EXPECT_EQ(state.playerRolesInfo.getRoles().size(), 3u);
}

TEST_F(Merge, TheLineupTheCampaignAndListsAreReplacedWhole) {
    merge(kFullState);
    // The rules differ within one reply: team and normalWorldData start afresh, so absent members
    // fall back to empty or 0, while playerBag replaces only the lists it names. World rewards
    // have a key of their own and outlast the emptied campaign.
    merge(R"({"team": {"members": [2]}, "normalWorldData": {}, "mails": [], "playerBag": {"cardItems": []}})");
    EXPECT_EQ(state.playerTeamInfo.getBuddies(), Ids{});
    EXPECT_EQ(state.playerTeamInfo.getFormation(), 0);
    EXPECT_EQ(state.levelInfos.getLevelStarNum(1, 3), 0);
    EXPECT_TRUE(state.levelInfos.worldRewards.contains(11));
    EXPECT_TRUE(state.mails.empty());
    EXPECT_TRUE(state.cardItemsInfo.getAllItems().empty());
    EXPECT_EQ(state.playerEquipInfo.getAllEquips().size(), 1u);
}

// 10261 and 9749 lie 256 on either side of 10005, and 10283 as far from 10027.
TEST_F(Merge, EachThingOfAListKeepsTheRowOfItsOwnTemplate) {
    own("cardRoles", R"({"id": 1, "tid": 10005}, {"id": 2, "tid": 10261}, {"id": 3, "tid": 10027},
                        {"id": 4, "tid": 10005}, {"id": 5, "tid": 9749}, {"id": 6, "tid": 10283},
                        {"id": 7, "tid": 10027}, {"id": 8, "tid": -10005}, {"id": 9, "tid": 10005})");
    // Templates 256 apart share their lowest eight bits, so a lookup that compared only these
    // would give a hero a neighbour's name. Unknown templates also stand between known ones, where
    // a row kept from the previous card must not be carried over.
    Texts names;
    for (const RoleInfo& role : state.playerRolesInfo.getRoles()) names.push_back(role.getName());
    EXPECT_EQ(names, (Texts{"甲", "", "乙", "甲", "", "", "乙", "", "甲"}));

    own("cardEquipments", R"({"id": 1, "tid": 45201}, {"id": 2, "tid": 45457}, {"id": 3, "tid": 45201})");
    Texts equipNames;
    for (const Equip& piece : state.playerEquipInfo.getAllEquips()) equipNames.push_back(piece.getName());
    EXPECT_EQ(equipNames, (Texts{"金剑", "错误装备", "金剑"}));
}

TEST_F(Merge, ItsOwnOrderDecidesBetweenKeysNotTheReplys) {
    // Rewards that arrive before any campaign are dropped. The next reply lists them ahead of
    // normalWorldData and they are kept all the same, so the campaign has to be read first.
    merge(R"({"worldRewards": [{"id": 1, "count": 1}]})");
    EXPECT_FALSE(state.levelInfos.worldRewards.contains(1));

    // For equipment, reward counts and friends the winning key stands first, so a merge that let
    // the reply's last key win would leave id 1 instead of 2.
    merge(R"({"worldRewards": [{"id": 2, "count": 1}], "normalWorldData": {},
              "cardEquipments": [{"id": 2}], "playerBag": {"cardEquipments": [{"id": 1}]},
              "variableRewardCount": [{"id": 2}], "rewardCounts": [{"id": 1}],
              "gifts": [{"id": 2}], "friends": [{"id": 1}], "count": 9, "ownGiftCount": "3"})");
    EXPECT_TRUE(state.levelInfos.worldRewards.contains(2));
    EXPECT_EQ(idsOf(state.playerEquipInfo.getAllEquips()), Ids{2});
    EXPECT_TRUE(state.variableRewardCountInfo.contains(2));
    EXPECT_EQ(state.friendsInfo.friends.at(0).id, 2);
    EXPECT_EQ(state.friendsInfo.count, 3);
}

TEST_F(Merge, OnlyARiseOfAKnownLevelRaisesTheFlag) {
    PlayerInfo& player = state.playerInfo;
    merge(R"({"cardPlayer": {"level": 5}})");
    merge(R"({"cardPlayer": {"level": 5}})");
    // The first level follows none that was known and the second repeats it, so neither is a rise.
    EXPECT_FALSE(player.LevelIsChange());
    // This is a rise from 5, but the level table ends at 80, which is what getLevel() returns. The
    // later drop to 4 does not lower the flag; it stands until the reset.
    player.setLevel(81);
    EXPECT_EQ(player.getLevel(), 80);
    player.setLevel(4);
    EXPECT_TRUE(player.LevelIsChange());
    player.resetLevelIsChange();
    EXPECT_FALSE(player.LevelIsChange());
}

// Gathers the numbers that the next test tries to spoil. The level is taken uncapped, since
// getLevel() would show 80 for any larger value.
Ids profileOf(const PlayerInfo& player) {
    return {player.getUncappedLevel(),
            player.vip,
            player.pay,
            player.exp,
            player.fight,
            player.money,
            player.gold,
            player.expPoint,
            player.shopPoint,
            player.fame,
            player.energy1,
            player.energy2};
}

// A level below the first would shut the player out of screens that it gates; a debt is nothing to show.
TEST_F(Merge, AValueThatNoPlayerCanHoldIsLoggedAndTheOldOneKept) {
    std::vector<std::string> warnings;
    // The lambda writes to a local vector, so the empty redirect after the loop has to run before
    // this test returns.
    log::redirect([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });
    merge(kFullState);
    const Ids held = profileOf(state.playerInfo);
    const std::pair<std::string_view, Json> impossible[] = {
        {"level", -1},    {"level", 0},       {"level", 1e18},   {"money", -1},    {"gold", "-5"}, {"energy1", -1},
        {"energy2", -20}, {"expPoint", -1},   {"shopPoint", -1}, {"fame", -1},     {"exp", -1},    {"pay", -3},
        {"vip", -1},      {"forcePoint", -1}, {"gold", 1e18},    {"energy1", 1e10}};
    for (const auto& [member, value] : impossible) {
        warnings.clear();
        // One state takes the values one after another, so a single one that got through would
        // fail the later comparisons too.
        state.setGlobalData(Json::object({{"cardPlayer", Json::object({{std::string(member), value}})}}));
        EXPECT_EQ(profileOf(state.playerInfo), held) << member << " " << value.dump();
        EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(std::string(member)))) << value.dump();
    }
    log::redirect({});

    // These are the lowest values that pass: 1 for the level and 0 for the rest.
    merge(R"({"cardPlayer": {"level": 1, "money": 0, "gold": 0, "energy1": 0, "energy2": 0}})");
    EXPECT_EQ((Ids{state.playerInfo.getLevel(), state.playerInfo.money, state.playerInfo.gold, state.playerInfo.energy1,
                   state.playerInfo.energy2}),
              (Ids{1, 0, 0, 0, 0}));
    merge(R"({"cardPlayer": {"level": "80"}})");
    EXPECT_EQ(state.playerInfo.getLevel(), 80);
    EXPECT_TRUE(state.playerInfo.LevelIsChange());
}

// The server may send a level past the last row of the level table: it is kept, and read as the last level. Stamina
// and the second energy may stand above their caps, which items allow.
TEST_F(Merge, ALevelPastTheLastAndAnEnergyPastItsCapAreKept) {
    merge(kFullState);
    merge(R"({"cardPlayer": {"level": "81", "energy1": 151, "energy2": 45, "vip": 0}})");
    const PlayerInfo& player = state.playerInfo;
    EXPECT_EQ((Ids{player.getUncappedLevel(), player.getLevel(), player.energy1, player.energy2, player.vip}),
              (Ids{81, 80, 151, 45, 0}));
    EXPECT_TRUE(player.LevelIsChange());
    merge(R"({"cardPlayer": {"level": 120}})");
    EXPECT_EQ((Ids{player.getUncappedLevel(), player.getLevel()}), (Ids{120, 80}));
}

TEST_F(Merge, ACopyOutlivesItsListAndFollowsTheLineup) {
    merge(kFullState);
    // The copy is taken while hero 2 stands in the lineup. Its name and level survive the emptied
    // bag, but isInTeam() goes by the state's present lineup, so a handle is not a full snapshot.
    const RoleInfo kept = hero(2);
    own("cardRoles", "");
    lineUp({});
    EXPECT_EQ(kept.getName(), "甲");
    EXPECT_EQ(kept.getLevel(), 3);
    EXPECT_FALSE(kept.isInTeam());
}

TEST_F(Merge, AnotherPlayerLivesInAStateOfTheirOwn) {
    merge(kFullState);
    PlayerState other(state.sharedTables());
    other.setGlobalData(*Json::parse(kFullState));
    other.setGlobalData(*Json::parse(R"({"cardPlayer": {"name": "对手"}})"));
    // Place 0 holds the leader's card in both states, and each takes the name from the player of
    // its own state although the tables are shared.
    EXPECT_EQ(other.playerTeamInfo.getRoleAt(0).getName(), "对手");
    EXPECT_EQ(state.playerTeamInfo.getRoleAt(0).getName(), "阿青");
}

TEST_F(Merge, AKeyOfTheWrongKindLosesNothing) {
    merge(kFullState);
    // Each value has the wrong kind for its key, such as text for an object or an object for a
    // list. None may count as an empty record, which would clear what the first merge stored.
    merge(R"({"team": "x", "normalWorldData": [], "mails": 3, "bags": {}, "playerBag": {"cardRoles": "null"}})");
    EXPECT_EQ(idsOf(state.playerTeamInfo.getTeamRoles()), (Ids{1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(state.levelInfos.getLevelStarNum(1, 3), 2);
    EXPECT_EQ(state.mails.size(), 1u);
    // Row 2 of bags_config gives 30, and the merged count of 3 for that bag adds 15.
    EXPECT_EQ(state.getBagMaxByType(BagType::Equipment), 45);
}

// Calls `visit` with each value inside `value`, and with `value` itself.
void forEachValue(Json& value, const std::function<void(Json&)>& visit) {
    // The visit comes before the kind is asked, and children are reached only after it returns. A
    // visitor may therefore overwrite the value as long as it puts it back; otherwise the walk
    // goes on in the new content.
    visit(value);
    if (value.isArray()) {
        for (Json& item : value.editItems()) forEachValue(item, visit);
    } else if (value.isObject()) {
        for (auto& member : value.editMembers()) forEachValue(member.second, visit);
    }
}

// The results are dropped, since what counts is that the calls return even when the cards hold
// strange levels, ranks and template ids.
void askWhatScreensAsk(const PlayerState& state) {
    state.playerTeamInfo.getBattleOrder();
    state.getRank();
    state.getBagMaxByType(BagType::Equipment);
    for (const RoleInfo& role : state.rolesManager().setRolesSort()) {
        Battler(role).getTotalHp();
        role.getHp();
        role.getSellMoney();
        role.getTianFus();
    }
    for (const Equip& equip : state.equipManager().setEquipSort()) {
        equip.getshowEnhancement();
        equip.getSuitInfo();
        equip.getLevelMoney();
    }
    for (const Treasure& treasure : state.playerTreasuresInfo.getAllTreasures()) {
        treasure.getAllExp();
        treasure.getAttribute();
        treasure.getRankAttribute(1);
    }
}

TEST_F(Merge, NoValueOfAnyKindInAnyPlaceBreaksTheMergeOrItsReaders) {
    const Json junk =
        Json::array({Json(), true, -1, INT64_MAX, 1e300, "x", Json::array({Json::array(), 1}), Json::object()});
    Json data = *Json::parse(kFullState);
    forEachValue(data, [&](Json& place) {
        // A copy is needed because place is overwritten inside the very tree that is being walked.
        // Putting it back after the loop keeps the reply wrong in one place at a time.
        const Json sound = place;
        for (const Json& value : junk.items()) {
            place = value;
            // A new state for each value keeps what one merge stored from colouring the next. The
            // fixture's handler is not set on it, so its errors do not reach the toasts that the
            // destructor checks.
            PlayerState fresh(fixtureTables());
            EXPECT_NO_THROW({
                fresh.setGlobalData(data);
                askWhatScreensAsk(fresh);
            }) << data.dump();
        }
        place = sound;
    });
}

}  // namespace
}  // namespace vesk

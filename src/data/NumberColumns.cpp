/*
 * Knows which columns of which table hold numbers and judges their cells by form alone, without
 * converting them. A caller finds a table's entry by name, asks it for its columns and passes each
 * of their cells to numberCellProblem. ConfigTable::parse does this when it is given an entry. The
 * column lists are single strings with a space between names, split anew at each question.
 */
#include "data/NumberColumns.h"

#include <algorithm>
#include <cctype>

#include "base/Text.h"
#include "data/Cells.h"

namespace vesk {
namespace {

// Each entry holds the table, its whole-number columns, its fraction columns and those that may be
// null; lists left off the end are empty, and "" fills the place of the fractions where only the
// last list follows. A nullable column must also stand in one of the two lists before it, or its
// cells are not visited. Names must match the header exactly, case included: parse passes over a
// listed column that the table lacks, so a misspelt one raises no error and its cells go
// unchecked.
constexpr NumberColumns kNumberColumns[] = {
    {"activity_config", "id type"},
    {"arenaRewards_config", "id display fame type count"},
    {"atlas_config", "id school star"},
    {"bags_config", "id baseCount"},
    {"buddies_config", "id level"},
    {"build_config", "id cost1 cost2 reward1 reward2 vipLevel"},
    {"ChooseHero_config", "id tid displayId"},
    {"combinations_config", "id base"},
    {"dialogs_config", "id talkid"},
    {"dig_config", "id value"},
    {"equipmentEnhancementLimits_config",
     "id level star limit111100 limit111400 limit111500 limit111600 limit141100 limit141300 limit141500 limit141600 "
     "limit131100 limit131300 limit131400 limit131200 limit121100 limit121200 limit121500 limit121600"},
    {"equipmentLevelMoneys_config",
     "level money211 money212 money213 money311 money312 money313 money411 money412 money413 money511 money512 "
     "money513"},
    {"equipmentPieces_config", "id templateId star count price"},
    {"equipments_config", "id type suit talent star baseMoney", "hp atk pdef mdef growHp growAtk growPdef growMdef"},
    {"equipmentSuits_config", "id item1 item2 item3 item4"},
    {"exceptions_config", "id"},
    {"gameConfig_config", "id value"},
    {"gameLevels_config",
     "id type worldId levelId isLast isFirst troopLength firstTroopLength isDrop money expPoint exp energy maxCount "
     "difficulty preTalkId overTalkId"},
    {"gameTroopGroups_config", "id enemy npc display preTalkId overTalkId"},
    {"gameTroops_config", "id"},
    {"gameUnits_config", "id tid level rageSkill"},
    {"gifts_config", "id"},
    {"guildGoods_config", "id level cost limit"},
    {"guildLevel_config", "id level build people isUpgrade"},
    {"guildShopLevel_config", "id level build isUpgrade"},
    {"helpDialogs_config", "id chapter step arrowDirection", "", "arrowDirection"},
    {"items_config", "id type star max price"},
    {"marketGoods_config", "id item basePrice addPrice maxPrice reward baseCount"},
    {"money_config", "id"},
    {"moneyLevel_config", "id hp money"},
    {"Monster_config", "id hp atk pdef mdef"},
    {"morvelin_config", "id level build cost isUpgrade"},
    {"normalWorldRewards_config", "id worldId star"},
    {"normalWorlds_config", "id level talkId"},
    {"notice_config", "id isLocal"},
    {"npcs_config", "id"},
    {"playerEnhancements_config", "id money star commande force inte hp atk pdef mdef rank updateTemplateId"},
    {"randomNames_config", "id"},
    {"randoms_config", "id set rate", "", "rate"},
    {"recharge_config", "id rmb baseGold gift firstGift"},
    {"recover_config", "id type talent"},
    {"regulationMonster_config", "id modulus worldId", "atk pdef mdef hp"},
    {"rewardConsumptions_config", "id gold"},
    {"rewardDig_config", "id rate label"},
    {"rewardGrows_config", "id level"},
    {"rewardKongfu_config", "id"},
    {"rewardLevels_config", "id level"},
    {"rewardLogins_config", "id day"},
    {"rewardOnlineTime_config", "id", "oltime"},
    {"rewardRecharges_config", "id gold"},
    {"rewardSignIn_config", "id day"},
    {"roleJibans_config", "id templateEquipment templateTreasure", "hpRate atkRate defRate"},
    {"roleLevelExps_config", "level exp2 exp3 exp4 exp5 exp1 exp0"},
    {"rolePieces_config", "id templateId star count"},
    {"rolePoints_config", "id isRate"},
    {"roleRankCosts_config", "rank needLevel"},
    {"roles_config",
     "id normalAttack specialAttack talent star commande force inte gender school exp sellMoney expTable rankTable "
     "isLeader isDrop state",
     "baseHp baseAtk basePdef baseMdef growHp growAtk growPdef growMdef rankHp rankAtk rankPdef rankMdef"},
    {"roleSkills_config",
     "id atkType dmgType targetType atkMin atkMax skillAction actionType skillAttackType skilllevel displayTotalDamage",
     "atkAttachment defAttachment", "atkAttachment defAttachment"},
    {"roleStatuses_config",
     "id enableSAtk enableNAtk enableRage enableHeal enableDmg enableCritical skilTrigger increaseBlock"},
    {"roleTianfus_config", "id"},
    {"sdk_config", "actionCode"},
    {"SelectServer_config", "id serverport"},
    {"shopGoods_config", "id"},
    {"shopKongfu_config", "id cost"},
    {"team_config", "id level replaceable"},
    {"tower_config", "id troop money expPoint"},
    {"treasureLevelExps_config", "id exp3 exp4 exp5 exp0"},
    {"treasurePieces_config", "id targetId"},
    {"treasureRankCosts_config", "rank"},
    {"treasureRates_config", "id talent isPlayer", "playerRate npcRate"},
    {"treasures_config", "id type talent star exp price rankTable levelTable isWear",
     "point base grow rankPoint rankGrow"},
    {"vipGoods_config", "id viplevel item price salesPrice"},
    {"vipLevels_config",
     "id viplevel rmb gold money exp box5 box4 energy endure fumo favour refresh min max tower autoAtk dig"},
    {"voice_config", "id Probability chance01 chance02 chance03", "", "chance01 chance02 chance03"},
};

// Splits and compares whole names, since a plain search would find "exp" inside "exp2 exp3".
bool lists(std::string_view names, std::string_view column) {
    return std::ranges::count(split_string(names, " "), column) > 0;
}

// "0", "-1", "10006": no sign but a minus, no leading zero, no blank.
bool isPlainInteger(std::string_view text) {
    // Takes off one minus at most: "--1" then fails on the second, and "-" fails because nothing
    // is left.
    if (text.starts_with('-')) text.remove_prefix(1);
    // The cast is needed because std::isdigit is undefined for a negative char, which a byte of
    // UTF-8 text can be.
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // The length test lets a lone "0" through while "007" is refused. "-0" passes as well, which
    // isPlainNumber needs for "-0.5". Only the form is tested, not whether the value fits an
    // integer type.
    return !text.empty() && std::ranges::all_of(text, isDigit) && (text.size() == 1 || text.front() != '0');
}

// "0.29", "-1", "1.1": a plain integer, then perhaps a point and digits; never an exponent.
bool isPlainNumber(std::string_view text) {
    // Splits at the first point, so "1.2.3" leaves "2.3" as its fraction and is refused for the
    // second point.
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return isPlainInteger(text);
    const std::string_view fraction = text.substr(point + 1);
    // Digits are required on both sides: ".5" fails for its empty whole part and "5." for its
    // empty fraction. Zeros may end the fraction, as in "0.50".
    return isPlainInteger(text.substr(0, point)) && !fraction.empty() &&
           fraction.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

const NumberColumns* numberColumnsOf(std::string_view table) {
    // Compares the `table` field of each entry, case included. The pointer returned leads into a
    // constant array and stays valid for the whole run.
    const auto found = std::ranges::find(kNumberColumns, table, &NumberColumns::table);
    return found == std::end(kNumberColumns) ? nullptr : &*found;
}

std::vector<std::string> NumberColumns::all() const {
    // Whole-number columns come first, then the fractions. The nullable columns are not added,
    // because each of them already stands in one of these lists.
    std::vector<std::string> names = split_string(integers, " ");
    std::ranges::move(split_string(fractions, " "), std::back_inserter(names));
    return names;
}

std::optional<std::string> numberCellProblem(const NumberColumns& columns, std::string_view column,
                                             std::string_view cell) {
    // Has to come before the tests of form, which a null cell would fail. In a column that is not
    // listed as nullable it goes on to those tests and is reported.
    if (cell == kNullCell && lists(columns.mayBeNull, column)) return std::nullopt;
    // An empty cell is refused here and below, since both forms need at least one digit.
    if (lists(columns.integers, column) && !isPlainInteger(cell))
        return "\"" + std::string(cell) + "\" is not a whole number";
    if (lists(columns.fractions, column) && !isPlainNumber(cell))
        return "\"" + std::string(cell) + "\" is not a number";
    // Also reached for a column in neither list, so asking about a column of plain text reports no
    // problem.
    return std::nullopt;
}

}  // namespace vesk

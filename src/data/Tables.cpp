/*
 * Builds sets of tables from files or from given texts and finds tables and rows in them. Each way
 * of building parses a text and hands the result to declareVar, which files it under the table's
 * own name. The tables are held by shared pointers to const, so one set can be derived from
 * another without copying rows. Only `load` passes the number columns to the parser; texts given
 * directly are checked for their structure alone.
 */
#include "data/Tables.h"

#include "base/Files.h"
#include "base/Log.h"

namespace vesk {
namespace {

// Cut off a table's name to get its file: "roles_config" is read from roles.tsv. The cut goes by
// length alone, so each name in the list below must end with it.
constexpr std::string_view kNameEnding = "_config";

// Each name needs its file in the folder, since `load` throws at the first that cannot be read.
// The order does not matter to lookups.
constexpr std::string_view kLoadedNames[] = {
    "activity_config",
    "arenaRewards_config",
    "atlas_config",
    "bags_config",
    "buddies_config",
    "build_config",
    "ChooseHero_config",
    "combinations_config",
    "dialogs_config",
    "dig_config",
    "equipmentEnhancementLimits_config",
    "equipmentLevelMoneys_config",
    "equipmentPieces_config",
    "equipments_config",
    "equipmentSuits_config",
    "exceptions_config",
    "gameConfig_config",
    "gameLevels_config",
    "gameTroopGroups_config",
    "gameTroops_config",
    "gameUnits_config",
    "gifts_config",
    "morvelin_config",
    "guildGoods_config",
    "guildLevel_config",
    "guildShopLevel_config",
    "helpDialogs_config",
    "items_config",
    "marketGoods_config",
    "money_config",
    "moneyLevel_config",
    "Monster_config",
    "normalWorldRewards_config",
    "normalWorlds_config",
    "notice_config",
    "npcs_config",
    "playerEnhancements_config",
    "randomNames_config",
    "randoms_config",
    "recharge_config",
    "recover_config",
    "regulationMonster_config",
    "rewardConsumptions_config",
    "rewardDig_config",
    "rewardGrows_config",
    "rewardKongfu_config",
    "rewardLevels_config",
    "rewardLogins_config",
    "rewardOnlineTime_config",
    "rewardRecharges_config",
    "rewardSignIn_config",
    "roleJibans_config",
    "roleLevelExps_config",
    "rolePieces_config",
    "rolePoints_config",
    "roleRankCosts_config",
    "roles_config",
    "roleSkills_config",
    "roleStatuses_config",
    "roleTianfus_config",
    "sdk_config",
    "shopGoods_config",
    "shopKongfu_config",
    "team_config",
    "tower_config",
    "treasureLevelExps_config",
    "treasurePieces_config",
    "treasureRankCosts_config",
    "treasureRates_config",
    "treasures_config",
    "vipGoods_config",
    "vipLevels_config",
    "voice_config",
    "SelectServer_config",
};

std::string contentOf(const std::string& path) {
    auto content = readFile(path);
    if (!content) throw Error("{}: cannot be read", path);
    return std::move(*content);
}

}  // namespace

std::span<const std::string_view> Tables::loadedNames() {
    return kLoadedNames;
}

std::shared_ptr<const Tables> Tables::load(const std::string& folder) {
    auto tables = std::make_shared<Tables>();
    for (const std::string_view name : kLoadedNames) {
        const std::string path = folder + "/" + std::string(name.substr(0, name.size() - kNameEnding.size())) + ".tsv";
        // The path goes in as the source, so that errors name the file. For a table without number
        // columns the last argument is null and parse skips that check. The file's text may be a
        // temporary because the table copies its cells out of it.
        tables->declareVar(ConfigTable::parse(std::string(name), contentOf(path), path, numberColumnsOf(name)));
    }
    std::string words = contentOf(folder + "/blackwords.txt");
    // An editor's final line break is not part of the last word.
    words.erase(words.find_last_not_of("\r\n") + 1);
    tables->forbiddenWords_ = ForbiddenWords(words);
    return tables;
}

std::shared_ptr<const Tables> Tables::fromText(std::initializer_list<Source> sources, std::string_view blackwords) {
    Tables tables;
    tables.forbiddenWords_ = ForbiddenWords(blackwords);
    return tables.with(sources);
}

std::shared_ptr<const Tables> Tables::with(std::initializer_list<Source> sources) const {
    // Copies the map of pointers and the word list, not the tables themselves. Replacing an entry
    // in the copy leaves this set as it was.
    auto tables = std::make_shared<Tables>(*this);
    for (const auto& [name, text] : sources) tables->declareVar(ConfigTable::parse(std::string(name), text));
    return tables;
}

const ConfigTable& Tables::operator[](std::string_view name) const {
    const auto found = tables_.find(name);
    if (found == tables_.end()) throw Error("变量没有定义不能赋值{}  type=string", name);
    return *found->second;
}

const ConfigRow* Tables::findTemplate(Tid tid) const {
    // Only logs and goes on: None has no table name, so the result is null. A currency also gives
    // null, but without the message. A tid whose table was not declared throws from operator[].
    if (tidRange(tid) == TidRange::None) log::info("当前id阶段没有找到，请检查 {}", tid);
    const std::string_view name = tableNameOf(tidRange(tid));
    return name.empty() ? nullptr : (*this)[name].find(tid);
}

void Tables::declareVar(ConfigTable table) {
    // Copied before the move, which leaves `table` without the header that holds its name.
    const std::string name = table.name();
    tables_[name] = std::make_shared<const ConfigTable>(std::move(table));
}

}  // namespace vesk

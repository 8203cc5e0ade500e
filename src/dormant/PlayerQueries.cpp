/*
 * Answers single questions about heroes, equipment, cards and the global state without changing
 * any of them. Most read one value straight from the model object passed in. `getGlobalDataByKey`
 * instead lays the plain fields of `Global` out as a JSON object and picks one by name, with unset
 * values turned into null on the way.
 */
#include "dormant/PlayerQueries.h"

#include "base/Log.h"
#include "frame/Client.h"

namespace vesk::dormant {
namespace {

// These follow the order of values in the vector. If that order changes, the two getters return
// another value without any error.
constexpr std::size_t kFinalDamageSlot = 4, kFinalReductionSlot = 5;  // of a `RefineVector`
constexpr int kFavourGiftLabel = 9, kItemLabel = 8;

// Turns an empty text into null, so that the lookup reports it as not set.
Json unlessEmpty(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

template <class Value>
Json ifPresent(const std::optional<Value>& value) {
    return value ? Json(*value) : Json();
}

// Built anew for each lookup. A key has to be listed here to be found; numbers and flags go in as
// they are, so a zero id is not turned into null.
Json plainFieldsOf(const Global& state) {
    return Json::object({
        {"tempRewards", state.tempRewards},
        {"loginInfo", state.loginInfo},
        {"isSDKLogin", state.isSDKLogin},
        {"sessionId", unlessEmpty(state.sessionId)},
        {"account", unlessEmpty(state.account)},
        {"username", unlessEmpty(state.username)},
        {"token", unlessEmpty(state.token)},
        {"serverIp", unlessEmpty(state.serverIp)},
        {"SERVERKEY", unlessEmpty(state.SERVERKEY)},
        {"servername", unlessEmpty(state.servername)},
        {"Server_config", state.Server_config},
        {"Notice", state.Notice},
        {"hasShowNotify", state.hasShowNotify},
        {"selectedBottomBtn", state.selectedBottomBtn},
        {"helpChapter", state.helpChapter},
        {"helpStep", state.helpStep},
        {"battleLevelId", state.battleLevelId},
        {"selectWorldId", state.selectWorldId},
        {"recordIsFirstAttack", state.recordIsFirstAttack},
        {"winBackFromBattle", ifPresent(state.winBackFromBattle)},
        {"bonus", ifPresent(state.bonus)},
        {"backScene", unlessEmpty(state.backScene)},
        {"sellType", unlessEmpty(state.sellType)},
        {"selectedEquipId", state.selectedEquipId},
        {"selectedTreasuresId", state.selectedTreasuresId},
        {"strengthRoleId", state.strengthRoleId},
        {"rankRoleId", state.rankRoleId},
        {"activitiesIndex", state.activitiesIndex},
        {"isCheckPlayer", state.isCheckPlayer},
        {"mapViewOffset", ifPresent(state.mapViewOffset)},
    });
}

}  // namespace

std::optional<std::string> getNameById(const RolesManager& roles, InstanceId id) {
    const auto role = roles.getRoleById(id);
    return role ? std::optional(role->getName()) : std::nullopt;
}

// An owned hero without entries gives an empty list, which differs from the nothing given for an
// unknown id.
std::optional<std::vector<TianFu>> getTianFusById(const RolesManager& roles, InstanceId id) {
    const auto role = roles.getRoleById(id);
    return role ? std::optional(role->getTianFus()) : std::nullopt;
}

std::optional<double> getfinalhurt(const Equip& equip) {
    return equip.getEnhancement()[kFinalDamageSlot];
}

std::optional<double> getfinalnothurt(const Equip& equip) {
    return equip.getEnhancement()[kFinalReductionSlot];
}

// Every type but `FavourGift` shares the one code.
int getTypeNum(const CardItem& item) {
    return item.getType() == ItemType::FavourGift ? kFavourGiftLabel : kItemLabel;
}

std::string getReward(const CardItem& item) {
    return item.getCardItem().text("reward");
}

// The counts are copied once, so a later login record does not alter them.
LoginInfo::LoginInfo(const Json& loginInfo)
    : continuousCount(loginInfo["continuousCount"].smallInteger()),
      loginCount(loginInfo["loginCount"].smallInteger()) {}

Json getGlobalDataByKey(std::string_view key) {
    Json value = plainFieldsOf(global())[key];
    if (!value.present()) log::info("没有 {} 数据", key);
    return value;
}

}  // namespace vesk::dormant

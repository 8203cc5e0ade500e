// A reply is decoded and merged, and the state is then asked what the screens ask.
#include "Fuzz.h"
#include "model/Battler.h"
#include "model/PlayerState.h"
#include "net/ReplyEnvelope.h"
#include "sandbox/Player.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Wire.h"

namespace vesk::fuzz {

std::vector<std::string> seeds(Driver& driver) {
    // The first seed carries its payload as a `msg` list beside an `action`; the two added below
    // have the other shape, a `key` with the player's whole state under `data`.
    std::vector<std::string> replies{R"({"action":"#login#","msg":[{"from":"9","name":"x","id":10006}],"resTime":1})"};
    for (const char* user : {"veteran", "newcomer"}) {
        const Json state = sandbox::wire::fullState(driver.sandbox().player(user));
        replies.push_back(Json::object({{"key", 1003}, {"data", state}}).dump());
    }
    return replies;
}

void feed(Driver&, std::string_view input) {
    const auto reply = ReplyEnvelope::parse(input);
    if (!reply) return;
    // Each input gets a state of its own, so nothing merged from one can change what the next one
    // finds.
    PlayerState state(shippedTablesOnce());
    state.setGlobalData(reply->data);
    // The results are dropped on purpose: the getters run only to show that they cope with
    // whatever was merged.
    for (const RoleInfo& hero : state.rolesManager().setRolesSort()) {
        hero.getSellMoney();
        if (hero.isInTeam()) Battler(hero).getTotalHp();
    }
    for (const Equip& equip : state.equipManager().setEquipSort()) equip.getshowEnhancement();
    for (const Treasure& treasure : state.playerTreasuresInfo.getAllTreasures()) treasure.getAttribute();
    state.playerTeamInfo.getBattleOrder();
}

}  // namespace vesk::fuzz

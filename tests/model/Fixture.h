// A player state over a few small tables, which the model's tests share.
#pragma once

#include <gmock/gmock.h>

#include "model/PlayerState.h"

namespace vesk {

std::shared_ptr<const Tables> fixtureTables();

// Gives each test a fresh state over the shared tables and collects the error texts that the state
// reports. A test that provokes an error must fetch the texts with takeToasts(), or the destructor
// fails it.
class ModelTest : public testing::Test {
protected:
    ModelTest() {
        state.onError = [this](const std::string& text) { toasts.push_back(text); };
    }
    ~ModelTest() override { EXPECT_THAT(toasts, testing::IsEmpty()) << "unexpected error toasts"; }

    void merge(std::string_view data) { state.setGlobalData(Json::parse(data).value()); }
    // Merges one list of the player's bag, given without its brackets.
    void own(const std::string& key, const std::string& entries) {
        merge(R"({"playerBag": {")" + key + R"(": [)" + entries + "]}}");
    }
    // Sends only the team key, which replaces the lineup whole: buddies that are not given are
    // cleared and the formation goes back to 0.
    void lineUp(const std::vector<int>& members, const std::vector<int>& buddies = {}) {
        const Json team = Json::object({{"members", Json::arrayOf(members)}, {"buddies", Json::arrayOf(buddies)}});
        state.setGlobalData(Json::object({{"team", team}}));
    }
    // Bypasses the merge and replaces all that is worn. An entry is the thing's id, its slot and a
    // place in the lineup, not a hero's id.
    void wear(std::vector<TeamEquipments> worn) { state.cardTeamEquipmentsInfo.teamEquipments = std::move(worn); }

    RoleInfo hero(InstanceId id) const { return state.rolesManager().getRoleById(id).value(); }
    Equip equip(InstanceId id) const { return state.playerEquipInfo.getEquipById(id).value(); }
    Treasure treasure(InstanceId id) const { return state.playerTreasuresInfo.getTreasureById(id).value(); }
    const ConfigRow& bond(int id) const { return state.tables()["roleJibans_config"].at(id); }
    // Leaves the list empty, so that the destructor's check sees only later errors.
    std::vector<std::string> takeToasts() { return std::exchange(toasts, {}); }

    PlayerState state{fixtureTables()};
    std::vector<std::string> toasts;
};

using Ids = std::vector<InstanceId>;
using Texts = std::vector<std::string>;

template <class T>
Ids idsOf(const std::vector<T>& things) {
    Ids ids;
    for (const T& thing : things) ids.push_back(thing.getId());
    return ids;
}

}  // namespace vesk

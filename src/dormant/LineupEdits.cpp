/*
 * Sends the player's lineup edits: one thing put on or taken off, a buddy placed, or an automatic
 * outfit. Each goes through `change`, which stores the reply in the global state before it runs
 * the callback, so the callback sees the new lineup.
 */
#include "dormant/LineupEdits.h"

#include "screens/camp/LineupRules.h"
#include "ui/Prompts.h"
#include "ui/Screen.h"

namespace vesk::dormant {
namespace {

constexpr HandleKey kChangeOutfit = replyKey("CampScene", 2);

void change(Node& owner, std::string_view path, const Query& query, Callback changed) {
    request(owner, path, query, kChangeOutfit, [changed = std::move(changed)](const ReplyEnvelope& reply) {
        setGlobalData(reply.data);
        if (changed) changed();
    });
}

// Nothing is put on a position without a hero.
bool requireMember(Node& owner, int position) {
    if (!global().playerTeamInfo.getRoleAt(position).isEmpty()) return true;
    autoDialog(owner, "请先选择个角色上阵");
    return false;
}

}  // namespace

void requestToEquip(Node& owner, int position, WearSlot slot, InstanceId id, Callback changed) {
    Query query{{"position", position}, {"index", static_cast<int>(slot)}};
    // Taking a thing off needs no hero on the position, so it leaves before that check.
    if (id == kNoId) return change(owner, endpoint::updatePositionEquipmentOff, query, std::move(changed));
    if (!requireMember(owner, position)) return;
    query.add("id", id);
    change(owner, endpoint::updatePositionEquipment, query, std::move(changed));
}

void equipBuddies(Node& owner, int slot, InstanceId hero, Callback changed) {
    change(owner, endpoint::updateBuddy, {{"position", slot}, {"id", hero}}, std::move(changed));
}

void autoEquip(Node& owner, int position, Callback changed) {
    if (!requireMember(owner, position)) return;
    const std::vector<lineup::WearChange> changes = lineup::autoEquipChanges(global(), position);
    Query query{{"position", position}};
    // The two lists are matched by order: the first of "indexs" goes with the first of "ids".
    for (const lineup::WearChange& piece : changes) query.add("indexs", static_cast<int>(piece.slot));
    for (const lineup::WearChange& piece : changes) query.add("ids", piece.id);
    // With nothing to change no request is sent, and the callback does not run.
    if (!changes.empty()) change(owner, endpoint::updatePositionEquipmentAuto, query, std::move(changed));
}

}  // namespace vesk::dormant

/*
 * Turns a server's fight reply into a BattleReplay and writes it back in the same JSON shape.
 * Reading filters as it goes: cards are clamped and checked by place, then each turn is built from
 * its actions and their effects, and whatever fails its check is skipped without failing the whole
 * replay. Only a missing card or turn list rejects the input, and PvpReplay passes that refusal
 * on.
 */
#include "net/BattleReplay.h"

#include <algorithm>

namespace vesk {
namespace {

bool startsWithNumbers(const Json& list, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!list.at(i).optionalInteger()) return false;
    }
    return true;
}

ReplayCard readCard(const Json& json) {
    // The floor of 1 also keeps the clamp below valid, since std::clamp needs its low bound not
    // above its high one. With maxhp 200, a curhp of 250 becomes 200 and -5 becomes 0.
    const int maxhp = std::max(1, json["maxhp"].smallInteger());
    return {.id = json["id"].smallInteger(),
            .tid = json["tid"].integer(),
            .maxhp = maxhp,
            .curhp = std::clamp(json["curhp"].smallInteger(maxhp), 0, maxhp),
            .rage = std::max(0, json["rage"].smallInteger())};
}

ReplayTurn readTurn(const Json& json) {
    ReplayTurn turn;
    for (const Json& entry : json.items()) {
        const Json& head = entry["a"];
        if (!startsWithNumbers(head, 2)) continue;
        ReplayAction action{head.at(0).smallInteger(), head.at(1).smallInteger(), {}};
        for (const Json& effect : entry["t"].items()) {
            if (!startsWithNumbers(effect, 2)) continue;
            // The enum has a fixed underlying type of int, so a code without an enumerator
            // survives the cast and is written back unchanged.
            action.effects.push_back({effect.at(0).smallInteger(), ReplayEffectType{effect.at(1).smallInteger()},
                                      effect.at(2).smallInteger()});
        }
        // An action whose effects were all skipped is still kept, so it also keeps its turn from
        // being dropped as empty.
        turn.push_back(std::move(action));
    }
    return turn;
}

Json writeAction(const ReplayAction& action) {
    Json effects = Json::array();
    for (const ReplayEffect& effect : action.effects) {
        effects.push(Json::array({effect.target, static_cast<int>(effect.type), effect.value}));
    }
    return Json::object({{"a", Json::array({action.actor, action.skill})}, {"t", effects}});
}

}  // namespace

std::optional<BattleReplay> BattleReplay::fromJson(const Json& json) {
    if (!json["cards"].isArray() || !json["turns"].isArray()) return std::nullopt;

    BattleReplay replay;
    for (const Json& entry : json["cards"].items()) {
        const ReplayCard card = readCard(entry);
        // The first card on a place wins. Place 18 passes (18 % 5 = 3), while 4 and 10 fail with
        // columns 4 and 0.
        if (slot::isValid(card.id) && !replay.findCard(card.id)) replay.cards.push_back(card);
    }
    for (const Json& entry : json["turns"].items()) {
        // Dropping an empty turn moves later ones down, so an index here can differ from the one
        // in the JSON.
        if (ReplayTurn turn = readTurn(entry); !turn.empty()) replay.turns.push_back(std::move(turn));
    }
    replay.win = json["win"].integer() == 1;
    return replay;
}

Json BattleReplay::toJson() const {
    // Both lists exist from the start because fromJson refuses a replay without them, even an
    // empty one. It does not read `step`.
    Json json = Json::object({{"cards", Json::array()}, {"turns", Json::array()}, {"win", win ? 1 : 0}, {"step", 0}});
    for (const ReplayCard& card : cards) {
        json.member("cards").push(Json::object(
            {{"id", card.id}, {"tid", card.tid}, {"maxhp", card.maxhp}, {"curhp", card.curhp}, {"rage", card.rage}}));
    }
    for (const ReplayTurn& turn : turns) {
        Json actions = Json::array();
        for (const ReplayAction& action : turn) actions.push(writeAction(action));
        json.member("turns").push(std::move(actions));
    }
    return json;
}

const ReplayCard* BattleReplay::findCard(CardSlotId id) const {
    // The pointer refers into `cards` and is invalidated when that vector reallocates.
    const auto found = std::ranges::find(cards, id, &ReplayCard::id);
    return found == cards.end() ? nullptr : &*found;
}

std::int64_t BattleReplay::totalDamage() const {
    std::int64_t total = 0;
    for (const ReplayTurn& turn : turns) {
        for (const ReplayAction& action : turn) {
            for (const ReplayEffect& effect : action.effects) {
                // Poison, burn and reflected damage have their own codes and are not counted:
                // Damage 120 with BurnDamage 30 adds 120.
                if (effect.type == ReplayEffectType::Damage) total += effect.value;
            }
        }
    }
    return total;
}

std::optional<PvpReplay> PvpReplay::fromJson(const Json& json) {
    std::optional<BattleReplay> replay = BattleReplay::fromJson(json["replay"]);
    if (!replay) return std::nullopt;
    return PvpReplay{std::move(*replay), json["opponentId"].integer(), json["force1"].integer(),
                     json["force2"].integer()};
}

Json PvpReplay::toJson() const {
    return Json::object(
        {{"replay", replay.toJson()}, {"opponentId", opponentId}, {"force1", force1}, {"force2", force2}});
}

}  // namespace vesk

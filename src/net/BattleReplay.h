// A fight as the server computed it: the cards on the field, and every action with its effects.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Json.h"

namespace vesk {

// A place on the field: 1 2 3 the front row and 6 7 8 the back row, from the left. The enemy's are 10 higher.
using CardSlotId = int;

namespace slot {
inline constexpr int kEnemyOffset = 10;
inline constexpr int kPerSide = 6;

constexpr bool isEnemy(CardSlotId id) {
    return id > kEnemyOffset;
}
constexpr int withinSide(CardSlotId id) {
    return id % kEnemyOffset;
}
constexpr int column(CardSlotId id) {
    return id % 5;
}
constexpr bool isFrontRow(CardSlotId id) {
    return withinSide(id) <= 3;
}
constexpr bool isValid(CardSlotId id) {
    return id > 0 && id < 2 * kEnemyOffset && column(id) >= 1 && column(id) <= 3;
}
// The place of entry 1 to 6 of a lineup or troop.
constexpr CardSlotId ofEntry(int entry, bool enemy = false) {
    return (entry <= 3 ? entry : entry + 2) + (enemy ? kEnemyOffset : 0);
}
}  // namespace slot

// Negative skill ids are stage directions, not attacks.
namespace ScriptedSkillId {
inline constexpr int kTalk = -20000;  // the action's `actor` is a talk id
inline constexpr int kChangeMap = -30000;
}  // namespace ScriptedSkillId

// The skills under which a status deals its damage.
inline constexpr int kBurnTickSkill = 120000;
inline constexpr int kPoisonTickSkill = 130000;

inline constexpr int kMaxTurns = 30;

// Other codes (drops) are kept as their numbers; they show nothing.
enum class ReplayEffectType : int {
    Damage = 0,
    StatusGained = 1,
    StatusLost = 2,
    Mark = 3,
    Death = 4,
    Heal = 5,
    Dodge = 6,
    ReflectedDamage = 7,
    RageLost = 8,
    RageGained = 9,
    PoisonDamage = 10,
    BurnDamage = 11,
    Immune = 12,
};

// The values of a `Mark` effect.
namespace ReplayMark {
inline constexpr int kImmune = 1;
inline constexpr int kBlock = 2;
inline constexpr int kCritical = 3;
}  // namespace ReplayMark

struct ReplayCard {
    CardSlotId id = 0;
    std::int64_t tid = 0;
    std::int64_t maxhp = 1;
    std::int64_t curhp = 1;
    int rage = 0;

    bool operator==(const ReplayCard&) const = default;
};

struct ReplayEffect {
    CardSlotId target = 0;
    ReplayEffectType type = ReplayEffectType::Damage;
    std::int64_t value = 0;

    bool operator==(const ReplayEffect&) const = default;
};

struct ReplayAction {
    CardSlotId actor = 0;
    int skill = 0;
    std::vector<ReplayEffect> effects;

    bool isScripted() const { return skill < 0; }
    bool operator==(const ReplayAction&) const = default;
};

using ReplayTurn = std::vector<ReplayAction>;

struct BattleReplay {
    std::vector<ReplayCard> cards;
    std::vector<ReplayTurn> turns;
    bool win = false;

    // Nothing unless `cards` and `turns` are lists. Malformed cards, actions and effects, second cards on one place and
    // empty turns are left out; `maxhp` is at least 1 and `curhp` within it. An actor or target may name a place
    // without a card.
    static std::optional<BattleReplay> fromJson(const Json& json);
    Json toJson() const;

    const ReplayCard* findCard(CardSlotId id) const;
    // The sum of all `Damage` effects, on either side.
    std::int64_t totalDamage() const;

    bool operator==(const BattleReplay&) const = default;
};

// The `replay` member of the arena, contest, grab and tower replies.
struct PvpReplay {
    BattleReplay replay;
    std::int64_t opponentId = 0;
    std::int64_t force1 = 0;  // the player's fight value
    std::int64_t force2 = 0;  // the opponent's

    static std::optional<PvpReplay> fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace vesk

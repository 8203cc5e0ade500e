/*
 * Plays a whole fight out at once and writes it down as a replay. Battle::run puts both sides into
 * one list and lets the living cards act in turn until a side is gone or the turns run out. An
 * action chooses a skill, finds its targets, then strikes or heals them and attaches statuses.
 * What happens is reported to the last action of the current turn, so beginAction has to come
 * before any report. A Battle holds the state of a single fight. The functions at the end set up
 * fights between players and pay out their results.
 */
#include "sandbox/Fight.h"

#include <algorithm>
#include <cmath>

#include "sandbox/Rules.h"

namespace vesk::sandbox {
namespace {

using Effect = ReplayEffectType;

// An action of `atkType` 0 brings 2 rage, so a card that starts with none has enough after two of
// them.
constexpr int kRageForSkill = 4;
constexpr int kRagePerAttack = 2;
constexpr int kStatusTurns = 2;
constexpr int kStunTurns = 1;
constexpr int kRandomTargets = 3;
constexpr double kLeastShareOfAttack = 0.2;  // what gets through any defence
constexpr double kCriticalFactor = 1.5;
constexpr double kBlockedFactor = 0.5;

// Properties that count in ten-thousandths, and flags.
constexpr int kHealRate = 2600;
constexpr int kImmuneToCriticals = 4500;
constexpr int kNeverMisses = 4600;

// What everybody has, the property that adds to it, and the opponent's property that takes from it.
struct Chance {
    double base;
    int raisedBy;
    int loweredBy;
};
constexpr Chance kCritical{0.10, 1900, 2500};
constexpr Chance kDodge{0.04, 2100, 2300};
constexpr Chance kBlock{0.06, 2200, 2400};

// The numbers are those of the `dmgType` column, which is cast straight to this type.
enum class DamageType { Outer = 1, Inner = 2, Healing = 3 };
// Cast from the `targetType` column, so the order counts: Column is 2, AllAllies is 8.
enum class Aim { Front = 1, Column, FrontRow, BackRow, AllEnemies, RandomEnemies, WeakestAlly, AllAllies };

// The row's address also serves as the status's identity: attach() finds a held status by it.
struct Status {
    const ConfigRow* row;
    int turnsLeft;           // of its holder
    std::int64_t casterAtk;  // what a burn or poison hurts by
};

// A fighter with its place and its state in this fight. The inherited hp is what is left; maxHp is
// what it came in with.
struct Card : Fighter {
    CardSlotId id = 0;
    std::int64_t maxHp = 0;
    std::vector<Status> statuses = {};

    bool isAlive() const { return hp > 0; }
    double hpShare() const { return static_cast<double>(hp) / static_cast<double>(maxHp); }
    std::int64_t property(int propertyId) const {
        return properties.contains(propertyId) ? properties.at(propertyId) : 0;
    }
    double rate(int propertyId) const { return static_cast<double>(property(propertyId)) / 10000; }

    // The sum of one column of `roleStatuses_config`. Despite their names, the "enable" flags switch a thing off.
    std::int64_t status(std::string_view column) const {
        std::int64_t sum = 0;
        for (const Status& held : statuses) sum += held.row->integer(column);
        return sum;
    }
};

using Cards = std::vector<Card*>;

template <class Predicate>
Cards only(Cards cards, Predicate keep) {
    std::erase_if(cards, [&](const Card* card) { return !keep(*card); });
    return cards;
}

// Decides who gets the status of an attacking skill: the attacker if it helps, the target if not.
bool helpsItsHolder(const ConfigRow& status) {
    return status.integer("enableDmg") || status.integer("enableCritical") || status.integer("increaseBlock");
}

class Battle {
public:
    Battle(const Tables& tables, Random& random) : tables_(tables), random_(random) {}

    BattleReplay run(const Side& own, const Side& enemy, FightOptions options) {
        BattleReplay replay;
        // The stable sort below keeps this order among equal entries, so the side that enters
        // first acts first at each position: own 1, enemy 1, own 2, enemy 2.
        enter(options.enemyFirst ? enemy : own, options.enemyFirst);
        enter(options.enemyFirst ? own : enemy, !options.enemyFirst);
        // The sides take turns, position by position.
        std::ranges::stable_sort(cards_, {}, &Card::entry);
        // Noted before the first action, since playback starts from these values and applies the
        // effects itself.
        for (const Card& card : cards_) replay.cards.push_back({card.id, card.tid, card.maxHp, card.hp, card.rage});

        for (int turn = 0; turn < options.maxTurns && !isOver(); ++turn) {
            for (Card& card : cards_) {
                // Asked again for every card, because an earlier one in the same turn may have
                // killed it or ended the fight.
                if (card.isAlive() && !isOver()) takeTurn(card);
            }
            // The exchange empties turn_ for the next round. A round in which nobody acted leaves
            // no turn in the replay.
            if (!turn_.empty()) replay.turns.push_back(std::exchange(turn_, {}));
        }
        // Running out of turns with an enemy still alive is therefore no win.
        replay.win = living(true).empty();
        return replay;
    }

private:
    void enter(const Side& side, bool enemy) {
        for (const Fighter& fighter : side)
            cards_.push_back({fighter, slot::ofEntry(fighter.entry, enemy), fighter.hp});
    }

    // The pointers lead into cards_, so no card may be added once the fight has begun.
    Cards living(bool enemy) {
        Cards cards;
        for (Card& card : cards_) {
            if (card.isAlive() && slot::isEnemy(card.id) == enemy) cards.push_back(&card);
        }
        return cards;
    }

    bool isOver() { return living(false).empty() || living(true).empty(); }

    void takeTurn(Card& card) {
        // Burns and poisons come first, each as an action of its own by the card that suffers it.
        // They go straight to wound(), past dodging, defence and criticals: a caster's attack of
        // 1000 at a power of 0.3 costs 300.
        for (const Status& status : card.statuses) {
            const ConfigRow* tick = tables_["roleSkills_config"].find(status.row->text("skilTrigger"));
            if (!tick || !card.isAlive()) continue;
            beginAction(card, *tick);
            wound(card, static_cast<double>(status.casterAtk) * power(*tick));
        }
        if (!card.isAlive()) return;

        // A status that the card gives itself now starts to count at its next turn.
        for (Status& status : card.statuses) --status.turnsLeft;
        if (const ConfigRow* skill = chooseSkill(card)) use(card, *skill);
        // Statuses go only after the action, though they were counted down before it. A stun of
        // one turn is thus at 0 but still held when chooseSkill() looks, and costs its holder
        // exactly that turn.
        std::erase_if(card.statuses, [&](const Status& status) {
            if (status.turnsLeft > 0) return false;
            endedStatuses_.push_back({card.id, Effect::StatusLost, status.row->integer("id")});
            return true;
        });
    }

    // Null means that the card does nothing this turn: it is passive, or its normal attack is
    // switched off and the special is not to be had.
    const ConfigRow* chooseSkill(const Card& card) {
        if (card.passive) return nullptr;
        const ConfigRow& hero = tables_["roles_config"].at(card.tid);
        const ConfigTable& skills = tables_["roleSkills_config"];
        const ConfigRow* special = skills.find(hero.text("specialAttack"));
        // A healer keeps the rage until somebody is hurt.
        if (special && card.rage >= kRageForSkill && !card.status("enableSAtk") && !targets(card, *special).empty()) {
            return special;
        }
        return card.status("enableNAtk") ? nullptr : &skills.at(hero.text("normalAttack"));
    }

    // Empty only when a healing aim finds nobody hurt. The other aims need a living foe, which
    // holds because run() starts no turn once a side is gone.
    Cards targets(const Card& actor, const ConfigRow& skill) {
        const Aim aim{static_cast<int>(skill.integer("targetType"))};
        if (aim == Aim::WeakestAlly || aim == Aim::AllAllies) {
            Cards hurt = only(living(slot::isEnemy(actor.id)), [](const Card& ally) { return ally.hp < ally.maxHp; });
            // By share, not by points: 300 of 1000 comes before 200 of 400.
            std::ranges::stable_sort(hurt, {}, &Card::hpShare);
            if (aim == Aim::WeakestAlly && !hurt.empty()) hurt.resize(1);
            return hurt;
        }

        // The order in which playback looks for the card to walk up to: the front row first, the nearest column first.
        Cards foes = living(!slot::isEnemy(actor.id));
        std::ranges::stable_sort(foes, {}, [&](const Card* foe) {
            return std::pair(!slot::isFrontRow(foe->id), std::abs(slot::column(foe->id) - slot::column(actor.id)));
        });
        // The row is that of a living foe, so it is never empty. With the back row dead, the last
        // foe stands in front and BackRow hits the front row.
        const auto inRowOf = [&](const Card* one) {
            return only(foes, [&](const Card& foe) { return slot::isFrontRow(foe.id) == slot::isFrontRow(one->id); });
        };
        switch (aim) {
            case Aim::Column:
                return only(foes, [&](const Card& foe) { return slot::column(foe.id) == slot::column(foes[0]->id); });
            case Aim::FrontRow: return inRowOf(foes.front());
            case Aim::BackRow: return inRowOf(foes.back());
            case Aim::AllEnemies: return foes;
            case Aim::RandomEnemies:
                random_.shuffle(foes);
                foes.resize(std::min<std::size_t>(foes.size(), kRandomTargets));
                return foes;
            default: return {foes.front()};
        }
    }

    void use(Card& actor, const ConfigRow& skill) {
        beginAction(actor, skill);
        // Playback works out these two changes from `atkType` itself, so they are no effects.
        actor.rage = skill.integer("atkType") == 0 ? actor.rage + kRagePerAttack : 0;
        // The gain comes first and the loss is reported apart: 2 rage becomes 4, then 2 again.
        // After a special there is nothing to take.
        if (actor.rage > 0 && actor.status("enableRage")) {
            actor.rage -= kRagePerAttack;
            report(actor, Effect::RageLost, kRagePerAttack);
        }

        const ConfigRow* status = tables_["roleStatuses_config"].find(skill.text("defAttachment"));
        // An empty `atkAttachment` means certain, a number is a percentage: 30 gives a chance of
        // 0.3. Each target gets its own roll.
        const auto attaches = [&] {
            return status && (skill.isNull("atkAttachment") || random_.chance(skill.number("atkAttachment") / 100));
        };
        const DamageType type{static_cast<int>(skill.integer("dmgType"))};
        // The list is fixed before the first blow. A target that dodges also escapes the status.
        for (Card* target : targets(actor, skill)) {
            if (type == DamageType::Healing) {
                heal(actor, *target, power(skill));
            } else if (!strike(actor, *target, type, power(skill))) {
                continue;
            }
            if (!attaches()) continue;
            attach(type != DamageType::Healing && helpsItsHolder(*status) ? actor : *target, *status, actor);
        }
    }

    // The columns are percentages, so 150 multiplies the attack by 1.5. Rolled anew for every
    // target.
    double power(const ConfigRow& skill) {
        return random_.between(static_cast<int>(skill.integer("atkMin")), static_cast<int>(skill.integer("atkMax"))) /
               100.0;
    }

    // With 500 in the raising property and 300 in the opponent's lowering one, a critical has 0.10
    // + 0.05 - 0.03 = 0.12.
    bool happens(Chance chance, const Card& card, const Card& opponent, double bonus = 0) {
        return random_.chance(chance.base + bonus + card.rate(chance.raisedBy) - opponent.rate(chance.loweredBy));
    }

    // False when the target dodges.
    bool strike(const Card& actor, Card& target, DamageType type, double skillPower) {
        // A passive target neither dodges nor blocks.
        if (!target.passive && !actor.property(kNeverMisses) && happens(kDodge, target, actor)) {
            report(target, Effect::Dodge);
            return false;
        }
        const auto attack = static_cast<double>(actor.atk);
        const auto defence = static_cast<double>(type == DamageType::Outer ? target.pdef : target.mdef);
        // An attack of 1000 against a defence of 900 leaves 100, so the least share, 200, counts
        // instead; a power of 1.5 makes it 300.
        double damage = std::max(attack - defence, attack * kLeastShareOfAttack) * skillPower;
        // A block is rolled only when the hit is not critical, so the two factors never meet.
        if (!target.property(kImmuneToCriticals) &&
            (actor.status("enableCritical") || happens(kCritical, actor, target))) {
            damage *= kCriticalFactor;
            report(target, Effect::Mark, ReplayMark::kCritical);
        } else if (!target.passive &&
                   happens(kBlock, target, actor, static_cast<double>(target.status("increaseBlock")) / 100)) {
            damage *= kBlockedFactor;
            report(target, Effect::Mark, ReplayMark::kBlock);
        }
        // Added after all factors, so these two are never multiplied: a critical 450 with 50
        // against 20 ends at 480.
        wound(target, damage + static_cast<double>(actor.property(PropertyId::kLastAtk) -
                                                   target.property(PropertyId::kLastDef)));
        return true;
    }

    void wound(Card& target, double damage) {
        // Every wound costs at least 1, even when the properties push the damage below zero.
        const std::int64_t lost = target.status("enableDmg") ? 1 : std::max<std::int64_t>(1, std::llround(damage));
        // May go below zero, and the full loss is reported: 480 against 100 hp leaves -380.
        target.hp -= lost;
        report(target, Effect::Damage, lost);
        if (!target.isAlive()) report(target, Effect::Death);
    }

    void heal(const Card& actor, Card& target, double skillPower) {
        if (target.status("enableHeal")) return report(target, Effect::Immune);
        const std::int64_t amount =
            std::llround(static_cast<double>(actor.atk) * skillPower * (1 + actor.rate(kHealRate)));
        // Never beyond the maximum: an amount of 300 at 900 of 1000 gives 100, and 100 is
        // reported.
        const std::int64_t gained = std::min(amount, target.maxHp - target.hp);
        target.hp += gained;
        report(target, Effect::Heal, gained);
    }

    void attach(Card& holder, const ConfigRow& row, const Card& caster) {
        if (!holder.isAlive()) return;
        const Status status{&row, row.integer("enableNAtk") ? kStunTurns : kStatusTurns, caster.atk};
        // A status already held starts again with fresh turns and the new caster's attack, and
        // playback hears nothing of it.
        if (const auto held = std::ranges::find(holder.statuses, &row, &Status::row); held != holder.statuses.end()) {
            *held = status;
            return;
        }
        holder.statuses.push_back(status);
        // Playback groups effects by type, so losing and gaining a status in one action must cancel out here.
        const ReplayEffect ended{holder.id, Effect::StatusLost, row.integer("id")};
        // beginAction() has put waiting losses into this action. If one of them is this very
        // status on this card, it is taken out and no gain is reported.
        if (std::erase(turn_.back().effects, ended) == 0) report(holder, Effect::StatusGained, ended.value);
    }

    void beginAction(const Card& actor, const ConfigRow& skill) {
        turn_.push_back({actor.id, static_cast<int>(skill.integer("id")), std::exchange(endedStatuses_, {})});
    }

    void report(const Card& target, Effect type, std::int64_t value = 0) {
        turn_.back().effects.push_back({target.id, type, value});
    }

    const Tables& tables_;
    Random& random_;
    std::vector<Card> cards_;
    ReplayTurn turn_;
    // A stunned card has no action to report its recovery in, so the next action does it for every card.
    std::vector<ReplayEffect> endedStatuses_;
};

}  // namespace

BattleReplay fight(const Tables& tables, Random& random, const Side& own, const Side& enemy, FightOptions options) {
    return Battle(tables, random).run(own, enemy, options);
}

PvpReplay pvpFight(World& world, const Player& player, const Side& enemy, Id opponentId) {
    const Side own = lineupSide(world.tables(), player);
    // Only a stronger enemy begins; at equal strength the player does.
    const FightOptions options{.enemyFirst = fightValue(enemy) > fightValue(own)};
    return {fight(world.tables(), world.random(), own, enemy, options), opponentId, fightValue(own), fightValue(enemy)};
}

PvpReplay pvpFight(World& world, const Player& player, const Player& opponent) {
    return pvpFight(world, player, lineupSide(world.tables(), opponent), opponent.id);
}

Json settlePvpFight(World& world, Player& player, bool won, std::int64_t money, int expPerLevel, bool tookPiece) {
    constexpr std::size_t kBoxes = 3;
    std::vector<IdCount> boxes =
        parseRewards("98000*1000,98000*3000,99000*5,96000*300,90033*5,90033*15,90032*2,90007*1,90008*1,90029*1");
    world.random().shuffle(boxes);
    boxes.resize(kBoxes);

    // Three boxes are shown but only the first is paid, and only for a win. Money and experience
    // come either way.
    if (won) grant(player, boxes[0].id, boxes[0].count);
    grant(player, CurrencyTid::kMoney, money);
    // At 10 per level, a player of level 30 gets 300; the answer carries the 10.
    addExp(world, player, expPerLevel * player.level);
    return Json::object(
        {{"money", money}, {"exp", expPerLevel}, {"success", tookPiece ? 1 : 0}, {"reward", formatRewards(boxes)}});
}

}  // namespace vesk::sandbox

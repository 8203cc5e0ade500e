// A level fought as a row of waves. Who comes and how is read from the troop tables; each wave's replay comes from the
// class that derives from this one: the campaign asks the server, the prologue carries its own.
#pragma once

#include <set>

#include "screens/battle/BattlePlayer.h"

namespace vesk::battle {

// A hero template for each battle position; 0 where nobody stands.
using Lineup = std::array<Tid, slot::kPerSide>;

class WaveBattle : public BattleStage {
protected:
    static constexpr float kBossScale = 1.3f;

    struct Setup {
        const ConfigRow& level;
        bool isFirst;  // a first clear, which may have waves of its own
        Lineup formations;
        bool hasControls;
    };
    struct Entrance {
        double scrollSeconds = 2;
        double fogSeconds = 2;  // that the fog lingers after the enemies have appeared
    };

    explicit WaveBattle(const Setup& setup);

    // The wave's cards stand ready, the enemies hidden. It ends in `enter` or `announce`.
    virtual void bringOnWave() { enter({}); }
    // It ends in `fight`.
    virtual void fetchReplay() = 0;
    // It may end in `nextWave`.
    virtual void waveEnded(bool won) = 0;
    virtual bool isBoss(CardSlotId id) const { return bosses_.contains(id); }
    // Whether a wave's placeholders may stand for the cards of its replay.
    virtual bool keepsPlaceholders() const { return true; }

    void nextWave();
    void enter(Entrance entrance);
    void announce(bool waitsForBanner = true);
    void fight(BattleReplay replay);

    std::size_t wave() const { return wave_; }  // from 1
    bool isLastWave() const { return wave_ >= troopIds_.size(); }
    const ConfigRow& group() const { return *group_; }

private:
    void buildMap(const ConfigRow& level);
    void createTroopGroup();
    void takeAlliedTroop(const ConfigRow* troop);
    CardLook lookOf(CardSlotId id) const;
    // A card of the troop tables, which stands on the field until the wave's replay comes.
    BattleRole* addStandIn(CardSlotId id, Tid tid);
    bool keepPlaceholders(const BattleReplay& replay);
    void rideOn(double seconds);
    void ambush(double fogSeconds);
    void showOwnCards();
    void talkThen(std::string_view column, Callback next);

    std::vector<std::int64_t> troopIds_;
    Lineup formations_;
    std::size_t wave_ = 0;
    const ConfigRow* group_ = nullptr;
    std::set<CardSlotId> bosses_;
    std::set<Tid> outlineIds_;  // own heroes who join with an entrance of their own
};

}  // namespace vesk::battle

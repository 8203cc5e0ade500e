// One fighter's card. It decides nothing: it shows what it is told, and tells whether it is still busy doing so.
#pragma once

#include "engine/Layout.h"
#include "net/BattleReplay.h"
#include "screens/battle/Skill.h"

namespace vesk::battle {

struct CardLook {
    std::string playerName = {};  // in place of a leader's own, unless empty
    bool full = false;            // the whole figure, without frame, pips and hp bar
    float scale = 1;
};

struct Hit {
    double value = 0;  // a share of the damage; only the number on show is floored
    int reaction = 1;
    std::string animation = {};
    bool scattered = false;  // a later hit's number stands a little aside
    int skillId = 0;
};

// Its parent is the field, which also takes the numbers and words that the card throws.
class BattleRole : public Node {
public:
    // Its rage pips are as the card's layout draws them until `showRage`.
    BattleRole(const ReplayCard& card, CardLook look, Vec2 home);

    CardSlotId id() const { return card_.id; }
    bool isEnemy() const { return slot::isEnemy(card_.id); }
    const ReplayCard& card() const { return card_; }
    const CardLook& look() const { return look_; }
    double curhp() const { return curhp_; }
    int rage() const { return rage_; }
    // All the damage less all the healing that this card has shown.
    double lossShown() const { return lossShown_; }
    bool isBusy() const;
    bool isDying() const;

    // In world points.
    Rect nameBox() const { return layout_.node("plate").worldBox(); }
    Rect pictureBox() const { return layout_.node("backGround").worldBox(); }

    Vec2 getZero() const { return home_; }
    void move(double seconds, Vec2 position);
    bool back(double seconds);  // false when it is at home already
    void outline();             // the entrance of a card that joins a wave

    void attack(const Skill& skill);
    void applyRageRule(RageRule rule);
    // The picture for the rage portrait, empty for an unknown hero. Asking also plays the card's voice.
    std::string getAngryHead() const;

    void damage(const Hit& hit);
    void heal(double value);
    void runDodge();
    void showImmunity();

    // Changes are noted first, and shown together.
    void statusOn(std::int64_t statusId) { statusesOn_.push_back(statusId); }
    void statusOff(std::int64_t statusId) { statusesOff_.push_back(statusId); }
    void statusShow();
    void rageUp(int points) { incRage_ = points; }
    void rageDown(int points) { decRage_ = points; }
    void showRage(bool withText);

    // Takes the figures of the replay's card for this place and hero, and keeps its look.
    void takeOver(const ReplayCard& card);
    // What a fresh card needs in order to stand in for this one.
    void continueFrom(const BattleRole& other);

    bool dead = false;      // it falls when its next reaction ends
    bool block = false;     // for its next hit
    bool criticle = false;  // for the hits of this action
    std::function<void(std::int64_t value, Node& card)> damageCallFunc;

private:
    void setTemplateId();
    void play(const std::string& timeline, Callback done = {});
    Callback hold();
    Layout& throwOnField(std::string_view layout, int z);
    void showNumber(std::int64_t value, const Hit& hit);
    void stackNumbers();
    void runHpProgress(double loss);
    void runDead();
    void showLostStatuses();
    void showMark(std::int64_t statusId);

    ReplayCard card_;
    CardLook look_;
    Vec2 home_;
    Layout& layout_;
    double curhp_, lossShown_ = 0;
    int rage_, incRage_ = 0, decRage_ = 0;
    int holds_ = 0;  // the moves and animations that keep it busy, besides its own timeline
    bool fallen_ = false;
    std::vector<std::int64_t> statuses_, statusesOn_, statusesOff_;
    std::vector<Handle<Layout>> numbers_;  // its damage numbers on show, oldest first
};

}  // namespace vesk::battle

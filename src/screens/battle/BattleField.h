// The card layer: both sides' places about the middle of the screen, fitted to its height.
#pragma once

#include "screens/battle/BattleRole.h"

namespace vesk::battle {

class BattleField : public Node {
public:
    BattleField();

    // Null, with nothing added, for an id that is no place. Its rage pips show the card's rage.
    BattleRole* addCard(const ReplayCard& card, CardLook look);
    // The same for a card that stands in until the replay comes: its pips stay as the card's layout draws them.
    BattleRole* addStandIn(const ReplayCard& card, CardLook look);
    // Takes the cards away, with everything that was thrown on the field and all their timers.
    void clear();
    // The same, but each living card is replaced by a fresh one at its home.
    void rebuildLivingCards();

    const std::vector<BattleRole*>& allCards() const { return cards_; }
    BattleRole* getBattleRole(CardSlotId id) const;
    void bringToFront(BattleRole& card);

    // Where an actor goes before it strikes; nothing when it stays.
    std::optional<Vec2> getBattleRoleAttackPosition(CardSlotId actor, Approach approach) const;
    // How much further than on the usual screen each side stands from the middle.
    float spread() const { return spread_; }

private:
    Vec2 homeOf(CardSlotId id) const;

    std::vector<BattleRole*> cards_;  // children, which only `clear` removes
    float spread_ = 0;
};

}  // namespace vesk::battle

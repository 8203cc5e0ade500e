/*
 * Places the cards and answers where they stand and where an attacker goes. The constructor fits
 * the field to the window and works out the spread, which `homeOf` adds to every place. The list
 * of cards points to child nodes, so the list and the children are emptied together in `clear`;
 * rebuilding goes through it and then adds the living cards anew.
 */
#include "screens/battle/BattleField.h"

namespace vesk::battle {
namespace {

// The four rows need this height. On a shorter screen the field shrinks; on a taller one it grows, then spreads.
constexpr float kUsualHeight = 480, kControlsHeight = 42, kLargestScale = 1.12f;

constexpr float kColumnPitch = 230 * kArtScale, kRowPitch = 240 * kArtScale;
constexpr float kOwnFrontRow = 190 * kArtScale, kEnemyFrontRow = 180 * kArtScale;
constexpr float kStrikingDistance = 150 * kArtScale;

// For an actor of each column, the places of the other side in the order in which it looks for someone to face.
constexpr std::array<std::array<CardSlotId, slot::kPerSide>, 3> kApproachOrders{{
    {1, 2, 3, 6, 7, 8},
    {2, 1, 3, 7, 6, 8},
    {3, 2, 1, 8, 7, 6},
}};

}  // namespace

BattleField::BattleField() {
    // A height of 402 leaves 360, so the scale is 0.75 and the spread 0. A height of 702 leaves
    // 660: the scale stops at 1.12, 660 / 1.12 is about 589, and each side moves out by about 55.
    const float room = windowSize().height - kControlsHeight;
    const float scale = std::min(room / kUsualHeight, kLargestScale);
    spread_ = (room / scale - kUsualHeight) / 2;
    setName("cardNode").setPosition(windowSize().centre()).setScale(scale);
}

// Columns 1 to 3 lie at -1, 0 and 1 pitches from the middle. The back row stands one row pitch
// further out than the front.
Vec2 BattleField::homeOf(CardSlotId id) const {
    const float behind = spread_ + (slot::isFrontRow(id) ? 0 : kRowPitch);
    return {kColumnPitch * static_cast<float>(slot::column(id) - 2),
            slot::isEnemy(id) ? kEnemyFrontRow + behind : -kOwnFrontRow - behind};
}

BattleRole* BattleField::addCard(const ReplayCard& card, CardLook look) {
    BattleRole* added = addStandIn(card, std::move(look));
    if (added) added->showRage(false);
    return added;
}

BattleRole* BattleField::addStandIn(const ReplayCard& card, CardLook look) {
    if (!slot::isValid(card.id)) return nullptr;
    return cards_.emplace_back(&add<BattleRole>(card, std::move(look), homeOf(card.id)));
}

void BattleField::clear() {
    cards_.clear();
    removeAllChildren();
}

void BattleField::rebuildLivingCards() {
    const std::vector<BattleRole*> old = cards_;  // removed nodes last until the frame ends
    clear();
    for (const BattleRole* card : old) {
        // The result needs no null check: a card in the list has already passed the id check in
        // `addStandIn`.
        if (!card->dead) addCard(card->card(), card->look())->continueFrom(*card);
    }
}

BattleRole* BattleField::getBattleRole(CardSlotId id) const {
    const auto found = std::ranges::find(cards_, id, &BattleRole::id);
    return found == cards_.end() ? nullptr : *found;
}

void BattleField::bringToFront(BattleRole& card) {
    // Resets the others too, so the card raised for the previous action drops back.
    for (BattleRole* each : cards_) each->setZ(each == &card ? 1 : 0);
}

std::optional<Vec2> BattleField::getBattleRoleAttackPosition(CardSlotId actor, Approach approach) const {
    if (approach == Approach::None) return std::nullopt;
    if (approach == Approach::Centre) return Vec2{};

    const bool isEnemy = slot::isEnemy(actor);
    // The orders hold own-side ids, so an own actor adds the offset to look at enemies. One in
    // column 2 tries 2, 1, 3, then 7, 6, 8, and faces the first that is there and alive.
    for (const CardSlotId place : kApproachOrders.at(slot::column(actor) - 1)) {
        const BattleRole* faced = getBattleRole(isEnemy ? place : place + slot::kEnemyOffset);
        if (!faced || faced->dead) continue;
        if (approach == Approach::MiddleLine) return Vec2{faced->position().x, 0};
        // The attacker stops short of the card on its own side of it: an enemy above, an own card
        // below.
        return faced->position() + Vec2{0, isEnemy ? kStrikingDistance : -kStrikingDistance};
    }
    return std::nullopt;
}

}  // namespace vesk::battle

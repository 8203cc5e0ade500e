// What a position's page says about its hero: the worn things, and the name, stats and bonds.
#pragma once

#include "engine/Layout.h"
#include "model/PlayerState.h"

namespace vesk::lineup {

struct SlotButton {
    WearSlot slot;
    std::string_view name;
};

inline constexpr SlotButton kSlotButtons[] = {{WearSlot::Helmet, "headBtn"},   {WearSlot::Weapon, "weaponBtn"},
                                              {WearSlot::Necklace, "nickBtn"}, {WearSlot::Clothes, "clothBtn"},
                                              {WearSlot::Horse, "horseBtn"},   {WearSlot::Book, "bookBtn"}};

// Draws into the layout "camp/pages". Positions count from 0; one that does not exist leaves everything empty.
class MemberCard {
public:
    MemberCard(Layout& pages, const PlayerState& owner) : pages_(pages), owner_(owner) {}

    void equipAllClotes(int position);
    // When it shows the same hero as last time, the totals that changed float up.
    void displayCardInfoText(int position);

private:
    using Totals = std::array<std::int64_t, 4>;

    void showIdentity(const RoleInfo& member);
    void showBonds(const RoleInfo& member);
    void showTotals(const RoleInfo& member);
    void floatChanges(const Totals& totals);

    Layout& pages_;
    const PlayerState& owner_;
    InstanceId lastHero_ = kNoId;
    Totals lastTotals_{};
};

}  // namespace vesk::lineup

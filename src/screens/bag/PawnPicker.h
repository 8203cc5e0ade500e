// Choosing what to pawn or to trade in. A choice holds the objects themselves and not places in a list, so what the
// slots show is what a request sends, whatever has been merged since.
#pragma once

#include "ui/ObjectRow.h"

namespace vesk::bag {

enum class PawnKind { Heroes, Equipment, Treasures };
enum class Deal { Pawn, TradeIn };

inline constexpr std::size_t kPawnSlots = 5;

struct Candidate {
    ObjectRow row;
    std::int64_t tradeInGold;
};

// All of one kind, in the order of the taps.
struct PawnChoice {
    PawnKind kind = PawnKind::Heroes;
    std::vector<Candidate> objects;
};

// Lowest star first.
std::vector<Candidate> candidatesFor(Deal deal, PawnKind kind);

// There is no cancel: both buttons close the picker and hand over what is ticked.
void showPawnPicker(PopupOwner owner, Deal deal, PawnChoice choice, std::function<void(PawnChoice)> closed);

}  // namespace vesk::bag

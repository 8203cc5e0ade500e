// The list of hero pieces or of equipment pieces, with the composing that its rows offer.
#pragma once

#include "ui/RowList.h"

namespace vesk {

struct Composing {
    BagType bag;  // the one that takes what is composed
    std::string_view path;
    HandleKey key;
    std::string talentCaption;
    Callback composed;  // after the merge, to list the pieces again
};

// The list must be 300 wide. A tap on a row's icon opens the details of what the pieces compose into.
void showPieceRows(Node& screen, TableView& list, const PiecesInfo& pieces, Composing composing,
                   RowOptions options = {});

}  // namespace vesk

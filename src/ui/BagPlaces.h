// What the screens that list a bag share: the purchase of five more places, and the way their rows slide in.
#pragma once

#include "engine/ScrollView.h"
#include "ui/Screen.h"

namespace vesk {

struct PlacesOffer {
    BagType bag;
    HandleKey key;
    std::string question;  // "{}" stands for the price
    std::string success;
    Callback bought;  // after the merge, to redraw the count
};

// Asks, checks the gold, buys, and announces the purchase.
void offerBagPlaces(Node& screen, PlacesOffer offer);

// For a list that has just been filled: opens it at `mapViewOffset`, which is then cleared, or else slides its rows in.
void restoreOrSlideIn(TableView& list);

}  // namespace vesk

// The pages behind the shop's three tabs. Each is added to `host`, and opens its popups and toasts on `shop`.
#pragma once

#include "ui/Screen.h"

namespace vesk::shop {

// Each gives the control at which the tutorial points on that page, if it is there.
Node* initSelectCardLayer(Node& host, View& shop);  // the 80-gold draw
Node* propTableView(Node& host, View& shop);        // the second row's buy button
Node* vipTableView(Node& host, View& shop);         // the top row's icon

}  // namespace vesk::shop

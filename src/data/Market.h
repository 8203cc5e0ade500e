// The prices and daily caps of the goods of `marketGoods_config`.
#pragma once

#include "data/ConfigTable.h"

namespace vesk {

// What the next `count` units cost in gold: each unit bought today raises the price, up to a ceiling.
std::int64_t marketPrice(const ConfigRow& good, std::int64_t boughtToday, std::int64_t count = 1);

// How many more may be bought today; 999999 without a cap. `vipRow` is the player's row of `vipLevels_config`, if any.
std::int64_t marketUnitsLeft(const ConfigRow& good, const ConfigRow* vipRow, std::int64_t boughtToday);

}  // namespace vesk

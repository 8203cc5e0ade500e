/*
 * Adds up prices unit by unit and works out what today's cap still leaves.
 */
#include "data/Market.h"

#include <algorithm>

namespace vesk {

std::int64_t marketPrice(const ConfigRow& good, std::int64_t boughtToday, std::int64_t count) {
    const std::int64_t base = good.integer("basePrice"), rise = good.integer("addPrice"),
                       top = good.integer("maxPrice");
    const std::int64_t bought = std::clamp<std::int64_t>(boughtToday, 0, top);  // more cannot change the price
    std::int64_t total = 0;
    // With basePrice 10, addPrice 5, maxPrice 20 and one bought, two units cost 15 + 20 = 35.
    for (std::int64_t unit = 0; unit < count; ++unit) total += std::min(base + (bought + unit) * rise, top);
    return total;
}

std::int64_t marketUnitsLeft(const ConfigRow& good, const ConfigRow* vipRow, std::int64_t boughtToday) {
    constexpr std::int64_t kNoCap = 999999;
    if (good.isNull("limit")) return kNoCap;
    const std::string& column = good.text("limit");
    // `limit` names a column of vipRow; without the row or column the cap is 0. The result can be
    // negative: cap 3, bought 5 gives -2.
    return (vipRow && vipRow->has(column) ? vipRow->integer(column) : 0) - std::max<std::int64_t>(boughtToday, 0);
}

}  // namespace vesk

// Template ids (tids): one number names any collectible or currency, and its range tells which kind it is.
#pragma once

#include <cstdint>
#include <string_view>

namespace vesk {

using Tid = std::int64_t;

enum class TidRange { None, Hero, HeroPiece, Equipment, EquipmentPiece, Treasure, TreasurePiece, Item, Currency };

namespace CurrencyTid {
inline constexpr Tid kExpPoint = 96000;
inline constexpr Tid kShopPoint = 97000;
inline constexpr Tid kMoney = 98000;
inline constexpr Tid kGold = 99000;
inline constexpr Tid kEnergy1 = 99100;
inline constexpr Tid kEnergy2 = 99200;
inline constexpr Tid kFame = 99500;
inline constexpr Tid kPrestige = 99600;
}  // namespace CurrencyTid

// `Currency` only for the seven that have a name and a picture: the second energy is `None`.
TidRange tidRange(Tid tid);

bool isPiece(TidRange range);

// The table that holds a kind's rows; empty for `None` and `Currency`.
std::string_view tableNameOf(TidRange range);

// "银币" for silver, and so on; empty for any tid that is not a shown currency.
std::string_view currencyName(Tid tid);

}  // namespace vesk

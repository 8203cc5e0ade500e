/*
 * Sorts ids into kinds by a list of ranges, which also says what table describes each kind. Ids
 * outside the ranges are then tried as currencies, which are single ids with a name and no table.
 */
#include "data/Tid.h"

namespace vesk {
namespace {

// `end` is exclusive: 29999 is a Hero, 30000 a HeroPiece.
struct Collectible {
    TidRange range;
    Tid first;
    Tid end;
    std::string_view table;
};

// The ranges do not overlap, so their order is free. 80000 to 89999 belongs to none of them.
constexpr Collectible kCollectibles[] = {
    {TidRange::Hero, 10000, 30000, "roles_config"},
    {TidRange::HeroPiece, 30000, 40000, "rolePieces_config"},
    {TidRange::Equipment, 40000, 50000, "equipments_config"},
    {TidRange::EquipmentPiece, 50000, 60000, "equipmentPieces_config"},
    {TidRange::Treasure, 60000, 70000, "treasures_config"},
    {TidRange::TreasurePiece, 70000, 80000, "treasurePieces_config"},
    {TidRange::Item, 90000, 96000, "items_config"},
};

}  // namespace

TidRange tidRange(Tid tid) {
    for (const Collectible& kind : kCollectibles) {
        if (tid >= kind.first && tid < kind.end) return kind.range;
    }
    // Having a name is what makes a tid a currency, so a new one needs its case in currencyName.
    return currencyName(tid).empty() ? TidRange::None : TidRange::Currency;
}

bool isPiece(TidRange range) {
    return range == TidRange::HeroPiece || range == TidRange::EquipmentPiece || range == TidRange::TreasurePiece;
}

std::string_view tableNameOf(TidRange range) {
    for (const Collectible& kind : kCollectibles) {
        if (kind.range == range) return kind.table;
    }
    // Reached for Currency and None; findTemplate turns the empty name into null.
    return {};
}

std::string_view currencyName(Tid tid) {
    switch (tid) {
        case CurrencyTid::kExpPoint: return "修为";
        case CurrencyTid::kShopPoint: return "积分";
        case CurrencyTid::kMoney: return "银币";
        case CurrencyTid::kGold: return "金币";
        case CurrencyTid::kEnergy1: return "体力";
        case CurrencyTid::kFame: return "荣誉";
        case CurrencyTid::kPrestige: return "威望";
        default: return {};
    }
}

}  // namespace vesk

/*
 * Works out what a piece of equipment shows and is worth from its level, its template row and the
 * enchants in `PlayerState`. A copied `Equip` keeps its level, but its enchants and wearer are
 * looked up again at each call. `PlayerEquipInfo` owns the player's list, which `setEquips`
 * rebuilds from a reply and the other methods search or filter. `suitsAmong` counts the suits in a
 * list of pieces, which is how `Battler` finds the tiers to add.
 */
#include "model/Equip.h"

#include "model/Lists.h"
#include "model/PlayerState.h"

namespace vesk {
namespace {

constexpr int kLowestRefinableStar = 4;
constexpr int kRebirthStar = 5;
constexpr int kRebirthGold = 50;
// Caps are listed for levels 0, 20, 40 and so on; the levels between use the row below them.
constexpr int kLevelsPerCapRow = 20;

constexpr Color kPresentStatColor{254, 244, 161};
constexpr Color kNewStatColor{146, 253, 255};
constexpr Color kFinalStatColor{254, 119, 13};

// The places of a `RefineVector`.
enum RefineSlot : std::size_t { kHpSlot, kAtkSlot, kPdefSlot, kMdefSlot, kLastAtkSlot, kLastDefSlot };

struct RefineStat {
    int propertyId;
    const char* enchantLabel;
    const char* listLabel = "";
    const char* baseColumn = "";
    const char* growColumn = "";
};

// Indexed by `RefineSlot`, so the rows must keep the order of that enum. The two final stats name
// no template columns, and `totalOf` is called just for the four before them.
constexpr std::array<RefineStat, 6> kRefineStats{{
    {PropertyId::kHp, "生命:", "生命: ", "hp", "growHp"},
    {PropertyId::kAtk, "攻击:", "攻击: ", "atk", "growAtk"},
    {PropertyId::kPdef, "物防:", "外防: ", "pdef", "growPdef"},
    {PropertyId::kMdef, "法防:", "内防: ", "mdef", "growMdef"},
    {PropertyId::kLastAtk, "最终伤害:"},
    {PropertyId::kLastDef, "最终免伤:"},
}};
constexpr std::array kShownStats{kAtkSlot, kHpSlot, kPdefSlot, kMdefSlot};
constexpr std::array kFinalStats{kLastAtkSlot, kLastDefSlot};

// This order is also that of the flags from `getSuitInfo`: weapon, necklace, helmet, clothes.
constexpr std::array kSuitMembers{WearSlot::Weapon, WearSlot::Necklace, WearSlot::Helmet, WearSlot::Clothes};

struct KindLabel {
    const char* name;
    const char* code;
};

KindLabel kindLabelOf(WearSlot type, const PlayerState& state) {
    switch (type) {
        case WearSlot::Clothes: return {"衣服", "05"};
        case WearSlot::Necklace: return {"项链", "06"};
        case WearSlot::Helmet: return {"头盔", "07"};
        case WearSlot::Weapon: return {"武器", "08"};
        // An unknown type is reported, and then gets an empty name with the weapon's code, so that
        // callers still have something to show.
        default: state.reportError("不存在此装备类型"); return {"", "08"};
    }
}

// The one row that stands in for an unknown template. The table is static because each `Equip`
// built on it keeps a pointer to the row.
const ConfigTable& defaultEquip() {
    static const ConfigTable table =
        ConfigTable::parse("equipments_config",
                           "id\tname\tpic\ttype\tsuit\thp\tatk\tpdef\tmdef\ttalent\t"
                           "growHp\tgrowAtk\tgrowPdef\tgrowMdef\tstar\tbaseMoney\tdesc\n"
                           "40101\t错误装备\t0\t12\t0\t0\t6\t0\t0\t1\t0\t3\t0\t0\t2\t100\t\n");
    return table;
}

}  // namespace

Equip::Equip(const PlayerState& state, Tid tid) : Equip(state, tid, state.tables()["equipments_config"].find(tid)) {}

Equip::Equip(const PlayerState& state, Tid tid, const ConfigRow* found)
    : Collectible(state, kNoId, tid, rowOr(found, defaultEquip())) {}

// `rows` is shared by the whole list, so pieces of the same template rarely need another table
// lookup. The constructor sets `kNoId`, which the entry's own id replaces here.
Equip Equip::fromEntry(const PlayerState& state, const Json& entry, TemplateRows& rows) {
    const Tid tid = entry["tid"].integer();
    Equip equip(state, tid, rows.find(tid));
    equip.id_ = entry["id"].integer();
    equip.level_ = entry["level"].smallInteger();
    equip.additionalMoney_ = lists::amountOf(entry["additionalMoney"]);
    return equip;
}

std::string Equip::getTypeName() const {
    return kindLabelOf(getType(), *state_).name;
}

std::string Equip::getTypeNum() const {
    return kindLabelOf(getType(), *state_).code;
}

bool Equip::isInTeam() const {
    return state_->cardTeamEquipmentsInfo.positionOfEquip(id_).has_value();
}

std::optional<RoleInfo> Equip::getRole() const {
    // The equipment and the heroes are joined by lineup position: first the place where this piece
    // is worn, then the hero at that place.
    return state_->playerTeamInfo.wearerAt(state_->cardTeamEquipmentsInfo.positionOfEquip(id_));
}

// Unlike `Stats::addEquip`, this counts the enchant too, so the two must not be mixed in one sum.
// Attack 6 with growth 3 at level 10 and an enchant of 5 gives 30 + 6 + 5 = 41.
double Equip::totalOf(std::size_t refineSlot) const {
    const RefineStat& stat = kRefineStats[refineSlot];
    return level_ * cellNumber(stat.growColumn) + cellNumber(stat.baseColumn) +
           getEnhancement()[refineSlot].value_or(0);
}

double Equip::getAllHp() const {
    return totalOf(kHpSlot);
}

double Equip::getAllAtk() const {
    return totalOf(kAtkSlot);
}

double Equip::getAllPdef() const {
    return totalOf(kPdefSlot);
}

double Equip::getAllMdef() const {
    return totalOf(kMdefSlot);
}

std::vector<EquipStatRow> Equip::getAlladd() const {
    std::vector<EquipStatRow> rows;
    for (const RefineSlot slot : kShownStats) {
        const RefineStat& stat = kRefineStats[slot];
        const double total = totalOf(slot);
        // A stat with nothing in it gets no row, so the list may be shorter than four.
        if (total > 0) rows.push_back({stat.listLabel, total, cellNumber(stat.growColumn)});
    }
    return rows;
}

bool Equip::isCanRefine() const {
    return getStar() >= kLowestRefinableStar;
}

std::vector<Enhancement> Equip::getEnhancementsGM() const {
    return state_->cardEquipmentEnhancementsInfo.of(id_);
}

// Serves both the kept and the pending enchants. A stat without an entry stays empty, which
// `getshowEnhancement` tells apart from an entry of 0. Entries for other properties are skipped,
// and of two for the same property the later one counts.
RefineVector Equip::getEnhancementByType(const EquipmentEnhancementsInfo& entries) const {
    RefineVector values;
    for (const Enhancement& entry : entries.of(id_)) {
        for (std::size_t slot = 0; slot < values.size(); ++slot) {
            if (kRefineStats[slot].propertyId == entry.index) values[slot] = entry.value;
        }
    }
    return values;
}

RefineVector Equip::getEnhancement() const {
    return getEnhancementByType(state_->cardEquipmentEnhancementsInfo);
}

RefineVector Equip::getTempEnhancement() const {
    return getEnhancementByType(state_->tempEquipmentEnhancementsInfo);
}

RefineCaps Equip::getMaxEnhancement() const {
    RefineCaps caps{};
    const int star = getStar();
    // Rounds down to a multiple of 20: level 37 gives 37 - 17 = 20.
    const int rowLevel = level_ - level_ % kLevelsPerCapRow;
    for (const ConfigRow& limits : state_->tables()["equipmentEnhancementLimits_config"].rows()) {
        if (limits.integer("star") != star || limits.integer("level") != rowLevel) continue;
        for (std::size_t slot = 0; slot < caps.size(); ++slot) {
            // The column's name joins the type and the property number: type 12 and property 3
            // would read "limit123". A cap whose row or column is missing stays 0.
            const std::string column = fmt::format("limit{}{}", cellText("type"), kRefineStats[slot].propertyId);
            if (limits.has(column)) caps[slot] = limits.number(column);
        }
    }
    return caps;
}

std::vector<EnhancementRow> Equip::getshowEnhancement() const {
    const RefineVector kept = getEnhancement();
    const RefineVector pending = getTempEnhancement();
    const RefineCaps caps = getMaxEnhancement();

    std::vector<EnhancementRow> rows;
    const auto addRow = [&](RefineSlot slot, Color color, std::optional<double> base) {
        rows.push_back({kRefineStats[slot].enchantLabel, color, base, kept[slot].value_or(0), pending[slot].value_or(0),
                        caps[slot]});
    };
    for (const RefineSlot slot : kShownStats) {
        const double total = totalOf(slot);
        // A stat that the piece lacks still gets a row while an enchant for it is kept or pending.
        if (total > 0 || kept[slot] || pending[slot]) {
            // The total already holds the kept enchant, which has a field of its own in the row,
            // so it is taken off the base: 41 with 5 kept gives a base of 36. The colour for a new
            // stat appears when the total is still 0.
            addRow(slot, total > 0 ? kPresentStatColor : kNewStatColor, total - kept[slot].value_or(0));
        }
    }
    for (const RefineSlot slot : kFinalStats) {
        // The final stats come from enchants alone, so they have no base to show.
        if (kept[slot] || pending[slot]) addRow(slot, kFinalStatColor, std::nullopt);
    }
    return rows;
}

bool Equip::isSuit() const {
    return cellInteger("suit") > 0;
}

const ConfigRow* Equip::getSuit() const {
    // Null has two causes: the piece belongs to no suit, or its suit number has no row in the
    // table.
    return isSuit() ? state_->tables()["equipmentSuits_config"].find(cellInteger("suit")) : nullptr;
}

// For callers that should run only on a suit piece: it reports the misuse and lets them return an
// empty result.
bool Equip::requireSuit() const {
    if (!isSuit()) state_->reportError("此装备不是套装，不应该出现这句话");
    return isSuit();
}

std::string Equip::getSuitName() const {
    if (!requireSuit()) return "";
    const ConfigRow* suit = getSuit();
    return suit ? suit->text("name") : "错误的";
}

// For a worn piece, a flag is set where its wearer has a piece of the same suit in that place. For
// one that nobody wears, just its own place is set.
std::array<bool, 4> Equip::getSuitInfo() const {
    std::array<bool, 4> flags{};
    if (!requireSuit()) return flags;
    const auto wearer = getRole();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (wearer) {
            const auto worn = wearer->getEquipByIndex(kSuitMembers[i]);
            flags[i] = worn && worn->cellInteger("suit") == cellInteger("suit");
        } else {
            flags[i] = kSuitMembers[i] == getType();
        }
    }
    return flags;
}

int Equip::getComposedNum() const {
    switch (getStar()) {
        case 5: return 10;
        case 4: return 5;
        default: return 0;
    }
}

std::string Equip::getPieceDesc() const {
    return fmt::format("集齐{}个碎片可以合成{}【{}】", getComposedNum(), getTypeName(), getName());
}

std::int64_t Equip::getSellMoney() const {
    return additionalMoney_ + cellInteger("baseMoney");
}

std::int64_t Equip::getLevelMoney() const {
    // Clothes are priced by the helmet's column. The name joins star and slot number, so star 4
    // and slot 12 would read "money412".
    const WearSlot pricedAs = getType() == WearSlot::Clothes ? WearSlot::Helmet : getType();
    const std::string column = fmt::format("money{}{}", getStar(), static_cast<int>(pricedAs));
    const ConfigRow* prices = state_->tables()["equipmentLevelMoneys_config"].find(level_);
    // The price is that of the row for the present level, and 0 where the table lists none.
    return prices && prices->has(column) ? prices->integer(column) : 0;
}

int Equip::getGrowGold() const {
    return kRebirthGold;
}

std::vector<WornSuit> suitsAmong(const std::vector<Equip>& equips) {
    std::vector<WornSuit> suits;
    for (const Equip& equip : equips) {
        const ConfigRow* suit = equip.getSuit();
        if (!suit) continue;
        // Suits are compared by address, which works because `getSuit` returns pointers into one
        // table, so pieces of a suit share a row.
        const auto known = std::ranges::find(suits, suit, &WornSuit::suit);
        if (known == suits.end()) {
            suits.push_back({suit, 1});
        } else if (known->count < kFullSuit) {
            ++known->count;
        }
    }
    // Suits with too few pieces go only after the count is complete, since each of them starts at
    // 1. Three pieces of one suit and one of another leave a single entry with count 3.
    std::erase_if(suits, [](const WornSuit& worn) { return worn.count < kSmallestSuit; });
    return suits;
}

std::optional<Equip> PlayerEquipInfo::getEquipById(InstanceId id) const {
    return lists::findById(equips_, id);
}

std::vector<Equip> PlayerEquipInfo::getRoleEquipByRoleId(InstanceId roleId) const {
    return lists::wornBy(equips_, roleId);
}

// Offers pieces outside the lineup for which the pawn shop has a row with their type and talent.
std::vector<Equip> PlayerEquipInfo::getcanResolve() const {
    return lists::lowestStarFirst(lists::filtered(equips_, [](const Equip& equip) {
        return !equip.isInTeam() && equip.hasPawnReward(static_cast<int>(equip.getType()));
    }));
}

std::vector<Equip> PlayerEquipInfo::getcanGrow() const {
    return lists::filtered(equips_, [](const Equip& equip) {
        // Rebirth needs exactly star 5 and a level above 0.
        return !equip.isInTeam() && equip.getStar() == kRebirthStar && equip.getLevel() > 0;
    });
}

// Replaces the whole list. The row cache may end with this call, because the pieces point to rows
// of the table and not to the cache.
void PlayerEquipInfo::setEquips(const Json& list) {
    TemplateRows rows(state_->tables()["equipments_config"]);
    equips_ = lists::readObjects(list, [&](const Json& entry) { return Equip::fromEntry(*state_, entry, rows); });
}

// Changes the stored piece only: copies handed out earlier keep their old level, and an unknown id
// changes nothing.
void PlayerEquipInfo::setLevel(InstanceId id, int level) {
    for (Equip& equip : equips_) {
        if (equip.getId() == id) equip.level_ = level;
    }
}

}  // namespace vesk

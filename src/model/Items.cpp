/*
 * Builds the bag items and the piece stacks from the server's lists and answers what can be used,
 * sold or composed. Each list is replaced whole when it is set. A box or key looks up its
 * partner's stack through `cardItemsInfo` of the shared state, and a piece reaches its hero or
 * equipment by `templateId`, building that object anew for each question.
 */
#include "model/Items.h"

#include <tuple>

#include "model/Lists.h"
#include "model/PlayerState.h"

namespace vesk {
namespace {

// Gold, silver and bronze.
constexpr std::pair<Tid, Tid> kBoxesAndKeys[] = {{90003, 90004}, {90005, 90006}, {90007, 90008}};

// Works both ways: 90003 gives 90004, and 90004 gives 90003.
std::optional<Tid> partnerOf(Tid tid) {
    for (const auto& [box, key] : kBoxesAndKeys) {
        if (tid == box) return key;
        if (tid == key) return box;
    }
    return std::nullopt;
}

// Static, because items keep a pointer to their row: the table has to outlive them.
const ConfigTable& errorItem() {
    static const ConfigTable table =
        ConfigTable::parse("items_config",
                           "id\tname\ttype\tpic\tstar\tmax\treward\tdesc\tprice\n"
                           "90001\t错误信息\t1\t0\t2\t999\t98000*10000\taabcbusahs\t1000\n");
    return table;
}

}  // namespace

CardItem::CardItem(const PlayerState& state, Tid tid)
    : CardItem(state, tid, state.tables()["items_config"].find(tid)) {}

CardItem::CardItem(const PlayerState& state, Tid tid, const ConfigRow* found)
    : Collectible(state, kNoId, tid, rowOr(found, errorItem())) {}

CardItem CardItem::fromEntry(const PlayerState& state, const Json& entry, TemplateRows& rows) {
    const Tid tid = entry["tid"].integer();
    CardItem item(state, tid, rows.find(tid));
    item.id_ = entry["id"].integer();
    item.count_ = entry["count"].smallInteger();
    return item;
}

std::optional<int> CardItem::isCanUse() const {
    const auto partner = partnerOf(tid_);
    if (!partner || getType() != ItemType::BoxOrKey) return count_;
    // With 5 boxes and 3 keys, either one answers 3. A partner that has no stack gives nothing,
    // which differs from a stack of 0.
    const auto partnerCount = state_->cardItemsInfo.firstStackCount(*partner);
    if (!partnerCount) return std::nullopt;
    return std::min(count_, *partnerCount);
}

std::string CardItem::getError() const {
    const auto partner = partnerOf(tid_);
    // Built from the template alone, so a name is found even when the player owns none of the
    // partner.
    return partner ? CardItem(*state_, *partner).getName() : " 没相关物品缺少";
}

std::optional<CardItem> CardItemsInfo::getItemById(InstanceId id) const {
    auto item = lists::findById(items_, id);
    if (!item) state_->reportError(fmt::format("不存在此id：{}的 item", id));
    return item;
}

std::vector<CardItem> CardItemsInfo::getCanSell() const {
    return lists::filtered(items_, [](const CardItem& item) { return item.getSellMoney() > 0; });
}

std::optional<int> CardItemsInfo::firstStackCount(Tid tid) const {
    for (const CardItem& item : items_) {
        if (item.getTid() == tid) return item.getCount();
    }
    return std::nullopt;
}

void CardItemsInfo::setData(const Json& list) {
    TemplateRows rows(state_->tables()["items_config"]);
    items_ = lists::readObjects(list, [&](const Json& entry) { return CardItem::fromEntry(*state_, entry, rows); });
}

// `row_` is set by calls that read `tid_`, so `tid_` must stay declared before it in the class.
PieceInfo::PieceInfo(const PlayerState& state, Tid tid, InstanceId id, int amount)
    : state_(&state),
      tid_(tid),
      id_(id),
      amount_(amount),
      row_(isOfHero() || isOfEquip() ? state.tables().findTemplate(tid) : nullptr) {}

std::string PieceInfo::getDesc() const {
    const ConfigRow* piece = row();
    if (piece && piece->has("desc") && !piece->text("desc").empty()) return piece->text("desc");
    if (isOfHero()) return "此英雄碎片没有介绍";
    return isOfEquip() ? "此装备碎片没有介绍" : "不知道这是什么碎片";
}

std::int64_t PieceInfo::getSellMoney() const {
    return isOfEquip() && row() ? row()->integer("price") : 0;
}

// Only the `Collectible` part of the `RoleInfo` or `Equip` is returned. A tid of neither kind has
// no row, so after the error it ends at the blank role.
Collectible PieceInfo::getObj() const {
    if (!isOfHero() && !isOfEquip()) state_->reportError("没有碎片tid 对应的 物品");
    if (!row()) return RoleInfo(*state_, 0);
    const Tid target = row()->integer("templateId");
    if (isOfHero()) return RoleInfo(*state_, target);
    return Equip(*state_, target);
}

int PieceInfo::getComposedNum() const {
    if (!row()) return 0;
    const Tid target = row()->integer("templateId");
    return isOfHero() ? RoleInfo(*state_, target).getComposedNum() : Equip(*state_, target).getComposedNum();
}

bool PieceInfo::isComposable() const {
    // The row is tested because an unknown piece needs 0, which an amount of 0 would already meet.
    return row() && amount_ >= getComposedNum();
}

void PiecesInfo::setPiecesInfo(const Json& list) {
    const auto pieces = lists::readObjects(list, [this](const Json& entry) {
        return PieceInfo(*state_, entry["tid"].integer(), entry["id"].integer(), entry["amount"].smallInteger());
    });
    pieces_ = lists::highestFirst(pieces, [](const PieceInfo& piece) {
        // 30 pieces of 20 needed come before 45 of 50, since being composable is compared ahead of
        // the amount.
        return std::tuple(piece.isComposable(), piece.getAmount(), piece.getObj().getTalent());
    });
}

}  // namespace vesk

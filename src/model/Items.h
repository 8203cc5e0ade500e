// Stacks: the items in the bag, and the pieces that compose into heroes and equipment.
#pragma once

#include <optional>
#include <vector>

#include "model/Collectible.h"

namespace vesk {

namespace ItemTid {
inline constexpr Tid kRecruitToken = 90031;
inline constexpr Tid kEnchantStone = 90032;
inline constexpr Tid kTruceToken = 90034;
inline constexpr Tid kRefreshToken = 90035;
}  // namespace ItemTid

// The kinds that the client treats apart; the table may hold others.
enum class ItemType { Pack = 1, BoxOrKey = 3, FavourGift = 4 };

class CardItem : public Collectible {
public:
    // A template-only item. A tid without a row gives the stand-in "错误信息".
    CardItem(const PlayerState& state, Tid tid);
    // `rows` are those of its table, remembered over the list being read.
    static CardItem fromEntry(const PlayerState& state, const Json& entry, TemplateRows& rows);

    const ConfigRow& getCardItem() const { return *row_; }
    int getCount() const { return count_; }
    ItemType getType() const { return static_cast<ItemType>(cellInteger("type")); }
    std::int64_t getSellMoney() const { return cellInteger("price"); }  // of one; negative: cannot be sold

    // How many can be used. Nothing for a box without its key or a key without its box: `getError` names the partner.
    std::optional<int> isCanUse() const;
    std::string getError() const;

private:
    CardItem(const PlayerState& state, Tid tid, const ConfigRow* found);  // `found` in its table
    int count_ = 0;
};

class CardItemsInfo {
public:
    explicit CardItemsInfo(const PlayerState& state) : state_(&state) {}

    // In the server's order. A merge rebuilds the list, so keep a copy of it or of an element, never a reference.
    const std::vector<CardItem>& getAllItems() const { return items_; }
    std::optional<CardItem> getItemById(InstanceId id) const;  // shows the error toast when there is none
    std::vector<CardItem> getCanSell() const;

    std::optional<int> firstStackCount(Tid tid) const;
    int getShuaxinCMDCount() const { return firstStackCount(ItemTid::kRefreshToken).value_or(0); }
    int getMianZhanCMDCount() const { return firstStackCount(ItemTid::kTruceToken).value_or(0); }

    void setData(const Json& list);

private:
    const PlayerState* state_;
    std::vector<CardItem> items_;
};

// A stack of hero pieces or of equipment pieces.
class PieceInfo {
public:
    PieceInfo(const PlayerState& state, Tid tid, InstanceId id = kNoId, int amount = 0);

    InstanceId getId() const { return id_; }
    Tid getTid() const { return tid_; }
    int getAmount() const { return amount_; }
    bool isOfHero() const { return tidRange(tid_) == TidRange::HeroPiece; }
    bool isOfEquip() const { return tidRange(tid_) == TidRange::EquipmentPiece; }
    std::string getDesc() const;
    std::int64_t getSellMoney() const;  // of one; only equipment pieces have a price

    // What it composes into; for an unknown piece a blank object of tid 0. For more than a `Collectible` tells, make
    // a `RoleInfo` or an `Equip` of its tid.
    Collectible getObj() const;
    int getComposedNum() const;  // pieces needed
    bool isComposable() const;   // never for an unknown piece

private:
    const ConfigRow* row() const { return row_; }  // null for an unknown piece

    const PlayerState* state_;
    Tid tid_;
    InstanceId id_;
    int amount_;
    const ConfigRow* row_;
};

class PiecesInfo {
public:
    explicit PiecesInfo(const PlayerState& state) : state_(&state) {}

    // The composable ones first, each group by amount and then by the target's talent, highest first.
    const std::vector<PieceInfo>& getPiecesInfo() const { return pieces_; }

    void setPiecesInfo(const Json& list);

private:
    const PlayerState* state_;
    std::vector<PieceInfo> pieces_;
};

}  // namespace vesk

// What heroes, equipment, treasures and items have in common.
//
// They are small values: copy them freely and keep them across merges. A copy keeps the level and rank that it had,
// while questions about the lineup are answered from the present state, so it must not outlive its `PlayerState`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "data/Tables.h"

namespace vesk {

class Json;
class PlayerState;

// The server's id of one owned thing. Each kind counts for itself: an equipment and a treasure may share an id.
using InstanceId = std::int64_t;
inline constexpr InstanceId kNoId = 0;

// The colour of a name, by the star of its template.
Color starColor(int star);

// The rows of one table by template id, remembered over one pass through a list. Owned things share few templates,
// while each lookup in the table writes the id as text and walks a tree of names.
class TemplateRows {
public:
    explicit TemplateRows(const ConfigTable& table) : table_(&table) {}

    const ConfigRow* find(Tid tid) {
        Slot& slot = slots_[static_cast<std::uint64_t>(tid) % slots_.size()];
        if (!slot.known || slot.tid != tid) slot = {tid, table_->find(tid), true};
        return slot.row;
    }

private:
    // One place for each id's remainder: ids that share a place only cost a second lookup.
    struct Slot {
        Tid tid = 0;
        const ConfigRow* row = nullptr;
        bool known = false;
    };

    const ConfigTable* table_;
    std::array<Slot, 256> slots_{};
};

class Collectible {
public:
    Collectible(const Collectible&) = default;
    Collectible& operator=(const Collectible&) = default;
    virtual ~Collectible() = default;

    // `kNoId` for a template-only object, which shows a thing that the player need not own.
    InstanceId getId() const { return id_; }
    virtual Tid getTid() const { return tid_; }

    // Without a template row (an empty lineup place) these are "" and 0.
    virtual std::string getName() const { return cellText("name"); }
    std::string getDesc() const { return cellText("desc"); }
    int getStar() const { return static_cast<int>(cellInteger("star")); }
    int getTalent() const { return static_cast<int>(cellInteger("talent")); }  // 0 for an item
    Color getNameColor() const { return starColor(getStar()); }

protected:
    Collectible(const PlayerState& state, InstanceId id, Tid tid, const ConfigRow* row)
        : state_(&state), row_(row), id_(id), tid_(tid) {}

    // A missing row, a missing column and a cell such as "null" all read as nothing.
    std::string cellText(std::string_view column) const;
    std::int64_t cellInteger(std::string_view column) const;
    double cellNumber(std::string_view column) const;

    // The row that a table lookup `found`, or else the only row of `standIn`.
    static const ConfigRow* rowOr(const ConfigRow* found, const ConfigTable& standIn);
    // Whether the pawn shop lists this talent under that type.
    bool hasPawnReward(std::int64_t type) const;

    const PlayerState* state_;
    const ConfigRow* row_;
    InstanceId id_;
    Tid tid_;
};

}  // namespace vesk

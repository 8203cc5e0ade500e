/*
 * Reads template cells so that a missing row, column or number gives "" or 0, and answers what the
 * kinds of collectible share.
 */
#include "model/Collectible.h"

#include "base/Text.h"
#include "model/PlayerState.h"

namespace vesk {

Color starColor(int star) {
    switch (star) {
        case 6: return {255, 218, 0};
        case 5: return {255, 190, 255};
        case 4: return {144, 222, 255};
        case 3: return {187, 255, 187};
        default: return {255, 255, 255};
    }
}

std::string Collectible::cellText(std::string_view column) const {
    // `row_` is tested first because an empty lineup place has none.
    return row_ && row_->has(column) ? row_->text(column) : std::string();
}

std::int64_t Collectible::cellInteger(std::string_view column) const {
    return parseInteger(cellText(column)).value_or(0);
}

double Collectible::cellNumber(std::string_view column) const {
    return parseNumber(cellText(column)).value_or(0);
}

const ConfigRow* Collectible::rowOr(const ConfigRow* found, const ConfigTable& standIn) {
    // The result points into `standIn`, which must have a row and outlive the object.
    return found ? found : &standIn.rows().front();
}

// Type and talent must match in the same row of the table.
bool Collectible::hasPawnReward(std::int64_t type) const {
    const int talent = getTalent();
    for (const ConfigRow& row : state_->tables()["recover_config"].rows()) {
        if (row.integer("type") == type && row.integer("talent") == talent) return true;
    }
    return false;
}

}  // namespace vesk

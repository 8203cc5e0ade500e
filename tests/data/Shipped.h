// The tables that ship with the game, loaded once for the integrity tests.
#pragma once

#include "base/Files.h"
#include "data/Tables.h"

namespace vesk {

inline const Tables& shippedTables() {
    static const auto tables = Tables::load(assetFolder() + "/data");
    return *tables;
}

inline const ConfigTable& shipped(std::string_view name) {
    return shippedTables()[name];
}

}  // namespace vesk

// The money tree's payout, which the client shows and the server pays.
#pragma once

#include "data/Tables.h"

namespace vesk {

// A tenth of the damage, and the bonus of every tier that it reaches.
inline std::int64_t getHpMoney(const Tables& tables, std::int64_t damage) {
    std::int64_t money = damage / 10;
    for (const ConfigRow& tier : tables["moneyLevel_config"].rows()) {
        if (tier.integer("hp") <= damage) money += tier.integer("money");
    }
    return money;
}

}  // namespace vesk

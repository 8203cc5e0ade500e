// The rules that every area shares: gaining and paying, levels, energies, mail and pending rewards.
#pragma once

#include "data/Cells.h"
#include "sandbox/World.h"

namespace vesk::sandbox {

// How much of a currency, an item or a piece the player has; of a hero, equipment or treasure, how many are not in use.
std::int64_t amountOf(const Player& player, Tid tid);

// Currencies, stacks, and new heroes, equipment and treasures. An id that names nothing throws; "0*0" is nothing.
void grant(Player& player, Tid tid, std::int64_t count);
void grant(Player& player, const std::vector<IdCount>& rewards);
void grant(Player& player, std::string_view rewardText);

// Refuses the request when the player has too little. Of objects it takes the least developed that are not in use.
void spend(Player& player, Tid tid, std::int64_t count);
void spend(Player& player, const std::vector<IdCount>& costs);
void spend(Player& player, std::string_view costText);

// The reference lasts until the player gains or loses another of that kind.
OwnedHero& addHero(Player& player, Tid tid);
OwnedEquipment& addEquipment(Player& player, Tid tid);
OwnedTreasure& addTreasure(Player& player, Tid tid);

// Takes a hero, equipment or treasure away. Refuses when it is in use or not owned, so also for an id given twice.
void consume(Player& player, Id objectId);

// Player experience. Each level gained pays gold, and from level 10 the second energy. Returns the levels gained.
int addExp(const World& world, Player& player, std::int64_t exp);

// The player's row of `vipLevels_config`.
const ConfigRow& vipRow(const World& world, const Player& player);

// `type` is the mailbox's code; `senderId` 0 is the system. Only the newest mails are kept.
void sendMail(const World& world, Player& to, int type, Id senderId, std::string message);
void addPendingReward(const World& world, Player& player, PendingRewardType type, std::string rewardText,
                      std::string title = {});

// The templates that a player can come by, in table order: no leaders, foes or fodder.
std::vector<Tid> heroesOfStar(const Tables& tables, int star);
// `slot` 0 is any slot.
std::vector<Tid> equipmentOfStar(const Tables& tables, int star, int slot = 0);
std::vector<Tid> treasuresOfStar(const Tables& tables, int star, int slot = 0);

// The core calls these before each request of the player.
void recoverEnergies(const World& world, Player& player);
void startDay(const World& world, Player& player);

}  // namespace vesk::sandbox

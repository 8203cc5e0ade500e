// The bag, selling, the pawnshop and exchange codes.
#pragma once

#include "engine/Node.h"

namespace vesk {

// The values of `Global::sellType`: what the sell screen lists, and which tab the bag or the equipment screen opens.
namespace sellKind {
inline constexpr const char* kItems = "BagSceneItem";
inline constexpr const char* kTreasures = "BagSceneTreasures";
inline constexpr const char* kEquipment = "EquipScene";
inline constexpr const char* kEquipmentPieces = "EquipPiecesScene";
inline constexpr const char* kHeroes = "HeroScene";
}  // namespace sellKind

void BagSceneInit(Node& parent);
void SellSceneInit(Node& parent);
void ResolveSceneInit(Node& parent);

// The dialog that redeems a gift code.
void showduihuan(Node& parent);

}  // namespace vesk

// The values of `Global::sellType`: what the sell screen lists, and which tab the bag or the equipment screen opens.
#pragma once

namespace vesk {

namespace sellKind {
inline constexpr const char* kItems = "BagSceneItem";
inline constexpr const char* kTreasures = "BagSceneTreasures";
inline constexpr const char* kEquipment = "EquipScene";
inline constexpr const char* kEquipmentPieces = "EquipPiecesScene";
inline constexpr const char* kHeroes = "HeroScene";
}  // namespace sellKind

}  // namespace vesk

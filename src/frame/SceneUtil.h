// The scenes and the one way to change between them. Popups are not scenes.
#pragma once

#include "engine/Node.h"

namespace vesk {

// Builds a screen inside the new scene's content node.
using SceneInit = std::function<void(Node& parent)>;

namespace scene {
inline constexpr std::string_view kTapToLogin = "loginFirstScenceInit";
inline constexpr std::string_view kLogin = "LoginIndexScence";
inline constexpr std::string_view kCreateRole = "CreatNewRole";
inline constexpr std::string_view kPrologue = "xuzhang";
inline constexpr std::string_view kHome = "mainMenuScene";
inline constexpr std::string_view kSettings = "SettingScene";
inline constexpr std::string_view kStargazing = "ConstellationScene";
inline constexpr std::string_view kCampaignBattle = "battleScene";
inline constexpr std::string_view kReplayBattle;  // it has no name
inline constexpr std::string_view kWorldList = "mapSelectScene";
inline constexpr std::string_view kWorldMap = "mapDetailScene";
inline constexpr std::string_view kTower = "TowerScene";
inline constexpr std::string_view kLineup = "campScene";
inline constexpr std::string_view kHero = "HeroScene";
inline constexpr std::string_view kHeroLevelUp = "IncreaseScene";
inline constexpr std::string_view kHeroRankUp = "AddRankScene";
inline constexpr std::string_view kAtlas = "HandBookScene";
inline constexpr std::string_view kMeridian = "FateScene";
inline constexpr std::string_view kEquip = "EquipScene";
inline constexpr std::string_view kEquipStrengthen = "EquipStrengthenScene";
inline constexpr std::string_view kEquipEnchant = "EquipRefineScene";
inline constexpr std::string_view kTreasureStrengthen = "TreasuresStrengthenScene";
inline constexpr std::string_view kTreasureRefine = "TreasuresRankScene";
inline constexpr std::string_view kBag = "BagScene";
inline constexpr std::string_view kSell = "SellScene";
inline constexpr std::string_view kPawn = "ResolveScene";
inline constexpr std::string_view kPvp = "PvpScene";
inline constexpr std::string_view kArena = "RingScene";
inline constexpr std::string_view kContest = "ContestScene";
inline constexpr std::string_view kGrab = "GrabScene";
inline constexpr std::string_view kFriends = "FriendScene";
inline constexpr std::string_view kMail = "MailScene";
inline constexpr std::string_view kGuildEntry = "shanzhaiScence";
inline constexpr std::string_view kGuildHall = "shanzhaiScencedt";
inline constexpr std::string_view kShop = "ShopScene";
inline constexpr std::string_view kActivities = "activitiesScene";
}  // namespace scene

// Runs `init` at once, while the old scene is still the running one; the new scene takes over on the next frame.
// Refuses, and returns false, below a scene's level (with a toast), for the current scene, and during another switch.
bool switchScene(std::string_view name, const SceneInit& init);
// The same, with the init function that start-up registered for the name.
bool switchScene(std::string_view name);

// The name of the last accepted switch.
const std::string& currentSceneName();
bool isSwitchingScene();

// The scene on show, or the very first one while it is being built.
Node& runningScene();

// How far the window's top and bottom lie beyond those of a design 480 points high.
float ResolutionAdjustmentValue();

// Where the 320 x 480 design begins when it is centred in the window. `frame` is in pixels, `window` in design points.
Vec2 designOrigin(Size frame, Size window);

}  // namespace vesk

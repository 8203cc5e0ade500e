// The scenes and the one way to change between them. Popups are not scenes.
#pragma once

#include <map>

#include "engine/Node.h"
#include "net/ReplyEnvelope.h"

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

// The owners of reply keys: the screens, and the popups and modules that send keyed requests. A key is its owner's
// number times 1000 plus a handler number, so 25001 is the first handler of selling. The names are those of the
// server's own table; a few differ from their scene's (the lineup switches as "campScene"). A new owner takes the next
// free number, and numbers its handlers from 1.
struct KeyOwner {
    int number;
    std::string_view name;
};

inline constexpr KeyOwner kKeyOwners[] = {
    {1, "LoginIndexScence"},
    {2, "mainMenuScene"},
    {3, "mapSelectScene"},
    {4, "mapDetailScene"},
    {5, "ShopScene"},
    {6, "FateScene"},
    {7, "HeroScene"},
    {8, "FamousSoldierScene"},
    {9, "EquipScene"},
    {10, "activitiesScene"},
    {11, "FriendScene"},
    {12, "EquipRefineScene"},
    {13, "EquipStrengthenScene"},
    {14, "FamousSoldierCampScene"},
    {15, "ConstellationScene"},
    {16, "SignReward"},
    {17, "LevelReward"},
    {18, "KaifuReward"},
    {19, "MailScene"},
    {20, "IncreaseScene"},
    {21, "AddRankScene"},
    {22, "MessageSend"},
    {23, "CampScene"},
    {24, "ResolveScene"},
    {25, "SellScene"},
    {26, "battleScene"},
    {27, "BagScene"},
    {28, "TreasuresStrengthenScene"},
    {29, "TreasuresRankScene"},
    {30, "GrabScene"},
    {31, "RingScene"},
    {32, "CeateNewRole"},
    {33, "CheckPlayer"},
    {34, "Chat"},
    {35, "PvpScene"},
    {36, "GlobalUI"},
    {37, "ProGlumnScene"},
    {38, "Global"},
    {39, "TowerScene"},
};

// The key of an owner's handler. An owner missing from the table, or a handler outside 1 to 999, does not compile.
consteval HandleKey replyKey(std::string_view owner, int handler) {
    for (const KeyOwner& row : kKeyOwners) {
        if (row.name != owner) continue;
        if (handler < 1 || handler >= HandleKey::kHandlersPerScene) throw "a handler is numbered from 1 to 999";
        return HandleKey{row.number * HandleKey::kHandlersPerScene + handler};
    }
    throw "this owner of reply keys is not in the table";
}

// Two owners may share neither a number nor a name.
consteval bool ownersAreDistinct() {
    for (const KeyOwner& row : kKeyOwners) {
        for (const KeyOwner& other : kKeyOwners) {
            if (&row != &other && (row.number == other.number || row.name == other.name)) return false;
        }
    }
    return true;
}
static_assert(ownersAreDistinct());

// Signs a screen up for `switchScene(name)`, from a static object in the screen's own file:
//
//     const SceneEntry entry{scene::kSell, SellSceneInit};
//
// The screens' layer is linked whole, so that such a file stays in the program when nothing else calls into it.
struct SceneEntry {
    SceneEntry(std::string_view name, SceneInit init);
};

// The screens that signed up, by scene name; a name that two of them took throws.
std::map<std::string_view, SceneInit> registeredScenes();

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

// The state that outlives a screen and that several features share: the player's state, the session, the tutorial's
// place, and what one screen leaves for the next. What only one feature needs lives in `Client::state`.
#pragma once

#include <optional>
#include <string>

#include "engine/Node.h"
#include "model/PlayerState.h"

namespace vesk {

// A change of scene that the native layer asked for; the running scene serves it on its next frame.
enum class SceneRequest { None, TapToLogin, Login };

struct Global : PlayerState {
    using PlayerState::PlayerState;

    // Written by the login road and the SDK bridge.
    bool isSDKLogin = true;
    std::string sessionId;  // empty while there is no session
    std::string account, username, token;
    std::string serverIp;  // the base address of the game server
    std::string SERVERKEY, servername;
    Json Server_config;  // the account service's server list
    Json Notice;         // the announcements
    bool hasShowNotify = false;
    SceneRequest ChangeScene = SceneRequest::None;

    // Written by the bars.
    int selectedBottomBtn = 1;
    Handle<Node> NoticeNode;  // hosts the marquee

    // Written by the tutorial. Chapter 0 is none, and -1 is finished.
    int helpChapter = 0;
    int helpStep = 0;

    // Written by the campaign and its battles.
    std::int64_t battleLevelId = 0;
    std::int64_t selectWorldId = 0;
    bool recordIsFirstAttack = false;       // the last normal fight was on a stage without stars
    std::optional<bool> winBackFromBattle;  // absent when the world list opened the map
    std::optional<std::string> bonus;       // the drops of the last fight or sweep

    // Left by one screen for the next.
    std::string backScene;  // where an upgrade screen returns to
    std::string sellType;   // the list or tab to open: one of `sellKind` (ui/SellKinds.h), or empty
    std::int64_t selectedEquipId = 0, selectedTreasuresId = 0;
    std::int64_t strengthRoleId = 0, rankRoleId = 0;
    int activitiesIndex = 0;  // the page to open; 0 is none
    bool isCheckPlayer = false;
    std::optional<float> mapViewOffset;  // a list's scroll offset
    struct {
        bool rolespricesFlag = false, equippricesFlag = false;  // pieces wait to be composed
    } checkInfo;
};

}  // namespace vesk

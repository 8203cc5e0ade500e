// The one table through which lower layers call up. `startUp` in app/ fills it; until then each hook does nothing.
#pragma once

#include <map>

#include "frame/Client.h"
#include "frame/SceneUtil.h"
#include "net/ReplyEnvelope.h"

namespace vesk {

struct Hooks {
    template <class... Args>
    struct Hook : std::function<void(Args...)> {
        Hook() : std::function<void(Args...)>([](Args...) {}) {}
        using std::function<void(Args...)>::operator=;
    };

    // Each screen's init function, by scene name.
    std::map<std::string_view, SceneInit> scenes;

    // To ui/.
    Hook<const std::string& /*text*/, double /*seconds*/> toast;
    Hook<const std::string& /*text*/> alert;
    Hook<const std::vector<Broadcast>&> broadcast;
    Hook<> refreshTopBar;
    Hook<> leavingScene;  // the top bar and the tutorial's spotlight are forgotten

    // To the connection notices and the login road.
    Hook<> showDropped, showReload, showCloseAPP;
    Hook<> userlogin, setServer;
    Hook<const ReplyEnvelope&> authResponse, regResponse;

    // To the popups that the bars and icons open.
    Hook<Node& /*parent*/> showPlayerInfo;
    Hook<Node& /*parent*/, Tid> showHeroDetail, showEquipDetail, showTreasureDetail, showItemDetail;
    Hook<> enterGuild;  // from the popup that announces guilds
};

inline Hooks& hooks() {
    return *client().hooks;
}

}  // namespace vesk

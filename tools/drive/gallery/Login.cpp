/*
 * Lists the pictures from the title screen to the creation of a role. Every entry starts at the
 * launch, since the usual start lies beyond the login. Each has a starting step that brings the
 * game to a scene or panel, after which its taps follow 1.5 seconds apart. The failure pictures
 * script an empty server reply before the step that asks for it.
 */
#include "drive/Gallery.h"
#include "drive/ScriptedTransport.h"
#include "net/Endpoints.h"

namespace vesk::gallery {
namespace {

void toLoginScene(Driver& driver) {
    driver.wait(4);  // until the petals fill the air
    driver.tap("btn");
    driver.wait(4);
}

void toAccountPanel(Driver& driver) {
    driver.settings().accountMode = true;
    driver.wait(1);
}

// The entry that goes on from an earlier step with these taps.
Entry after(std::string name, void (*start)(Driver&), std::vector<std::string> taps) {
    // The start is a plain function pointer, so a lambda given for it cannot capture anything.
    const auto show = [start, taps](Driver& driver) {
        start(driver);
        tapInTurn(driver, taps, 1.5);
    };
    return {std::move(name), show, Start::Launch};
}

void toFailingLogin(Driver& driver) {
    toLoginScene(driver);
    // Set after the scene is reached and before the entry taps goingame.
    driver.transport().answer(endpoint::login, {});
}

void toFailedServerList(Driver& driver) {
    // Here the reply comes first, because the server list is asked for on the way to the login
    // scene.
    driver.transport().answer(endpoint::AccountCenter, {});
    toLoginScene(driver);
}

void toFilledAccountPanel(Driver& driver) {
    toAccountPanel(driver);
    driver.tap("注册");
    driver.wait(0.5);
    // A tap gives the box the focus before typing. All three get the same text, so the repeated
    // password matches.
    for (const char* box : {"account", "password", "repeated"}) {
        driver.tap(box);
        driver.type("escort_2026");
    }
}

}  // namespace

Entries Login() {
    return {
        after("login_title", [](Driver& driver) { driver.wait(4); }, {}),
        after("login_scene", toLoginScene, {}),
        after("login_servers", toLoginScene, {"SelectServer", "二区 烟雨江南", "SelectServer"}),
        after("login_closed_server", toLoginScene, {"SelectServer", "三区 塞外孤烟", "goingame"}),
        after("login_account", toAccountPanel, {}),
        after("login_register", toAccountPanel, {"注册"}),
        after("login_registered", toFilledAccountPanel, {"注册登录"}),
        after("login_create_role", toLoginScene, {"goingame"}),
        after("login_create_role_turned", toLoginScene, {"goingame", "rightSelectBtn"}),
        after("login_connection_lost", toFailingLogin, {"goingame"}),
        after("login_quit_notice", toFailedServerList, {}),
    };
}

}  // namespace vesk::gallery

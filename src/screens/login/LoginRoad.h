// What the login screens share among themselves.
#pragma once

#include "base/Json.h"
#include "ui/Screen.h"

namespace vesk::login {

struct Account {
    std::string username, password;

    bool isComplete() const { return !username.empty() && !password.empty(); }
};

struct Road {
    Json server;  // the chosen record of the server list
    Handle<View> scene;
    Handle<Node> accountPanel;
    std::string loadedPlayer;  // the server and id of the player loaded last; empty before the first

    Account account;           // what the next "auth" sends
    Account registering;       // what the last "reg" sent
    bool isSetPlayer = false;  // the account panel asks for credentials: a good "auth" only shows the name
    bool iscreate = false;     // a refusal or a role creation is pending
    bool hasReconnected = false;
    Callback onceServerShown;  // what the last request for the server list leads on to
};

inline Road& road() {
    return client().state<Road>();
}

// GameLogin.cpp
constexpr int kSuccess = 10000;

void sendLogin(std::string_view name, std::string_view token, std::string_view channel);
void onSetPlayer();
int resultCode(const ReplyEnvelope& reply);  // 0 when there is none
bool isRefusal(int code);
std::string refusalText(int code);

// AccountPanels.cpp
Account storedAccount();
void storeAccount(const Account& account);
void askAccountService(std::string_view method, const Account& account);
// From any other screen this leads back to the login scene.
void showUserSetPanel();

// LoginIndexScence.cpp
// Asks the account service for the server list. Once the login scene has chosen and shown a server from it, `then`
// runs; a list with no server, a server that lets nobody in, or a later request, drops it.
void askForServers(Callback then = {});

// SelectServer.cpp
const Json* defaultServer();  // null when the list is empty
void useServer(const Json& server);
void showSelectServer(PopupOwner owner, Callback chosen);

// UpdateCheck.cpp
std::string installedVersion();
// Logs in, unless the native layer has an update to install first.
void checkUpdateThenLogIn();

}  // namespace vesk::login

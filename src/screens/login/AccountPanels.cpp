// Account mode: the panels for logging in and registering, the account service's verdicts, and the stored account.
#include "data/Tables.h"
#include "engine/EditBox.h"
#include "net/Services.h"
#include "screens/login/Login.h"
#include "screens/login/LoginRoad.h"

namespace vesk {
namespace login {
namespace {

constexpr std::string_view kUsernameKey = "username";
constexpr int kAccountPanelPriority = -255;

// An empty name passes, having no character outside the set, so the caller tests for that first.
bool isPlainName(std::string_view name) {
    constexpr std::string_view kAllowed = "_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    return name.find_first_not_of(kAllowed) == std::string_view::npos;
}

void showAccountName(const std::string& name) {
    if (road().scene) road().scene->setText("userNameText", name);
}

Account typedInto(const Layout& panel) {
    return {panel.editBox("account").text(), panel.editBox("password").text()};
}

// Checks the input, hands it to the account service and closes at once; the answer is dealt with
// in regResponse, which opens a new panel after a refusal.
class RegisterPanel : public Popup {
public:
    RegisterPanel() : Popup("login/login_05", kMenuPriority) {
        closeOnTapBeside();
        onTap(
            "registerBtn", [this] { submit(); }, sound::kClose);
    }

private:
    void submit() {
        const Account account = typedInto(*this);
        if (account.username.empty()) return autoDialog("用户名不能为空");
        if (tables().hasForbidenWords(account.username)) return refuseName("含有禁止字符");
        if (!isPlainName(account.username)) return refuseName("用户名格式不正确,请重新输入,只可使用数字,字母,或\"_\"");
        // An empty password is refused with the same message as two that differ.
        if (account.password.empty() || account.password != editBox("repeated").text()) {
            setText("password", "");
            setText("repeated", "");
            return autoDialog("两次密码不相同");
        }
        // Kept for regResponse, which stores this account on success and ignores a reply when none
        // is kept.
        road().registering = account;
        askAccountService("reg", account);
        close();
    }

    void refuseName(const std::string& reason) {
        showAlter(reason);
        setText("account", "");
    }
};

void showRegisterPanel() {
    if (road().scene) road().scene->add<RegisterPanel>();
}

class AccountPanel : public Popup {
public:
    AccountPanel() : Popup("login/login_04", kAccountPanelPriority) {
        const Account stored = storedAccount();
        setText("account", stored.username);
        setText("password", stored.password);
        onTap(
            "loginBtn", [this] { submit(); }, sound::kNone);
        onTap(
            "registerBtn", [this] { goToRegistration(); }, sound::kClose);
    }

private:
    void submit() {
        const Account account = typedInto(*this);
        if (account.username.empty()) return showAlter("用户名不能为空");
        if (account.password.empty()) return showAlter("密码不能为空");
        // authAccepted stores road().account once the service agrees, so it has to be set before
        // userlogin.
        road().account = account;
        if (tables().hasForbidenWords(account.username)) return showAlter("含有禁止字符");
        global().token.clear();
        userlogin();
        playSound(sound::kClose);
        close();
    }

    void goToRegistration() {
        showRegisterPanel();
        close();
    }
};

void authAccepted(const ReplyEnvelope& reply) {
    storeAccount(road().account);
    global().account = reply.account;
    global().token = reply.token;
    // The flag is set when showUserSetPanel opened the account panel. Acceptance then just shows
    // the name on the login scene; otherwise the login goes on to sendLogin at once. The exchange
    // clears the flag for the next time.
    if (std::exchange(road().isSetPlayer, false)) return showAccountName(road().account.username);
    sendLogin(reply.account, reply.token, "default");
}

void authRefused() {
    road().account = {};
    storeAccount({});
    // Has to come before showUserSetPanel, which may set isSetPlayer itself.
    if (road().isSetPlayer) showAccountName("");
    showUserSetPanel();
    // Without a login scene the message goes to whichever scene is running.
    autoDialog(road().scene ? *road().scene : runningScene(), "验证失败");
}

}  // namespace

Account storedAccount() {
    return {client().services.preferences.get(kUsernameKey), client().services.credentials.loadPassword()};
}

// The name goes to the preferences and the password to the credential store; storedAccount puts
// the two together again. The blank account that authRefused passes overwrites both.
void storeAccount(const Account& account) {
    client().services.preferences.set(kUsernameKey, account.username);
    client().services.credentials.storePassword(account.password);
    client().services.preferences.flush();
}

void askAccountService(std::string_view method, const Account& account) {
    showLoading();
    httpRequest(endpoint::AccountCenter, {{"method", method}, {"account", account.username}, {"pwd", account.password}},
                {});
}

// With no login scene this just switches to it and opens no panel. Otherwise the earlier panel is
// removed first, so that two do not stack up, and the flag makes authAccepted stop at showing the
// name.
void showUserSetPanel() {
    if (!road().scene) {
        switchScene(scene::kLogin);
        return;
    }
    road().isSetPlayer = true;
    road().accountPanel.remove();
    road().accountPanel = road().scene->add<AccountPanel>();
}

}  // namespace login

void authResponse(const ReplyEnvelope& reply) {
    if (reply.action == replyAction::kSuccess) login::authAccepted(reply);
    if (reply.action == replyAction::kFail) login::authRefused();
}

void regResponse(const ReplyEnvelope& reply) {
    login::Road& road = login::road();
    // Taken and cleared in one step, so a second reply to the same request finds an incomplete
    // account and is dropped.
    const login::Account account = std::exchange(road.registering, {});
    if (!account.isComplete()) return;  // nobody asked

    if (reply.action != replyAction::kSuccess) {
        autoDialog("注册失败,用户名已存在");
        login::showAccountName("");
        return login::showRegisterPanel();
    }
    autoDialog("注册成功");
    login::storeAccount(account);
    road.account = account;
    // After registering, the next accepted login goes straight on to sendLogin, unless the account
    // panel is opened again first.
    road.isSetPlayer = false;
    login::showAccountName(account.username);
}

}  // namespace vesk

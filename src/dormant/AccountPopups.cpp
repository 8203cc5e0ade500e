/*
 * Three popups work on the stored account: log in, register, and change the password. They share a
 * base that reads the edit boxes by name and checks a new password against its repeat. Login and
 * register both end by storing the typed pair; from login, the other two open on the same parent
 * as login closes.
 */
#include "dormant/Screens.h"
#include "engine/EditBox.h"
#include "screens/login/LoginRoad.h"

namespace vesk::dormant {
namespace {

class AccountPopup : public Popup {
protected:
    explicit AccountPopup(std::string_view layout) : Popup(layout, kMenuPriority) {
        onTap("goback", [this] { close(); });
    }

    std::string typed(std::string_view box) const { return editBox(box).text(); }

    void keepAndClose() {
        login::storeAccount({typed("account"), typed("password")});
        close();
    }

    // Two empty boxes would match each other, so emptiness is refused first: "abc" twice passes,
    // "" twice does not.
    bool passwordIsConfirmed() const { return !typed("password").empty() && typed("password") == typed("repeated"); }

    // Clears just the boxes it is given, so the account name stays typed.
    void refusePasswords(std::initializer_list<std::string_view> boxes) {
        autoDialog(*this, "密码不正确");
        for (std::string_view box : boxes) setText(box, "");
    }
};

class LoginPopup : public AccountPopup {
public:
    LoginPopup() : AccountPopup("dormant/Login_04") {
        const login::Account stored = login::storedAccount();
        setText("account", stored.username);
        setText("password", stored.password);
        onTap("login", [this] { keepAndClose(); });
        onTap("register", [this] { giveWayTo(showRegister); });
        onTap("changemima", [this] {
            // Goes by the stored username, not the typed one: with none stored, the tap does
            // nothing.
            if (!login::storedAccount().username.empty()) giveWayTo(showChangePassword);
        });
    }

private:
    void giveWayTo(void (*showOther)(Node&)) {
        // parent() is read before close(), while this popup still hangs on it.
        showOther(*parent());
        close();
    }
};

class RegisterPopup : public AccountPopup {
public:
    RegisterPopup() : AccountPopup("dormant/Login_05") {
        onTap("register", [this] {
            if (typed("account").empty()) return autoDialog(*this, "用户名不能为空");
            if (!passwordIsConfirmed()) return refusePasswords({"password", "repeated"});
            keepAndClose();
        });
    }
};

// It only checks its boxes: the stored password never changes.
class ChangePasswordPopup : public AccountPopup {
public:
    ChangePasswordPopup() : AccountPopup("dormant/Login_05_1") {
        setText("account", login::storedAccount().username);
        onTap("changemima", [this] {
            if (!passwordIsConfirmed() || typed("old").empty()) return refusePasswords({"old", "password", "repeated"});
            close();
        });
    }
};

}  // namespace

void showLogin(Node& parent) {
    parent.add<LoginPopup>();
}

void showRegister(Node& parent) {
    parent.add<RegisterPopup>();
}

void showChangePassword(Node& parent) {
    parent.add<ChangePasswordPopup>();
}

}  // namespace vesk::dormant

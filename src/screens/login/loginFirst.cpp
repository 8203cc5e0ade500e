// The tap-to-login screen, whose one button starts the channel's login.
#include "frame/SdkUtil.h"
#include "screens/login/Login.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

// A channel does not report a cancelled login, so the button simply comes back after a while.
constexpr double kRearmSeconds = 2;

class TapToLoginScene : public Screen {
public:
    TapToLoginScene() : Screen("login/login_06") {
        blackBg(*this, 0);
        onTap(
            "btn", [this] { tapped(); }, sound::kNone);
    }

private:
    void tapped() {
        if (!std::exchange(armed_, false)) return;
        after(0, [] {
            playSound(sound::kClose);
            sdkUtil().doLogin();
        });
        after(kRearmSeconds, [this] { armed_ = true; });
    }

    bool armed_ = true;
};

}  // namespace

void loginFirstScenceInit(Node& parent) {
    parent.add<TapToLoginScene>();
}

const SceneEntry entry{scene::kTapToLogin, loginFirstScenceInit};

}  // namespace vesk

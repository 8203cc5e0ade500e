// The settings: the two sound switches, the account, and the small features that have no place of their own.
#include "frame/SdkUtil.h"
#include "net/Services.h"
#include "screens/bag/Bag.h"
#include "screens/home/Home.h"
#include "ui/GlobalUI.h"
#include "ui/NoticeBoard.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

// Two buttons of which one shows. The preference is "" for on.
struct Switch {
    std::string_view preference, onButton, offButton;
    void (MusicManager::*apply)(bool isOpen);
};

constexpr Switch kSwitches[] = {
    {"musicStatus", "beijingyinyueOpen", "beijingyinyueClose", &MusicManager::setMusicStatus},
    {"soundStatus", "yinxiaoOpen", "yinxiaoClose", &MusicManager::setSoundStatus},
};

class SettingScene : public Screen {
public:
    SettingScene() : Screen("home/ui_Setting") {
        setText("playerid", std::to_string(global().playerInfo.playerId));
        onTap("meirifenxiang", [this] { showSharePanel(*this); });
        onTap("chakantujian", [] { switchScene(scene::kAtlas); });
        onTap("chakangonggao", [this] { showNotice(*this); });
        onTap("duihuan", [this] { showduihuan(*this); });
        // Logs out from the dialog's callback, not from the tap itself.
        onTap("tuichu", [this] { showAlter(*this, "是否退出账号", [] { sdkUtil().doLogout(); }); });
        for (const Switch& setting : kSwitches) {
            // The button on show stands for the present state, so pressing the on button turns the
            // sound off and pressing the off button turns it on. The row is captured by reference,
            // which holds because kSwitches lives as long as the program.
            button(setting.onButton).on(Button::Event::Down, [this, &setting] { turn(setting, false); });
            button(setting.offButton).on(Button::Event::Down, [this, &setting] { turn(setting, true); });
            showState(setting);
        }
    }

private:
    // Stores the choice first, then tells the music manager through the row's member function, and
    // redraws last, since showState reads the stored preference rather than `on`.
    void turn(const Switch& setting, bool on) {
        playSound(sound::kButton);
        Preferences& preferences = client().services.preferences;
        preferences.set(setting.preference, on ? "" : "1");
        preferences.flush();
        (musicManager().*setting.apply)(on);
        showState(setting);
    }

    // Works from the stored preference, so the constructor and turn can share it, and shows one
    // button of the pair exactly when it hides the other.
    void showState(const Switch& setting) {
        const bool on = client().services.preferences.get(setting.preference).empty();
        show(setting.onButton, on);
        show(setting.offButton, !on);
    }
};

}  // namespace

void SettingSceneInit(Node& parent) {
    parent.add<SettingScene>();
}

const SceneEntry entry{scene::kSettings, SettingSceneInit};

}  // namespace vesk

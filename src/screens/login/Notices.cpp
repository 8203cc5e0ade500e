#include "screens/login/Notices.h"

#include "base/Log.h"
#include "screens/login/Login.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

class Notice : public Popup {
public:
    explicit Notice(std::string_view layout) : Popup(layout, kMenuPriority) {}

    void closeAnd(std::string_view buttonName, Callback action) {
        onTap(buttonName, [this, action = std::move(action)] {
            close();
            action();
        });
    }
};

// A notice that goes with its scene frees the place as well as one that is answered.
struct ConnectionNotice {
    Handle<Notice> open;
};

// During a switch it goes to the new scene, or the player would never see it.
Notice& openNotice(std::string_view layout) {
    return (director().nextScene() ? *director().nextScene() : runningScene()).add<Notice>(layout);
}

// Null while another one is open.
Notice* openConnectionNotice(std::string_view layout) {
    Handle<Notice>& open = client().state<ConnectionNotice>().open;
    if (open) {
        log::info("网络异常已存在 不进行监测");
        return nullptr;
    }
    open = openNotice(layout);
    open->closeAnd("sureBtn", reconnect);
    return open.get();
}

}  // namespace

void showReload() {
    openConnectionNotice("panels/ui_tc_tishi3");
}

void showDropped() {
    if (Notice* notice = openConnectionNotice("panels/ui_tc_tishi2")) {
        notice->closeAnd("quxiao", [] { switchScene(scene::kLogin); });
    }
}

void showCloseAPP(const std::string& text) {
    Notice& notice = openNotice("panels/ui_tc_tishi3");
    notice.setText("desc", text);
    notice.closeAnd("sureBtn", [] { client().quit(); });
}

}  // namespace vesk

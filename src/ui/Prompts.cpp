/*
 * Puts toasts and confirm dialogs on a parent node. A toast removes itself when its actions have
 * run, while a dialog stays until it is closed. Both are placed through toLocal, so they sit at
 * the same point of the window wherever the parent stands.
 */
#include "ui/Prompts.h"

#include "engine/Action.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

constexpr int kDialogPriority = -300, kDialogZ = 10000;

class ConfirmDialog : public Popup {
public:
    ConfirmDialog(const std::string& text, Callback onConfirm) : Popup("ui_tc_tishi", kDialogPriority) {
        setZ(kDialogZ);
        setText("txt", text);
        onTap("quxiao", [this] { close(); });
        onTap("sureBtn", [this, onConfirm = std::move(onConfirm)] {
            close();
            // A dialog that only informs has no callback, and calling an empty std::function would
            // throw.
            if (onConfirm) onConfirm();
        });
    }
};

class Toast : public Layout {
public:
    Toast(const std::string& text, double seconds) : Layout("toast") {
        constexpr Size kMargin{17, 13};
        constexpr Vec2 kRise{0, 30};
        constexpr double kFade = 0.5;

        const Size textSize = label("text").setText(text).size();
        node("panel").setSize({textSize.width + kMargin.width, textSize.height + kMargin.height});
        setZ(kToastLayer).setTag(kToastLayer).setOpacity(0);
        // The two fades count towards the length: 2.5 seconds are 0.5 to appear, 1.5 to stand and
        // 0.5 to leave. autoDialog allows nothing shorter, so the delay cannot become negative.
        run(act::sequence({act::spawn({act::moveBy(kFade, kRise).eased(Ease::BackOut), act::fadeIn(kFade)}),
                           act::delay(seconds - 2 * kFade),
                           act::spawn({act::moveBy(kFade, kRise), act::fadeOut(kFade)}), act::remove()})
                .passing());
    }
};

}  // namespace

void autoDialog(Node& parent, const std::string& text, double seconds) {
    playSound(sound::kToast);
    // The older toast goes at once, so that two texts do not overlap.
    parent.removeChildByTag(kToastLayer);
    parent.add<Toast>(text, std::max(seconds, kToastSeconds)).setPosition(parent.toLocal(windowSize().centre()));
    // The exact comparison works because callers pass the constant itself.
    if (seconds == kReturnToLoginSeconds) {
        showAlter(parent, text + "\n是否返回登录页面？", [] { switchScene(scene::kLogin); });
    }
}

void autoDialog(const std::string& text, double seconds) {
    autoDialog(runningScene(), text, seconds);
}

void showAlter(PopupOwner owner, const std::string& text, Callback onConfirm) {
    owner.parent.add<ConfirmDialog>(text, owner.bind(std::move(onConfirm))).setPosition(owner.parent.toLocal({}));
}

void showAlter(const std::string& text) {
    showAlter(runningScene(), text);
}

}  // namespace vesk

/*
 * Fills the shared card from a collectible, plays its opening animation under a layer that is
 * cleared when it ends, and then calls `opened()`. Derived popups add their buttons through
 * `offer()`.
 */
#include "ui/DetailPopup.h"

#include "model/Collectible.h"
#include "ui/Effects.h"
#include "ui/Icons.h"

namespace vesk {
namespace {

constexpr float kButtonPitch = 68;

}  // namespace

DetailPopup::DetailPopup(Node& host, std::string_view layout, const Collectible& object)
    : Popup(layout, kDetailBackdropPriority, kDetailBackdropAlpha) {
    setZ(kDetailPopupZ).setPosition(host.toLocal({}));
    label("name").setText(object.getName()).setColor(object.getNameColor());
    showStars(node("stars"), object.getStar(), {.anchor = {0.5f, 0.5f}});
    showBody(node("iconNode"), object.getTid());
    setText("talent", "品级: " + std::to_string(object.getTalent()));
    setText("jianjie", object.getDesc());
    closeOnTapBeside();

    createLayer(*this);
    play("in", [this] {
        clearLayer(*this);
        opened();
    });
}

void DetailPopup::offer(std::string_view buttonName, Callback action) {
    const auto chosen = [this, action = std::move(action)] {
        action();
        close();
    };
    onTap(buttonName, chosen, sound::kClose).setVisible(true);
    hide("closeHint");

    std::vector<Node*> offered = node("campBtnParent").children();
    std::erase_if(offered, [](const Node* button) { return !button->isVisible(); });
    // Centres the visible buttons around 0: three stand at -68, 0 and 68, and two at -34 and 34.
    float x = -kButtonPitch * static_cast<float>(offered.size() - 1) / 2;
    for (Node* button : offered) {
        button->setPosition(x, 0);
        x += kButtonPitch;
    }
}

void DetailPopup::toast(const std::string& text) {
    // Shown on the parent rather than on this popup, because `offer()` closes the popup right
    // after its action.
    autoDialog(parent() ? *parent() : runningScene(), text);
}

}  // namespace vesk

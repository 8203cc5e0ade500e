#include "ui/GrowthScreen.h"

#include "ui/Icons.h"
#include "ui/Widgets.h"

namespace vesk {

GrowthScreen::GrowthScreen(std::string_view layout, std::string backScene)
    : Screen(layout), backScene_(std::move(backScene)) {
    constexpr float kLargestScale = 1.4f;
    const Size room = node("stage").size();
    Node& exhibit = node("exhibit");
    const float scale =
        std::min({room.width / exhibit.size().width, room.height / exhibit.size().height, kLargestScale});
    exhibit.setScale(scale);
    // On a short screen the figure shrinks, but not its name.
    keepLegible(exhibit);
    // However the screen is left, the next visit must not inherit this one's way back.
    onExit([] { global().backScene.clear(); });
}

void GrowthScreen::showCard(const Collectible& object, std::string_view suffix) {
    const auto named = [suffix](std::string_view name) { return fmt::format("{}{}", name, suffix); };
    label(named("nameText")).setText(object.getName()).setColor(object.getNameColor());
    showStars(node(named("stars")), object.getStar(), {.anchor = {0.5f, 0.5f}});
    showBody(node(named("cardParent")), object.getTid());
}

void GrowthScreen::goBack(std::string_view listScene, std::string_view sellType) {
    if (backScene_ == "CampScene") {
        global().isCheckPlayer = false;
        switchScene(scene::kLineup);
        return;
    }
    if (!sellType.empty()) global().sellType = sellType;
    switchScene(listScene);
}

}  // namespace vesk

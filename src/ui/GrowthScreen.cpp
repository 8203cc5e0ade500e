#include "ui/GrowthScreen.h"

#include "engine/Label.h"
#include "ui/Icons.h"

namespace vesk {
namespace {

// A label under a shrunk exhibit keeps at least this size on screen, or its own size if that is smaller.
constexpr float kLegibleSize = 10;

// The size of the largest text in a name plate, and 0 for a node that is no label or plate.
float textSize(const Node& node) {
    if (node.kind() == "label") return static_cast<const Label&>(node).fontSize();
    if (!node.name().starts_with("plate")) return 0;
    float largest = 0;
    for (const Node* child : node.children()) largest = std::max(largest, textSize(*child));
    return largest;
}

// Grows the labels and name plates below `node` back towards a readable size; `scale` is how much the exhibit
// shrinks them so far.
void keepLegible(Node& node, float scale) {
    for (Node* child : node.children()) {
        const Vec2 own = child->scale();
        const float size = textSize(*child);
        const float shown = size * scale * own.x;
        const float wanted = std::min(size, kLegibleSize);
        if (size == 0) {
            keepLegible(*child, scale * own.x);
        } else if (shown < wanted) {
            child->setScale(own.x * wanted / shown, own.y * wanted / shown);
        }
    }
}

}  // namespace

GrowthScreen::GrowthScreen(std::string_view layout) : Screen(layout) {
    constexpr float kLargestScale = 1.4f;
    const Size room = node("stage").size();
    Node& exhibit = node("exhibit");
    const float scale =
        std::min({room.width / exhibit.size().width, room.height / exhibit.size().height, kLargestScale});
    exhibit.setScale(scale);
    // On a short screen the figure shrinks, but not its name.
    keepLegible(exhibit, scale);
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
    if (global().backScene == "CampScene") {
        global().isCheckPlayer = false;
        switchScene(scene::kLineup);
        return;
    }
    if (!sellType.empty()) global().sellType = sellType;
    switchScene(listScene);
}

}  // namespace vesk

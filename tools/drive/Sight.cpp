/*
 * Walks the scene tree and lists what shows, with its place in the window and its content.
 * `collect` carries the transform and the clip rectangle down the tree and adds nodes in drawing
 * order, and `readContent` fills in each one added. `describe` turns such a list into a line of
 * text.
 */
#include "drive/Sight.h"

#include "base/Text.h"
#include "engine/Button.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace vesk {
namespace {

void readContent(SeenNode& seen) {
    if (const auto* label = dynamic_cast<Label*>(seen.node)) {
        seen.text = label->text();
        seen.color = label->color();
    }
    if (const auto* digits = dynamic_cast<DigitLabel*>(seen.node)) {
        seen.text = digits->text();
        seen.color = digits->color();
    }
    if (const auto* sprite = dynamic_cast<Sprite*>(seen.node)) seen.picture = sprite->pictureName();
    if (const auto* button = dynamic_cast<Button*>(seen.node)) {
        // Comes after the sprite test, so a button's own values win where both apply.
        seen.text = button->text();
        seen.picture = button->sprite(Button::State::Normal).pictureName();
        seen.enabled = button->isEnabled();
    }
    if (const auto* box = dynamic_cast<EditBox*>(seen.node)) {
        seen.text = box->shownText();
        seen.enabled = box->isEnabled();
    }
}

void collect(Node& node, const Transform& parentToWorld, const Rect& clip, std::vector<SeenNode>& nodes) {
    if (!node.isVisible()) return;
    const Transform toWorld = parentToWorld * node.localTransform();
    const Rect box = toWorld.bounds({0, 0, node.size().width, node.size().height});
    const Rect showing = clip.intersection(box);
    // Only a node that clips can hide its whole subtree. Children of other nodes may lie outside
    // their parent's box, so they are visited even when the parent is out of view.
    const bool childrenShow = !node.clips() || !showing.empty();
    const std::vector<Node*> children = childrenShow ? node.children() : std::vector<Node*>();
    const Rect& childClip = node.clips() ? showing : clip;

    auto child = children.begin();
    // Children below zero are drawn behind their parent and so are listed before it. The second
    // loop goes on where this one stops, which relies on `children` being sorted by z.
    for (; child != children.end() && (*child)->z() < 0; ++child) collect(**child, toWorld, childClip, nodes);
    // A node without area has no part that shows, so its centre decides. Otherwise, a box from -50
    // to 50 cut off at 0 gets its touch point at 25.
    if (box.empty() ? clip.contains(box.centre()) : !showing.empty()) {
        readContent(nodes.emplace_back(SeenNode{&node, "", "", box, (box.empty() ? box : showing).centre(), true}));
    }
    for (; child != children.end(); ++child) collect(**child, toWorld, childClip, nodes);
}

}  // namespace

std::vector<SeenNode> look(Node& scene) {
    std::vector<SeenNode> nodes;
    collect(scene, {}, {0, 0, windowSize().width, windowSize().height}, nodes);
    return nodes;
}

std::string describe(const std::vector<SeenNode>& nodes) {
    std::vector<std::string> controls, texts;
    const auto note = [](std::vector<std::string>& list, const std::string& entry) {
        if (!entry.empty() && std::ranges::count(list, entry) == 0) list.push_back(entry);
    };
    for (const SeenNode& seen : nodes) {
        if (seen.node->hasTouchHandler()) note(controls, seen.node->name());
        note(texts, seen.text);
    }
    return fmt::format("controls: {}; texts: {}", join(controls, ", "), join(texts, " | "));
}

}  // namespace vesk

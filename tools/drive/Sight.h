// What a player would see of a scene: the nodes that are visible and not clipped away.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"

#include "engine/Geometry.h"

namespace vesk {

class Node;

// It holds good until the next frame or touch.
struct SeenNode {
    Node* node;
    std::string text;     // of a label, digit label, button or edit box
    std::string picture;  // of a sprite or a button, without a file ending
    Rect box;             // in design points
    Vec2 touchPoint;      // the centre of the part that shows
    bool enabled;
    std::optional<Color> color = {};  // of the text of a label or digit label
};

// In drawing order.
std::vector<SeenNode> look(Node& scene);

// The texts and the names of the controls, for error messages.
std::string describe(const std::vector<SeenNode>& nodes);

}  // namespace vesk

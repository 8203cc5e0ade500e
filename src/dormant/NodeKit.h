// Small widgets built in code instead of in a layout. Lengths are design points. A nine-slice picture brings its own
// insets, so the builders for those need only a size.
#pragma once

#include "dormant/NodeKitLabel.h"
#include "engine/Button.h"
#include "engine/Sprite.h"

namespace vesk::dormant {

// Numbers, from a folder with one picture for each character

// The first digit, with the others as its children; null for an empty text.
std::unique_ptr<Node> createSpriteOfNumbers(std::string_view folder, std::string_view number, float digitWidth);
// As high as the tallest digit, with the digits on its bottom edge.
std::unique_ptr<Node> createNumberSprite(std::string_view folder, std::string_view number);
// Of a fixed height, with the digits on its middle line.
std::unique_ptr<Node> createNumberSprite02(std::string_view folder, std::string_view number);

// Menus

struct MenuItem {
    std::string normal, highlighted, disable;  // pictures, for `createMenuWithItems`
    std::string file;                          // for `createMenuWithSpriteFile`: FILE_n and FILE_h are the pictures
    std::unique_ptr<Node> normalNode, highlightedNode, disabledNode;  // for `createMenuWithSprite`, which takes them
    bool focus = false;                                               // looks pressed
    Vec2 position;
    Callback cb;
    int tag = Node::kNoTag;
    Handle<Button> nodeObj;  // filled by the builder
};

std::unique_ptr<Node> createMenuWithItems(std::vector<MenuItem>& items);
std::unique_ptr<Node> createMenuWithSpriteFile(std::vector<MenuItem>& items);
std::unique_ptr<Node> createMenuWithSprite(std::vector<MenuItem>& items);
std::unique_ptr<Sprite> createMenuWithItemsOnBg(std::string_view background, Vec2 menuPosition, int menuTag,
                                                std::vector<MenuItem>& items);

// Without a size, an item is as large as its normal picture.
std::unique_ptr<Button> create9ScaleMenuItemWithSpriteName(std::string_view normal, std::string_view pressed,
                                                           std::optional<Size> size, std::string_view inner = {},
                                                           Vec2 offset = {});
std::unique_ptr<Button> create9ScaleMenuItem(std::string_view normal, std::string_view pressed,
                                             std::optional<Size> size, LabelInfo caption);

// Pictures with something on them

std::unique_ptr<Sprite> createSpriteWithLabel(std::string_view picture, const LabelInfo& label);
std::unique_ptr<Sprite> createSpriteWithRenderLabel(std::string_view picture, LabelInfo label);
std::unique_ptr<Sprite> create9SpriteWithLabel(std::string_view picture, Size size, const LabelInfo& label);
std::unique_ptr<Sprite> create9SpriteWithRenderLabel(std::string_view picture, Size size, const LabelInfo& label);
std::unique_ptr<Sprite> createSpriteWithSprite(std::string_view picture, std::string_view inner);

struct SpriteAndLabel {
    std::unique_ptr<Sprite> spriteObj;
    Handle<Label> labelObj;
};
SpriteAndLabel createSpriteHeelLabel(std::string_view picture, Vec2 position, const LabelInfo& label);

struct LabelledBar {
    std::unique_ptr<Sprite> bgObj;
    Handle<Sprite> progressObj;
    Handle<Label> labelObj;
};
LabelledBar createProgressBarWithLabel(std::string_view bg, std::string_view progress,
                                       const std::optional<LabelInfo>& label = {});
LabelledBar createScale9ProgressBarWithLabel(std::string_view bg, Size bgSize, std::string_view progress,
                                             std::optional<Size> progressSize,
                                             const std::optional<LabelInfo>& label = {});

// Rows

enum class NodeKind { Label = 1, Sprite, RenderLabel };

// The place, the font size and the outline carry over to the next entry.
struct RowEntry {
    NodeKind kind = NodeKind::Label;
    LabelInfo info;  // a sprite uses its colour, offsets and tag
    std::string file;
    std::optional<float> x, y;
    float scale = 1;
};
// The first node, with the others as its children; null for an empty list or an unknown kind.
std::unique_ptr<Node> createNodesOnHorizontalLine(const std::vector<RowEntry>& entries);

struct AlignedNode {
    Node& nodeObj;
    float xOffset = 0;
};
// Lines the others up to the right of the first. False for an empty list.
bool hAlignNodesAsFirst(const std::vector<AlignedNode>& entries);

}  // namespace vesk::dormant

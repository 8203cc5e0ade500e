// Labels built in code instead of in a layout. Lengths are design points. For rich text there is ui/RichText.h.
#pragma once

#include <optional>

#include "engine/Label.h"

namespace vesk::dormant {

constexpr float kDefaultFontSize = 23 * kArtScale;

// What is left out takes the builder's default.
struct LabelInfo {
    std::string text;
    std::optional<float> fontsize;
    std::optional<Color> color;
    std::optional<float> hOffset, vOffset;
    std::optional<float> strokeSize;  // these four only for outlined labels
    std::optional<Color> strokeColor;
    std::optional<Color> sourceColor, targetColor;  // with both, the letters shade from top to bottom
    int tag = Node::kNoTag;

    Vec2 offset() const { return {hOffset.value_or(0), vOffset.value_or(0)}; }
};

// Both stand at `position` moved by the offsets.
std::unique_ptr<Label> createLabel(const LabelInfo& info, Vec2 position = {});
std::unique_ptr<Label> createRenderLabel(LabelInfo info, Vec2 position = {});  // outlined
std::unique_ptr<Label> createShadowLabel(const std::string& text, float fontSize = 25 * kArtScale);

// A row and a column. The first label is returned, with the others as its children; null for an empty list.
std::unique_ptr<Label> createHorizontalLabelHeelLabels(const std::vector<LabelInfo>& labels);
std::unique_ptr<Label> createVerticalLabelHeelLabels(const std::vector<LabelInfo>& labels);

struct MultiLineInfo {
    std::string text;
    float fontsize = 22 * kArtScale;
    Color color{120, 37, 0};
    vesk::Align alignment = vesk::Align::Left;
    std::optional<Vec2> anchorPoint;
    float width = 320 * kArtScale, height = 0;  // a height of 0 is as high as needed
    Vec2 position;
};
// One line, unless that would be wider than `width`. Anchored at its top left unless told otherwise.
std::unique_ptr<Label> createMultiLineLabel(const MultiLineInfo& info);
// Always a box `width` wide and as high as its lines, anchored at the middle of its left edge unless told otherwise.
std::unique_ptr<Label> createMultiLineLabels(const MultiLineInfo& info);

}  // namespace vesk::dormant

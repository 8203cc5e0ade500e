/*
 * Turns label descriptions into labels. `createLabel` applies text, size, colour, tag and place,
 * and the outlined, shadowed, row and column builders add to what it returns. The multi-line
 * builders make their own labels. For shaded letters the label itself keeps just its outline, and
 * a `GradientFill` child paints the letters each frame from the label's current text and size.
 */
#include "dormant/NodeKitLabel.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/Canvas.h"
#include "engine/Director.h"

namespace vesk::dormant {
namespace {

// Draws the letters of its label in thin bands, each of its own colour.
class GradientFill : public Node {
public:
    // The label is held by reference, so the fill must not outlive it; being its child sees to
    // that.
    GradientFill(const Label& label, Color top, Color bottom) : label_(label), top_(top), bottom_(bottom) {}

private:
    // Text is rendered at its size on screen and scaled back to points: 20 points at 3 pixels each
    // ask for 60, and a texture 300 wide then covers 100 points. `middle` starts half a line above
    // the top, so in a label 60 high with lines of 30 the centres fall at 45 and 15. An empty line
    // still takes its height.
    void draw(Canvas& canvas, const Transform& toWorld, float opacity) override {
        constexpr float kSmallestPixels = 6, kLargestPixels = 256;
        const float fontSize = label_.fontSize(), lineHeight = fontSize * kLineSpacing;
        const float pixelsPerPoint = canvas.viewport().density * Vec2{toWorld.c, toWorld.d}.length();
        const float pixels = std::round(std::clamp(fontSize * pixelsPerPoint, kSmallestPixels, kLargestPixels));
        std::vector<std::shared_ptr<Texture>> drawn;
        float middle = label_.size().height + lineHeight / 2;
        for (const std::string& line : wrapText(label_.text(), fontSize, 0)) {
            middle -= lineHeight;
            const auto texture = line.empty() ? nullptr : director().assets().text(line, static_cast<int>(pixels), 0);
            if (!texture) continue;
            const float width = texture->pixelSize().width * fontSize / pixels;
            const float height = texture->pixelSize().height * fontSize / pixels;
            drawBands(canvas, toWorld, *texture, {0, middle - height / 2, width, height}, opacity);
            drawn.push_back(texture);
        }
        // Replaced after the loop, so the last frame's textures are still held while this frame
        // asks for its own.
        textures_ = std::move(drawn);
    }

    // Runs once for each line, so every line shades through the whole gradient. A colour is taken
    // at its band's middle: the first lies 1/32 of the way from `top_` to `bottom_`, the last
    // 31/32.
    void drawBands(Canvas& canvas, const Transform& toWorld, const Texture& texture, Rect box, float opacity) const {
        constexpr int kBands = 16;
        constexpr float kShare = 1.f / kBands;
        for (int band = 0; band < kBands; ++band) {
            const float down = static_cast<float>(band) * kShare;
            const Rect strip{box.x, box.top() - box.height * (down + kShare), box.width, box.height * kShare};
            const Color color = faded(mix(top_, bottom_, down + kShare / 2), opacity);
            canvas.quad(&texture, toWorld, strip, {0, down, 1, kShare}, color);
        }
    }

    const Label& label_;
    Color top_, bottom_;
    std::vector<std::shared_ptr<Texture>> textures_;  // keeps them cached from frame to frame
};

}  // namespace

std::unique_ptr<Label> createLabel(const LabelInfo& info, Vec2 position) {
    auto label = std::make_unique<Label>(info.text, info.fontsize.value_or(kDefaultFontSize));
    label->setColor(info.color.value_or(kWhite)).setTag(info.tag).setPosition(position + info.offset());
    return label;
}

std::unique_ptr<Label> createRenderLabel(LabelInfo info, Vec2 position) {
    if (info.text.empty()) info.text = "lack of text!";
    auto label = createLabel(info, position);
    label->setOutline(info.strokeSize.value_or(kArtScale), info.strokeColor.value_or(kBlack));
    // One colour alone gives no gradient, and the label then keeps its plain colour.
    if (info.sourceColor && info.targetColor) {
        label->setColor({.a = 0});  // it draws only its outline
        label->add<GradientFill>(*label, *info.sourceColor, *info.targetColor);
    }
    return label;
}

// The shadow is a second label behind the first, a tenth of the font size to the right and down: 2
// points each way at 20. It has its own copy of the text, so a later change must be made to both.
std::unique_ptr<Label> createShadowLabel(const std::string& text, float fontSize) {
    constexpr Color kShadow{11, 11, 11};
    constexpr int kShadowTag = 1212;
    auto label = std::make_unique<Label>(text, fontSize);
    const Vec2 place = label->size().centre() + Vec2{fontSize, -fontSize} * 0.1f;
    label->addChild(createLabel({.text = text, .fontsize = fontSize, .color = kShadow, .tag = kShadowTag}, place))
        .setZ(-1);
    return label;
}

// The first label's offsets are dropped. A child's offsets move that child but not those after it,
// as `width` adds up bare widths.
std::unique_ptr<Label> createHorizontalLabelHeelLabels(const std::vector<LabelInfo>& labels) {
    if (labels.empty()) return nullptr;
    auto first = createLabel(labels.front());
    float width = first->setPosition({}).size().width;
    for (std::size_t index = 1; index < labels.size(); ++index) {
        width += first->addChild(createLabel(labels[index], {width, 0})).setAnchor(anchor::kBottomLeft).size().width;
    }
    return first;
}

// The column grows upwards. With labels 24 high and a `vOffset` of 5, the second stands at 29 and
// the third at 53, since the offset carries over as a setting but is not added up in `height`.
std::unique_ptr<Label> createVerticalLabelHeelLabels(const std::vector<LabelInfo>& labels) {
    LabelInfo before{.color = kBlack, .vOffset = 20 * kArtScale};
    std::unique_ptr<Label> first;
    float height = 0;
    for (LabelInfo info : labels) {
        if (!info.fontsize) info.fontsize = before.fontsize;
        if (!info.color) info.color = before.color;
        if (!info.vOffset) info.vOffset = before.vOffset;
        before = info;
        auto label = createLabel(info, {0, height});
        height += label->size().height;
        if (first) {
            first->addChild(std::move(label)).setAnchor(anchor::kBottomLeft);
        } else {
            first = std::move(label);
            first->setPosition({});
        }
    }
    return first;
}

std::unique_ptr<Label> createMultiLineLabel(const MultiLineInfo& info) {
    auto label = std::make_unique<Label>(info.text, info.fontsize);
    // The label is measured on one line first. If it fits, neither the alignment nor the height
    // limit is applied.
    if (label->size().width > info.width) {
        label->setWrapWidth(info.width).setLimit({0, info.height}).setAlign(info.alignment);
    }
    label->setColor(info.color).setAnchor(info.anchorPoint.value_or(anchor::kTopLeft)).setPosition(info.position);
    return label;
}

std::unique_ptr<Label> createMultiLineLabels(const MultiLineInfo& info) {
    auto label = std::make_unique<Label>(info.text, info.fontsize);
    label->setWrapWidth(info.width).setAlign(info.alignment);
    label->setColor(info.color).setAnchor(info.anchorPoint.value_or(anchor::kLeft)).setPosition(info.position);
    return label;
}

}  // namespace vesk::dormant

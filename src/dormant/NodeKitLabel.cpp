#include "dormant/NodeKitLabel.h"

namespace vesk::dormant {

std::unique_ptr<Label> createLabel(const LabelInfo& info, Vec2 position) {
    auto label = std::make_unique<Label>(info.text, info.fontsize.value_or(kDefaultFontSize));
    label->setColor(info.color.value_or(kWhite)).setTag(info.tag).setPosition(position + info.offset());
    return label;
}

std::unique_ptr<Label> createRenderLabel(LabelInfo info, Vec2 position) {
    if (info.text.empty()) info.text = "lack of text!";
    auto label = createLabel(info, position);
    label->setOutline(info.strokeSize.value_or(kArtScale), info.strokeColor.value_or(kBlack));
    return label;
}

std::unique_ptr<Label> createShadowLabel(const std::string& text, float fontSize) {
    constexpr Color kShadow{11, 11, 11};
    constexpr int kShadowTag = 1212;
    auto label = std::make_unique<Label>(text, fontSize);
    const Vec2 place = label->size().centre() + Vec2{fontSize, -fontSize} * 0.1f;
    label->addChild(createLabel({.text = text, .fontsize = fontSize, .color = kShadow, .tag = kShadowTag}, place))
        .setZ(-1);
    return label;
}

std::unique_ptr<Label> createHorizontalLabelHeelLabels(const std::vector<LabelInfo>& labels) {
    if (labels.empty()) return nullptr;
    auto first = createLabel(labels.front());
    float width = first->setPosition({}).size().width;
    for (std::size_t index = 1; index < labels.size(); ++index) {
        width += first->addChild(createLabel(labels[index], {width, 0})).setAnchor(anchor::kBottomLeft).size().width;
    }
    return first;
}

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
    if (label->size().width > info.width) {
        label->setWrapWidth(info.width).setLimit({0, info.height}).setAlign(info.alignment);
    }
    label->setColor(info.color).setAnchor(info.anchorPoint).setPosition(info.position);
    return label;
}

}  // namespace vesk::dormant

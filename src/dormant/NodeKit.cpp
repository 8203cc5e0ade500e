/*
 * Builds small node trees in code and hands each over as one owned root, with any handles pointing
 * to nodes inside it. Menus share `buildMenu`, bars share `buildBar`, and text comes from
 * `createLabel` and `createRenderLabel`. Places are worked out while building, from sizes read at
 * that moment, so a size has to be set before anything is centred on it. `hAlignNodesAsFirst`
 * builds nothing and moves nodes the caller already has.
 */
#include "dormant/NodeKit.h"

#include <fmt/core.h>

namespace vesk::dormant {
namespace {

using enum Button::State;

constexpr float kPressedScale = 0.93f;
// Serves as the tint of a disabled picture and also, as 111 / 255 or about 0.44, as the share of
// its colour that a disabled caption keeps.
constexpr Color kGreyed{111, 111, 111};

std::unique_ptr<Sprite> digitSprite(std::string_view folder, char digit) {
    return std::make_unique<Sprite>(fmt::format("{}/{}.png", folder, digit));
}

// `dress` runs first and may take nodes out of the item; the settings common to all menus follow.
// The list itself is changed, since each item receives the handle of its button.
std::unique_ptr<Node> buildMenu(std::vector<MenuItem>& items, const std::function<void(Button&, MenuItem&)>& dress) {
    auto menu = std::make_unique<Node>();
    for (MenuItem& item : items) {
        Button& button = menu->add<Button>();
        dress(button, item);
        button.setPressedScale(1).onTap(item.cb).setTag(item.tag).setPosition(item.position);
        item.nodeObj = button;
    }
    return menu;
}

std::unique_ptr<Sprite> sized(std::string_view picture, std::optional<Size> size) {
    auto sprite = std::make_unique<Sprite>(picture);
    if (size) sprite->setSize(*size);
    return sprite;
}

// The background is the root and owns the rest. The filling hangs by its bottom left corner, so a
// new width moves its right end alone. Without a label `labelObj` stays unset.
LabelledBar buildBar(std::unique_ptr<Sprite> bg, std::unique_ptr<Sprite> progress,
                     const std::optional<LabelInfo>& label) {
    LabelledBar bar{.bgObj = std::move(bg)};
    bar.progressObj = bar.bgObj->addChild(std::move(progress));
    bar.progressObj->setAnchor(anchor::kBottomLeft);
    if (label) bar.labelObj = bar.bgObj->addChild(createLabel(*label, bar.bgObj->size().centre()));
    return bar;
}

}  // namespace

// Each digit is forced to `digitWidth` but keeps its height. Children are placed from the first
// digit's left edge: at a width of 20 the third stands at 40.
std::unique_ptr<Node> createSpriteOfNumbers(std::string_view folder, std::string_view number, float digitWidth) {
    std::unique_ptr<Node> first;
    for (std::size_t index = 0; index < number.size(); ++index) {
        auto digit = digitSprite(folder, number[index]);
        digit->setSize({digitWidth, digit->size().height}).setAnchor(anchor::kLeft);
        if (first) {
            first->addChild(std::move(digit))
                .setPosition(digitWidth * static_cast<float>(index), first->size().centre().y);
        } else {
            first = std::move(digit);
        }
    }
    return first;
}

// The row's width doubles as the pen. Digits of 10 by 20 and 12 by 24 stand at 0 and 10 and leave
// a row of 22 by 24. An empty text gives a row without digits, not null.
std::unique_ptr<Node> createNumberSprite(std::string_view folder, std::string_view number) {
    auto row = std::make_unique<Node>();
    for (const char character : number) {
        const Size before = row->size();
        const Node& digit =
            row->addChild(digitSprite(folder, character)).setAnchor(anchor::kBottomLeft).setPosition(before.width, 0);
        row->setSize({before.width + digit.size().width, std::max(before.height, digit.size().height)});
    }
    return row;
}

std::unique_ptr<Node> createNumberSprite02(std::string_view folder, std::string_view number) {
    constexpr float kHeight = 46 * kArtScale;
    auto row = createNumberSprite(folder, number);
    row->setSize({row->size().width, kHeight}).setAnchor(anchor::kCentre);
    // Both anchors lie on the left edge, so x can stay as it was.
    for (Node* digit : row->children()) digit->setAnchor(anchor::kLeft).setPosition(digit->position().x, kHeight / 2);
    return row;
}

std::unique_ptr<Node> createMenuWithItems(std::vector<MenuItem>& items) {
    return buildMenu(items, [](Button& button, const MenuItem& item) {
        // A focused item wears the highlighted picture at rest too, while its disabled look still
        // falls back to the normal one.
        button.setPictures(item.focus ? item.highlighted : item.normal, item.highlighted,
                           item.disable.empty() ? item.normal : item.disable);
    });
}

std::unique_ptr<Node> createMenuWithSpriteFile(std::vector<MenuItem>& items) {
    return buildMenu(items, [](Button& button, const MenuItem& item) {
        button.setPictures(item.file + "_n.png", item.file + "_h.png", item.file + "_n.png");
        button.sprite(Disabled).setColor(kGreyed);
    });
}

std::unique_ptr<Node> createMenuWithSprite(std::vector<MenuItem>& items) {
    return buildMenu(items, [](Button& button, MenuItem& item) {
        const auto hang = [&](Button::State state, std::unique_ptr<Node>& look) {
            if (look) button.sprite(state).addChild(std::move(look)).setAnchor(anchor::kBottomLeft);
        };
        // Read before `hang` moves the node away and leaves null in the item. A second menu from
        // the same items would find no looks to take.
        if (item.normalNode) button.setSize(item.normalNode->size());
        hang(Normal, item.normalNode);
        hang(Pressed, item.highlightedNode);
        hang(Disabled, item.disabledNode);
    });
}

std::unique_ptr<Sprite> createMenuWithItemsOnBg(std::string_view background, Vec2 menuPosition, int menuTag,
                                                std::vector<MenuItem>& items) {
    auto sprite = std::make_unique<Sprite>(background);
    sprite->addChild(createMenuWithItems(items)).setPosition(menuPosition).setTag(menuTag);
    return sprite;
}

std::unique_ptr<Button> create9ScaleMenuItemWithSpriteName(std::string_view normal, std::string_view pressed,
                                                           std::optional<Size> size, std::string_view inner,
                                                           Vec2 offset) {
    auto item = std::make_unique<Button>();
    item->setPictures(normal, pressed, normal).setPressedScale(kPressedScale);
    if (size) item->setSize(*size);
    if (!inner.empty()) item->add<Sprite>(inner).setPosition(item->size().centre() + offset);
    return item;
}

// The font size follows the item's height and the outline follows the font size, unless the
// caption names its own: an item 60 high gets 27 and 1.35. A white caption turns to 111 when
// disabled, like the picture's tint.
std::unique_ptr<Button> create9ScaleMenuItem(std::string_view normal, std::string_view pressed,
                                             std::optional<Size> size, LabelInfo caption) {
    constexpr float kFontShare = 0.45f, kStrokeShare = 0.05f;
    auto item = create9ScaleMenuItemWithSpriteName(normal, pressed, size);
    item->sprite(Disabled).setColor(kGreyed);
    const float fontSize = caption.fontsize.value_or(kFontShare * item->size().height);
    const Color color = caption.color.value_or(kWhite);
    item->setText(std::move(caption.text)).setCaptionColors(color, mix(kBlack, color, kGreyed.r / 255.f));
    item->caption()
        .setFontSize(fontSize)
        .setOutline(caption.strokeSize.value_or(kStrokeShare * fontSize), caption.strokeColor.value_or(kBlack))
        .setPosition(item->size().centre() + caption.offset());
    return item;
}

std::unique_ptr<Sprite> createSpriteWithLabel(std::string_view picture, const LabelInfo& label) {
    return create9SpriteWithLabel(picture, Sprite(picture).size(), label);
}

std::unique_ptr<Sprite> createSpriteWithRenderLabel(std::string_view picture, LabelInfo label) {
    constexpr float kLift = 20 * kArtScale;
    // The lift is added to a given offset; a label without `vOffset` stays at the centre.
    if (label.vOffset) *label.vOffset += kLift;
    return create9SpriteWithRenderLabel(picture, Sprite(picture).size(), label);
}

std::unique_ptr<Sprite> create9SpriteWithLabel(std::string_view picture, Size size, const LabelInfo& label) {
    auto sprite = sized(picture, size);
    sprite->addChild(createLabel(label, size.centre()));
    return sprite;
}

std::unique_ptr<Sprite> create9SpriteWithRenderLabel(std::string_view picture, Size size, const LabelInfo& label) {
    auto sprite = sized(picture, size);
    sprite->addChild(createRenderLabel(label, size.centre()));
    return sprite;
}

std::unique_ptr<Sprite> createSpriteWithSprite(std::string_view picture, std::string_view inner) {
    auto sprite = std::make_unique<Sprite>(picture);
    sprite->add<Sprite>(inner).setPosition(sprite->size().centre());
    return sprite;
}

// The label stands at the sprite's lower right corner and moves with it as its child. Handing over
// the sprite's pointer does not move the label in memory, so the handle stays good.
SpriteAndLabel createSpriteHeelLabel(std::string_view picture, Vec2 position, const LabelInfo& label) {
    auto sprite = std::make_unique<Sprite>(picture);
    Label& text = sprite->setPosition(position).addChild(createLabel(label, {sprite->size().width, 0}));
    text.setAnchor(anchor::kBottomLeft);
    return {std::move(sprite), text};
}

LabelledBar createProgressBarWithLabel(std::string_view bg, std::string_view progress,
                                       const std::optional<LabelInfo>& label) {
    return buildBar(std::make_unique<Sprite>(bg), std::make_unique<Sprite>(progress), label);
}

LabelledBar createScale9ProgressBarWithLabel(std::string_view bg, Size bgSize, std::string_view progress,
                                             std::optional<Size> progressSize, const std::optional<LabelInfo>& label) {
    return buildBar(sized(bg, bgSize), sized(progress, progressSize), label);
}

// Offsets move the pen itself and so shift what follows. After a first node at 0 that is 30 wide,
// one with `hOffset` 4 stands at 34 and, if 20 wide, leaves the pen at 54. An entry's own `x` or
// `y` replaces the pen's.
std::unique_ptr<Node> createNodesOnHorizontalLine(const std::vector<RowEntry>& entries) {
    LabelInfo before{.strokeSize = 2 * kArtScale, .strokeColor = Color{107, 0, 0}};
    std::unique_ptr<Node> first;
    Vec2 pen;
    for (const RowEntry& entry : entries) {
        LabelInfo info = entry.info;
        if (!info.fontsize) info.fontsize = before.fontsize;
        if (!info.strokeSize) info.strokeSize = before.strokeSize;
        if (!info.strokeColor) info.strokeColor = before.strokeColor;
        // Kept after the gaps are filled, so a font size or outline lasts until an entry names
        // another. The colour does not carry over.
        before = info;

        std::unique_ptr<Node> node;
        switch (entry.kind) {
            case NodeKind::Label: node = createLabel(info); break;
            case NodeKind::RenderLabel: node = createRenderLabel(info); break;
            case NodeKind::Sprite: node = std::make_unique<Sprite>(entry.file); break;
            default: return nullptr;
        }
        pen = Vec2{entry.x.value_or(pen.x), entry.y.value_or(pen.y)} + info.offset();
        node->setAnchor(anchor::kBottomLeft).setPosition(pen).setScale(entry.scale).setTag(info.tag);
        if (entry.kind == NodeKind::Sprite) node->setColor(info.color.value_or(kWhite));
        pen.x += node->size().width;
        if (first) {
            first->addChild(std::move(node));
        } else {
            first = std::move(node);
        }
    }
    return first;
}

// `x` follows the right edge of what is already placed, taking the first node's position as its
// left edge: from 10, with a width of 50 and an `xOffset` of 5, the next goes to 65. Positions are
// compared directly, so the nodes need a common parent.
bool hAlignNodesAsFirst(const std::vector<AlignedNode>& entries) {
    if (entries.empty()) return false;
    const Node& first = entries.front().nodeObj;
    float x = first.position().x + first.size().width;
    for (std::size_t index = 1; index < entries.size(); ++index) {
        Node& node = entries[index].nodeObj;
        x += entries[index].xOffset;
        node.setAnchor(anchor::kLeft)
            .setPosition(x, first.position().y + (first.size().height - node.size().height) / 2);
        x += node.size().width;
    }
    return true;
}

}  // namespace vesk::dormant

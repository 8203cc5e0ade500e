/*
 * Turns a tree of elements into nodes below a layout. For each element, addNode() lets makeNode()
 * read the attributes of its kind and readCommon() those that all kinds share, enters its name in
 * the layout and then goes down to its children. Both readers use one Attributes object, which
 * refuses whatever neither has asked for. Timelines are only collected on the way and are made at
 * the end, when the nodes they may name exist. A touch priority is handed down from parent to
 * child until an element sets its own.
 */
#include "engine/LayoutBuilder.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Text.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/LayoutLibrary.h"
#include "engine/Particles.h"
#include "engine/ScrollView.h"
#include "engine/Timeline.h"

namespace vesk {
namespace {

// An element's attributes as values. It notes what was read, so that a misspelt attribute is an error.
class Attributes {
public:
    // Holds the element by reference, so the element has to outlive it. Shares in percent are
    // taken of `parentSize`.
    Attributes(const Element& element, Size parentSize) : element_(element), parentSize_(parentSize) {}

    const std::string* find(std::string_view name) {
        const std::string* value = element_.find(name);
        // The value's address is noted, not its text, so two attributes with equal values stay
        // distinct. Reading one twice does no harm.
        if (value) read_.push_back(value);
        return value;
    }

    std::string text(std::string_view name, std::string_view fallback = {}) {
        const std::string* value = find(name);
        // A backslash followed by an n in the file becomes a line break.
        return value ? replaceAll(*value, "\\n", "\n") : std::string(fallback);
    }

    // The words' places, 0 and 1, become the bool. Anything else, such as "yes" or "1", throws.
    bool flag(std::string_view name, bool fallback) { return choice(name, {"false", "true"}, fallback); }

    // A length may be a share of the parent's width.
    float number(std::string_view name, float fallback) {
        const std::string* value = find(name);
        return value ? length(*value, parentSize_.width) : fallback;
    }

    // "x,y", or one value for both.
    Vec2 pair(std::string_view name, Vec2 fallback) {
        const std::string* value = find(name);
        if (!value) return fallback;
        const std::size_t comma = value->find(',');
        // Without a comma both halves are the whole text, yet each is measured against its own
        // side: "50%" in a parent of 320 by 480 gives 160 and 240.
        const std::string second = comma == std::string::npos ? *value : value->substr(comma + 1);
        return {length(value->substr(0, comma), parentSize_.width), length(second, parentSize_.height)};
    }

    Color color(std::string_view name, Color fallback) {
        const std::string* value = find(name);
        return value ? director().layouts().color(*value) : fallback;
    }

    // The words stand in the order of the enum's values.
    template <class Enum>
    Enum choice(std::string_view name, std::initializer_list<std::string_view> words, Enum fallback) {
        const std::string* value = find(name);
        if (!value) return fallback;
        const auto* word = std::ranges::find(words, *value);
        if (word == words.end()) throw Error("{} cannot be \"{}\"", name, *value);
        // The word's place in the list is the enum's value: "right" is third in the list for
        // `align`, which gives 2, Align::Right. Reordering either side alone would silently change
        // what layouts mean.
        return static_cast<Enum>(word - words.begin());
    }

    void refuseUnread() const {
        // Has to run after the last read, since an attribute that is read later would be refused
        // as unknown.
        for (const auto& [name, value] : element_.attributes) {
            if (std::ranges::count(read_, &value) == 0) throw Error("unknown attribute \"{}\"", name);
        }
    }

private:
    // "12", "50%" or "100%-12".
    static float length(std::string_view text, float whole) {
        // With a whole of 320, "100%-12" splits into the share 100 and the rest "-12", which gives
        // 320 - 12 = 308. "50%" has an empty rest, which counts as 0 points, and gives 160.
        // Without a percent sign the share is 0 and `whole` plays no part.
        const std::size_t percent = text.find('%');
        const bool isShare = percent != std::string_view::npos;
        std::string_view rest = isShare ? text.substr(percent + 1) : text;
        if (rest.starts_with('+')) rest.remove_prefix(1);
        // Both of these are optionals, so a part that can't be parsed is empty and leads to the
        // error below, while a real 0 passes.
        const auto share = isShare ? parseNumber(text.substr(0, percent)) : 0.0;
        const auto points = isShare && rest.empty() ? 0.0 : parseNumber(rest);
        if (!share || !points) throw Error("\"{}\" is no number", text);
        return static_cast<float>(*share / 100 * whole + *points);
    }

    const Element& element_;
    Size parentSize_;
    std::vector<const std::string*> read_;
};

Vec2 readAnchor(Attributes& in, Vec2 fallback) {
    const std::string text = in.text("anchor");
    // A comma means two numbers, and a missing attribute also goes to pair(), which gives the
    // fallback. A single number without a comma is taken for a word and refused.
    if (text.empty() || text.find(',') != std::string::npos) return in.pair("anchor", fallback);
    using namespace anchor;
    // These stand in the same order as the words below, because choice() gives the index. Its
    // fallback of 0 is never used, as the text isn't empty here.
    constexpr Vec2 kAnchors[] = {kCentre, kLeft, kRight, kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight};
    return kAnchors[in.choice(
        "anchor", {"centre", "left", "right", "top", "bottom", "top-left", "top-right", "bottom-left", "bottom-right"},
        0)];
}

Blend readBlend(Attributes& in) {
    return in.choice("blend", {"normal", "add"}, Blend::Normal);
}

// Shared by labels and the captions of buttons. Without a `font` the label keeps the size it has,
// and an outline of 0 is none.
void readFont(Attributes& in, Label& label) {
    label.setFontSize(in.number("font", label.fontSize()));
    label.setOutline(in.number("outline", 0), in.color("outlineColor", {22, 16, 12}));
}

std::unique_ptr<Node> makeLabel(Attributes& in) {
    auto label = std::make_unique<Label>();
    readFont(in, *label);
    // A missing attribute gives 0, which turns off the wrapping or that limit.
    label->setWrapWidth(in.number("wrap", 0)).setLimit({in.number("maxWidth", 0), in.number("maxHeight", 0)});
    label->setAlign(in.choice("align", {"left", "centre", "right"}, Align::Left)).setText(in.text("text"));
    return label;
}

std::unique_ptr<Node> makeSprite(Attributes& in) {
    auto sprite = std::make_unique<Sprite>(in.text("picture"), in.number("unit", kArtScale));
    sprite->setFit(in.choice("fit", {"stretch", "contain", "cover"}, Sprite::Fit::Stretch)).setBlend(readBlend(in));
    return sprite;
}

std::unique_ptr<Node> makeBar(Attributes& in) {
    auto bar = std::make_unique<ProgressBar>(in.text("picture"), in.number("unit", kArtScale));
    bar->setPercent(in.number("percent", 0));
    return bar;
}

std::unique_ptr<Node> makeDigits(Attributes& in) {
    auto digits =
        std::make_unique<DigitLabel>(in.text("picture"), in.text("glyphs", "0123456789"), in.number("unit", kArtScale));
    digits->setPitch(in.number("pitch", 1)).setText(in.text("text"));
    return digits;
}

std::unique_ptr<Node> makeButton(Attributes& in) {
    const std::string picture = in.text("picture");
    auto button = std::make_unique<Button>(picture);
    // With only one of the two given, the other falls back to the normal picture.
    if (in.find("pressed") || in.find("disabled")) {
        button->setPictures(picture, in.text("pressed", picture), in.text("disabled", picture));
    }
    readFont(in, button->caption());
    button->setCaptionColors(in.color("textColor", kWhite), in.color("disabledTextColor", {200, 200, 200}));
    button->setText(in.text("text"))
        .setPressedScale(in.number("pressedScale", 0.9f))
        .setEnabled(in.flag("enabled", true));
    return button;
}

std::unique_ptr<Node> makeEditBox(Attributes& in) {
    auto box = std::make_unique<EditBox>(in.text("picture"));
    box->setFont(in.number("font", 11), in.color("textColor", kBlack)).setPlaceholder(in.text("placeholder"));
    box->setMaxLength(static_cast<std::size_t>(in.number("maxLength", 0))).setMasked(in.flag("masked", false));
    return box;
}

template <class List>
std::unique_ptr<Node> makeList(Attributes& in) {
    // The size is read here because the constructor needs it. readCommon() reads the same
    // attribute again, which gives the same value.
    const Vec2 size = in.pair("size", {});
    auto list =
        std::make_unique<List>(Size{size.x, size.y}, in.choice("axis", {"vertical", "horizontal"}, Axis::Vertical));
    list->setBounces(in.flag("bounce", true));
    if (in.find("length")) {
        // pair() measures a share against both sides, and the axis then picks one. In a parent of
        // 320 by 480, "200%" makes a vertical list's content 960 long and a horizontal one's 640.
        const Vec2 length = in.pair("length", {});  // a share is of the parent's extent along the axis
        list->setContentLength(list->axis() == Axis::Vertical ? length.y : length.x);
    }
    return list;
}

std::unique_ptr<Node> makeParticles(Attributes& in) {
    // A default Settings supplies the fallbacks, so the usual values are written down in one
    // place. The fields below have to keep the order of their declaration, as designated
    // initialisers demand.
    const Particles::Settings usual;
    return std::make_unique<Particles>(Particles::Settings{
        .picture = in.text("picture"),
        .rate = in.number("rate", usual.rate),
        .burst = static_cast<int>(in.number("burst", usual.burst)),
        .life = in.number("life", usual.life),
        .speed = in.number("speed", usual.speed),
        .angle = in.number("angle", usual.angle),
        .spread = in.number("spread", usual.spread),
        .spin = in.number("spin", usual.spin),
        .gravity = in.pair("gravity", usual.gravity),
        .startScale = in.number("startScale", usual.startScale),
        .endScale = in.number("endScale", usual.endScale),
        .blend = readBlend(in),
    });
}

// Two kinds are dealt with before this: LayoutLibrary turns an "include" into a "node", and
// addChildren() sets timelines aside.
std::unique_ptr<Node> makeNode(std::string_view kind, Attributes& in) {
    if (kind == "node") return std::make_unique<Node>();
    // Black is only the start: readCommon() sets another colour if the element has one.
    if (kind == "layer") return std::make_unique<ColorLayer>(kBlack);
    if (kind == "sprite") return makeSprite(in);
    if (kind == "label") return makeLabel(in);
    if (kind == "bar") return makeBar(in);
    if (kind == "digits") return makeDigits(in);
    if (kind == "button") return makeButton(in);
    if (kind == "edit") return makeEditBox(in);
    if (kind == "scroll") return makeList<ScrollView>(in);
    if (kind == "table") return makeList<TableView>(in);
    if (kind == "particles") return makeParticles(in);
    // A nested layout has its own table of names, so its names can't clash with those of the outer
    // one.
    if (kind == "layout") return std::make_unique<Layout>(in.text("file"));
    throw Error("unknown element");
}

// Returns the touch priority for the controls at and below the node.
std::optional<int> readCommon(Attributes& in, Node& node, std::optional<int> priority) {
    // Here and below, a missing attribute leaves what the node's constructor or maker has set,
    // because the fallback is the node's present value or the setter isn't called.
    if (in.find("size")) {
        if (node.kind() == "label") throw Error("a label's size follows its text: use font, wrap or maxWidth");
        const Vec2 size = in.pair("size", {});
        node.setSize({size.x, size.y});
    }
    const Vec2 scale = in.pair("scale", node.scale());
    node.setPosition(in.pair("at", node.position())).setAnchor(readAnchor(in, node.anchor()));
    node.setScale(scale.x, scale.y).setRotation(in.number("rotation", node.rotation()));
    node.setOpacity(in.number("opacity", node.opacity())).setColor(in.color("color", node.color()));
    node.setVisible(in.flag("visible", node.isVisible())).setClips(in.flag("clip", node.clips()));
    node.setZ(static_cast<int>(in.number("z", node.z()))).setTag(static_cast<int>(in.number("tag", node.tag())));
    node.setName(in.text("name", node.name()));
    if (in.find("swallow")) node.setSwallowsTouches(in.flag("swallow", true));
    // The element's own priority replaces the inherited one and is returned for its children. When
    // neither exists, the node's controls keep what they have.
    if (in.find("priority")) priority = static_cast<int>(in.number("priority", 0));
    if (priority) node.setControlsPriority(*priority);
    // The maker for this kind has already read its attributes from the same object, so what is
    // still unread belongs to no one.
    in.refuseUnread();
    return priority;
}

// A missing picture is a fault of the install, not of the layout: it is reported with the file and the element, and
// the node is made without it, so that the rest of the screen still works. Gives the attributes alone, or null when
// every picture is there.
std::optional<Element> withoutMissingPictures(const Element& element, std::string_view file) {
    std::optional<Element> pruned;
    for (const std::string_view attribute : {"picture", "pressed", "disabled"}) {
        const std::string* picture = element.find(attribute);
        // An absent or empty attribute asks for no picture, so it isn't reported.
        if (!picture || picture->empty() || director().assets().hasPicture(*picture)) continue;
        director().report(fmt::format("layout \"{}\": <{} name=\"{}\">: there is no picture \"{}\"", file, element.kind,
                                      element.text("name"), *picture));
        // The copy is made at the first missing picture and leaves out the children, which
        // addNode() takes from the given element.
        if (!pruned) pruned = Element{element.kind, element.attributes, {}};
        pruned->attributes[std::string(attribute)].clear();
    }
    return pruned;
}

}  // namespace

void LayoutBuilder::build(Layout& layout, const Element& root) {
    LayoutBuilder builder(layout);
    Attributes in(root, windowSize());
    // The root is the layout itself, so no node is made for it and its shares are of the window.
    // Its name isn't entered in names_, and it can only have the common attributes.
    builder.addChildren(layout, root, readCommon(in, layout, std::nullopt));

    std::string onLoad;
    for (const auto& [element, parent] : builder.timelines_) {
        layout.timelines_.emplace_back(*element, layout, *parent);
        // Only noted here: play() keeps a pointer into timelines_, and a vector that grows can
        // move its contents. If several are marked, the last one is played.
        if (element->text("autoplay") == "true") onLoad = element->text("name");
    }
    if (!onLoad.empty()) layout.play(onLoad);
}

void LayoutBuilder::addChildren(Node& parent, const Element& element, std::optional<int> priority) {
    for (const Element& child : element.children) {
        if (child.kind == "timeline") {
            // The parent is noted too, because the timeline is made long after this level has been
            // left.
            timelines_.emplace_back(&child, &parent);
        } else {
            addNode(parent, child, priority);
        }
    }
}

void LayoutBuilder::addNode(Node& parent, const Element& given, std::optional<int> priority) {
    const std::optional<Element> pruned = withoutMissingPictures(given, layout_.file());
    const Element& element = pruned ? *pruned : given;
    std::unique_ptr<Node> made;
    try {
        // The parent's size has to be final by now, since shares are worked out once, at this
        // point. That is why a node's own attributes are read before its children are made.
        Attributes in(element, parent.size());
        made = makeNode(element.kind, in);
        // `priority` is this call's own copy, so a change reaches the children below but not the
        // siblings.
        priority = readCommon(in, *made, priority);
        const std::string name = element.text("name");
        // Only a name written in the element is entered. A nested layout without one is still
        // named after its file, but can't be looked up by that.
        if (!name.empty() && !layout_.names_.emplace(name, *made).second) throw Error("the name is used twice");
    } catch (const Error& error) {
        throw Error("<{} name=\"{}\">: {}", element.kind, element.text("name"), error.what());
    }
    Node& node = parent.addChild(std::move(made));
    // A list's children go into its content node, and their shares are of that node's size.
    auto* list = dynamic_cast<ScrollView*>(&node);
    // The children are added outside the try, so an error names the element at fault alone and not
    // each one above it.
    addChildren(list ? list->content() : node, given, priority);  // timelines keep pointers to the given children
}

}  // namespace vesk

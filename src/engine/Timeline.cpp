/*
 * Turns a timeline element into tracks, which are functions that put one property of a node into
 * its state at a given time, and into a list of timed sounds. The constructor reads and checks all
 * keys, so malformed ones throw there and not during playback. Afterwards showAt applies the
 * tracks for a moment and playSounds reports the sounds between two moments; neither keeps a
 * clock, so the caller supplies the times.
 */
#include "engine/Timeline.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"
#include "base/Text.h"
#include "engine/Action.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Layout.h"
#include "engine/LayoutLibrary.h"

namespace vesk {
namespace {

using Track = std::function<void(double time)>;

// Written "time:value" or "time:value:ease"; the ease shapes the way from the key before.
struct KeyFrame {
    double time;
    // Stays text here, because each property reads its values in its own way.
    std::string value;
    Ease ease;
};

float toNumber(std::string_view text) {
    if (const auto number = parseNumber(text)) return static_cast<float>(*number);
    throw Error("\"{}\" is no number", text);
}

std::vector<KeyFrame> readKeys(std::string_view text) {
    std::vector<KeyFrame> keys;
    for (const std::string& key : split_string(text, " ")) {
        const auto fields = split_string(key, ":");
        const auto curve = fields.size() == 3 ? easeNamed(fields[2]) : Ease::Linear;
        if (fields.size() < 2 || fields.size() > 3 || !curve) throw Error("\"{}\" is no key frame", key);
        // A time that cannot be read becomes -1, which the check below rejects: as the first key
        // it is negative, and later it breaks the order. Equal times pass and make a jump.
        keys.push_back({parseNumber(fields[0]).value_or(-1), fields[1], *curve});
    }
    if (keys.empty() || keys[0].time < 0 || !std::ranges::is_sorted(keys, {}, &KeyFrame::time)) {
        throw Error("the key frames \"{}\" are not in order of time", text);
    }
    return keys;
}

// `apply` gets the node, the two values around the moment, and the eased share of the way between them.
template <class Target, class Parse, class Apply>
Track makeTrack(Target& target, std::vector<KeyFrame> keys, Parse parse, Apply apply) {
    // Values are read once, when the track is made, so showing a frame parses no text.
    std::vector<decltype(parse(""))> values;
    values.reserve(keys.size());
    for (const KeyFrame& key : keys) values.push_back(parse(key.value));
    return [node = Handle<Target>(target), keys = std::move(keys), values = std::move(values), apply](double time) {
        // The track may outlive its node and then does nothing.
        if (!node) return;
        // With keys at 0, 2 and 4, time 3 gives after 2, from 1, to 2 and a share of 0.5. Before
        // the first key or past the last, both indices meet and that key's value holds. Of keys
        // with equal times the last one counts, so the division is not by zero.
        const std::size_t after = std::ranges::upper_bound(keys, time, {}, &KeyFrame::time) - keys.begin();
        const std::size_t from = after > 0 ? after - 1 : 0, to = std::min(after, keys.size() - 1);
        const double share = from == to ? 0 : (time - keys[from].time) / (keys[to].time - keys[from].time);
        apply(*node, values[from], values[to], ease(keys[to].ease, static_cast<float>(share)));
    };
}

using NumberSetter = std::function<void(Node&, float)>;

// Setters for one axis keep the other as it is, so separate tracks can move x and y together. For
// dx and dy, home is the node's position when the track was made, so later moves do not shift
// their base.
NumberSetter numberSetter(std::string_view property, Vec2 home) {
    if (property == "x") return [](Node& n, float v) { n.setPosition(v, n.position().y); };
    if (property == "y") return [](Node& n, float v) { n.setPosition(n.position().x, v); };
    if (property == "dx") return [home](Node& n, float v) { n.setPosition(home.x + v, n.position().y); };
    if (property == "dy") return [home](Node& n, float v) { n.setPosition(n.position().x, home.y + v); };
    if (property == "scale") return [](Node& n, float v) { n.setScale(v); };
    if (property == "scaleX") return [](Node& n, float v) { n.setScale(v, n.scale().y); };
    if (property == "scaleY") return [](Node& n, float v) { n.setScale(n.scale().x, v); };
    if (property == "width") return [](Node& n, float v) { n.setSize({v, n.size().height}); };
    if (property == "height") return [](Node& n, float v) { n.setSize({n.size().width, v}); };
    if (property == "rotation") return [](Node& n, float v) { n.setRotation(v); };
    if (property == "opacity") return [](Node& n, float v) { n.setOpacity(v); };
    throw Error("a track cannot animate \"{}\"", property);
}

// A number moves in whole grains when `grain` is above 0, so that a slow track does not change the picture each frame.
Track readTrack(Node& node, std::string_view property, std::vector<KeyFrame> keys, float grain) {
    if (property == "color") {
        return makeTrack(
            node, std::move(keys), [](std::string_view text) { return director().layouts().color(text); },
            [](Node& n, Color from, Color to, float t) { n.setColor(mix(from, to, t)); });
    }
    // Does not blend: the earlier key's value holds until the next key is reached. Texts other
    // than "1" and "true" hide the node.
    if (property == "visible") {
        return makeTrack(
            node, std::move(keys), [](std::string_view text) { return text == "1" || text == "true"; },
            [](Node& n, bool visible, bool, float) { n.setVisible(visible); });
    }
    // On a node that is not a sprite, "picture" falls through to numberSetter, which throws.
    if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && property == "picture") {
        return makeTrack(
            *sprite, std::move(keys),
            [](std::string_view text) {
                const auto picture = director().assets().pictureToShow(text);
                return picture ? picture->name : std::string();
            },
            [](Sprite& s, const std::string& picture, const std::string&, float) { s.setPicture(picture); });
    }
    return makeTrack(node, std::move(keys), toNumber,
                     [set = numberSetter(property, node.position()), grain](Node& n, float from, float to, float t) {
                         // With a grain of 0.5, a value of 7.4 is 14.8 grains, rounds to 15 and is
                         // set as 7.5.
                         const float value = mix(from, to, t);
                         set(n, grain > 0 ? std::round(value / grain) * grain : value);
                     });
}

}  // namespace

Timeline::Timeline(const Element& element, const Layout& layout, Node& root)
    : name(element.text("name")),
      next(element.text("then")),
      length(toNumber(element.text("length", "0"))),
      loops(element.text("loop") == "true") {
    for (const Element& child : element.children) {
        if (child.kind == "sound") {
            sounds.push_back({toNumber(child.text("at", "0")), child.text("name")});
            // The given length is only a lower limit: a later sound, or a later last key below,
            // extends it.
            length = std::max(length, sounds.back().time);
            continue;
        }
        if (child.kind != "track") throw Error("a timeline cannot hold <{}>", child.kind);
        // A track that names no node animates the root.
        Node& node = child.find("node") ? layout.node(child.text("node")) : root;
        const float grain = toNumber(child.text("grain", "0"));
        // Each remaining attribute is a property with its own keys, so one element can give
        // several tracks, which share the node and the grain.
        for (const auto& [property, text] : child.attributes) {
            if (property == "node" || property == "grain") continue;
            std::vector<KeyFrame> keys = readKeys(text);
            length = std::max(length, keys.back().time);
            tracks.push_back(readTrack(node, property, std::move(keys), grain));
        }
    }
}

void Timeline::showAt(double time) const {
    // Tracks run in the order they were read, so where two set the same property the later one
    // wins.
    for (const Track& track : tracks) track(time);
}

void Timeline::playSounds(double from, double to) const {
    for (const Sound& sound : sounds) {
        // The start is left out and the end included, so back-to-back spans play a sound once: one
        // at 1.0 plays in 0.9 to 1.0 and not in 1.0 to 1.1. A sound at 0 needs a span that starts
        // below 0. The handler is checked for each sound, as a call may have removed it.
        if (sound.time <= from || sound.time > to || !director().onTimelineSound) continue;
        director().guard([&] { director().onTimelineSound(sound.name); });
    }
}

}  // namespace vesk

/*
 * Cuts the text at its font tags and lays each character out as a label of its own. Text outside
 * the tags is written in white; a segment gives its colour and its words to the same pen, so rows
 * run on across tags.
 */
#include "dormant/HtmlLabel.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Label.h"

namespace vesk::dormant {
namespace {

constexpr std::string_view kOpen = "<font", kClose = "</font>";
constexpr std::size_t kNowhere = std::string_view::npos;

std::string_view between(std::string_view segment, char mark) {
    const std::size_t first = segment.find(mark);
    const std::size_t second = first == kNowhere ? kNowhere : segment.find(mark, first + 1);
    return second == kNowhere ? "" : segment.substr(first + 1, second - first - 1);
}

Color colorOf(std::string_view segment) {
    const std::vector<std::string> channels = split_string(between(segment, '#'), "-");
    const auto channel = [&](int index) {
        return static_cast<std::uint8_t>(std::clamp<std::int64_t>(parseInteger(channels[index]).value_or(0), 0, 255));
    };
    // The channels are read only when there are three. Each is held to 0 to 255, so "300-x-0"
    // gives 255, 0, 0.
    return channels.size() == 3 ? Color{channel(0), channel(1), channel(2)} : kWhite;
}

}  // namespace

std::unique_ptr<Node> setHtmlLabel(std::string_view text, float fontSize, float width) {
    auto node = std::make_unique<Node>();
    Vec2 pen;
    const auto write = [&](std::string_view shown, Color color) {
        for (const char32_t character : decodeUtf8(shown)) {
            Label& label = node->add<Label>(encodeUtf8({&character, 1}), fontSize);
            pen.x += label.size().width;
            label.setColor(color).setPosition(pen);
            // With width 100 and characters 12 wide, the ninth lands at 108 and the tenth begins a
            // new row.
            if (pen.x > width) pen = {0, pen.y - label.size().height};
        }
    };
    while (!text.empty()) {
        const std::size_t open = text.find(kOpen);
        write(text.substr(0, open), kWhite);
        if (open == kNowhere) break;
        const std::size_t close = text.find(kClose, open);
        if (close == kNowhere) log::warning("html字符错误，请检查{}</font> 结尾", open + 1);
        // Without a closing tag the segment runs to the end of the text, and the empty rest then
        // ends the loop.
        const std::string_view segment = text.substr(open, close - open);
        write(between(segment, '~'), colorOf(segment));
        text = close == kNowhere ? "" : text.substr(close + kClose.size());
    }
    return node;
}

}  // namespace vesk::dormant

/*
 * Keeps a channel's messages in order of time and draws them as a column of bubbles. `addMessages`
 * merges a reply into the transcript, sorts it and trims it; it draws nothing. `drawTranscript`
 * rebuilds the whole view from the result, one `Entry` per message. Each entry settles its own
 * height when constructed, and the drawing relies on that to stack them.
 */
#include "screens/chat/Transcript.h"

#include "base/Clock.h"
#include "engine/Layout.h"
#include "frame/Client.h"
#include "ui/Icons.h"

namespace vesk {
namespace {

constexpr std::ptrdiff_t kMessagesKept = 51;

// One message. The layout hangs from its node "top", so that it can grow downwards with the bubble.
class Entry : public Layout {
public:
    Entry(const ChatMessage& message, bool isOwn) : Layout(isOwn ? "chat/own_entry" : "chat/other_entry") {
        showIcon(node("head"), isOwn ? global().playerInfo.playerTid : message.templateId, !isOwn);
        setText("sender", message.name);
        // `insertTime` is in milliseconds and is cut to whole seconds: 90500 becomes 90.
        const CivilTime time = client().services.clock.localTime(message.insertTime / 1000);
        setText("time", fmt::format("{}点{}分", time.hour, time.minute));
        say(message.text);
    }

private:
    void say(const std::string& text) {
        constexpr float kWidestText = 172, kNarrowestBubble = 40, kGapBelow = 6;
        constexpr Size kMargin{22, 15};

        Label& words = label("words").setText(text);
        // Wrapping changes the label's size, so it must come before the bubble is measured. Text
        // 100 by 20 gets a bubble of 122 by 35; text 10 wide gets the minimum width of 40.
        if (words.size().width > kWidestText) words.setWrapWidth(kWidestText);
        Node& bubble = node("bubble");
        bubble.setSize(
            {std::max(kNarrowestBubble, words.size().width + kMargin.width), words.size().height + kMargin.height});
        words.setPosition(bubble.size().centre());

        // The bubble hangs below "top", so its lower edge is negative: at -70 the entry needs 76.
        // The entry only ever grows, and "top" then moves up to the new upper edge.
        const float depth = -bubble.boxInParent().y + kGapBelow;
        setSize({size().width, std::max(size().height, depth)}).setAnchor(anchor::kBottomLeft);
        node("top").setPosition(0, size().height);
    }
};

}  // namespace

void addMessages(Transcript& transcript, const Json& messages) {
    for (const Json& entry : messages.items()) {
        if (!entry.isObject()) continue;  // the placeholder "-1"
        transcript.push_back(
            {entry["name"].text(), entry["msg"].text(), entry["templateId"].integer(), entry["insertTime"].integer()});
    }
    // A stable sort leaves messages with equal times in the order of their arrival.
    std::ranges::stable_sort(transcript, {}, &ChatMessage::insertTime);
    // The oldest stand in front, so of 60 messages the first 9 go.
    if (std::ssize(transcript) > kMessagesKept) transcript.erase(transcript.begin(), transcript.end() - kMessagesKept);
}

void drawTranscript(ScrollView& view, const Transcript& transcript) {
    // Read before the content is emptied and put back only after the new length is set.
    const float offset = view.offset();
    view.content().removeAllChildren();
    float height = 0;
    // Goes from newest to oldest, as heights are counted from the bottom up.
    for (auto message = transcript.rbegin(); message != transcript.rend(); ++message) {
        // A message counts as the player's own when the sender's name equals the player's name.
        Node& entry = view.content().add<Entry>(*message, message->name == global().playerInfo.name);
        height += entry.setPosition(0, height).size().height;
    }
    // Never shorter than the view, even when there are few messages or none.
    view.setContentLength(std::max(height, view.size().height));
    view.setOffset(offset);
}

}  // namespace vesk

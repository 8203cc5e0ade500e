#include "screens/chat/Chat.h"

#include "base/Text.h"
#include "screens/chat/Transcript.h"
#include "ui/Screen.h"
#include "ui/Typing.h"

namespace vesk {
namespace {

constexpr double kPollSeconds = 40;
constexpr int kNotInGuild = 2;

struct Channel {
    std::string_view buttonName, receivePath, sendPath;
    HandleKey key;
};
constexpr Channel kWorld{"shijieliaotian", endpoint::receiveWorld, endpoint::sendWorld, replyKey("Chat", 1)};
constexpr Channel kGuild{"bangpaitian", endpoint::receiveGuildMessage, endpoint::sendGuildMessage, replyKey("Chat", 2)};

class ChatPopup;

// A player is their id on their server: the same id on another server is someone else.
struct Reader {
    std::string server;
    std::int64_t playerId = 0;
    bool operator==(const Reader&) const = default;
};

Reader currentPlayer() {
    return {global().SERVERKEY, global().playerInfo.playerId};
}

// The server sends each message once, so they are kept while the popup is closed, through a new session and a new
// login of the same player; another player who logs in on this client does not read them.
struct ChatState {
    Reader reader;
    std::map<const Channel*, Transcript> transcripts;
    Handle<ChatPopup> popup;
};

ChatState& chat() {
    auto& state = client().state<ChatState>();
    if (state.reader != currentPlayer()) {
        state.reader = currentPlayer();
        state.transcripts.clear();
    }
    return state;
}

class ChatPopup : public Popup {
public:
    ChatPopup() : Popup("chat/ui_tc_liaotian", kMenuPriority) {
        for (const Channel* channel : {&kWorld, &kGuild}) {
            onTap(
                channel->buttonName, [this, channel] { open(*channel); }, sound::kNone);
        }
        onTap("send", [this] { send(); });
        onTap(
            "fanhui", [this] { close(); }, sound::kClose);
        every(kPollSeconds, [this] { ask(channel_->receivePath, {}, {.overlay = false}); });
        open(kWorld);
    }

private:
    void select(const Channel& channel) {
        channel_ = &channel;
        for (const Channel* each : {&kWorld, &kGuild}) button(each->buttonName).setEnabled(each != channel_);
    }

    void open(const Channel& channel) {
        select(channel);
        ask(channel.receivePath, {});
    }

    void send() {
        EditBox& input = editBox("input");
        const std::string text = replaceAll(input.text(), " ", "");
        if (text.empty()) return autoDialog(*parent(), "不能发送空白");
        input.setText("");
        if (refuseForbiddenWords(*parent(), text)) return;
        ask(channel_->sendPath, Query{{"message", text}}.withLeadingAmpersand());
    }

    // A poll may be answered after this popup has closed, after another has opened, or under the other tab.
    void ask(std::string_view path, const Query& query, RequestOptions options = {}) {
        options.whenGone = [channel = channel_, asker = currentPlayer()](const ReplyEnvelope& reply) {
            if (asker == currentPlayer()) received(*channel, reply.data);
        };
        request(*this, path, query, channel_->key, options.whenGone, options);
    }

    static void received(const Channel& channel, const Json& data) {
        const bool refused = &channel == &kGuild && data["msg"].integer() == kNotInGuild;
        if (!refused) addMessages(chat().transcripts[&channel], data["messages"]);

        ChatPopup* popup = chat().popup.get();
        if (!popup || popup->channel_ != &channel) return;
        if (refused) {
            popup->select(kWorld);
            autoDialog(*popup->parent(), "对不起，您尚未加入帮会");
        }
        drawTranscript(popup->scrollView("transcript"), chat().transcripts[popup->channel_]);
    }

    const Channel* channel_ = &kWorld;
};

}  // namespace

void showChat(Node& parent) {
    if (!chat().popup) chat().popup = parent.add<ChatPopup>();
}

}  // namespace vesk

/*
 * Lets the player write to another player, either as a message or as a friend request. Both kinds
 * share the popup and the checks and differ in title, starting text and the endpoint they are sent
 * to. The answer is turned into a toast on the parent, and then the popup closes.
 */
#include "base/Text.h"
#include "data/Tables.h"
#include "screens/friends/Friends.h"
#include "ui/Screen.h"
#include "ui/Typing.h"

namespace vesk {
namespace {

constexpr HandleKey kSend = replyKey("MessageSend", 1);

// The reply's data is one value: "success", or a result code.
std::string outcomeText(const Json& data) {
    if (const ConfigRow* code = tables()["exceptions_config"].find(data.text())) return code->text("name");
    return data.text() == "success" ? "发送成功" : "错误提示";
}

class MessageSend : public Popup {
public:
    MessageSend(std::int64_t playerId, MessageKind kind)
        : Popup("friends/ui_p14_05", kMenuPriority), playerId_(playerId), kind_(kind) {
        if (kind == MessageKind::Invitation) {
            setText("title", "邀请好友");
            setText("ttf", "我对你一见如故，请加我好友吧");
        }
        // What is typed lands in the label, and send() reads the label. An invitation therefore
        // goes out with its ready-made text if the player changes nothing.
        typeIntoLabel(editBox("input"), label("ttf"), "请在这里输入留言内容！");
        onTap(
            "guanbi", [this] { close(); }, sound::kClose);
        onTap("fasong", [this] { send(); });
    }

private:
    void send() {
        // Every space is removed, also between words, so "ab cd" is sent as "abcd" and spaces
        // alone are refused as empty.
        const std::string text = replaceAll(label("ttf").text(), " ", "");
        if (text.empty()) return autoDialog(*parent(), "请输入内容");

        const auto path = kind_ == MessageKind::Message ? endpoint::insertMail : endpoint::insertFriendRequest;
        const auto answered = [this](const ReplyEnvelope& reply) {
            // The toast belongs to the parent because this popup closes right after it.
            autoDialog(*parent(), outcomeText(reply.data));
            close();
        };
        request(*this, path, {{"id", playerId_}, {"message", text}}, kSend, answered, {.whenGone = nullptr});
    }

    std::int64_t playerId_;
    MessageKind kind_;
};

}  // namespace

void showMessageSend(Node& parent, std::int64_t playerId, MessageKind kind) {
    // The handle lives in the client's state and not in a screen, so the limit of one popup holds
    // whichever screen asks.
    auto& open = client().state<Handle<MessageSend>>();
    if (!open) open = parent.add<MessageSend>(playerId, kind);
}

}  // namespace vesk

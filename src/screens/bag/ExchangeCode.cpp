// The dialog that redeems a gift code.
#include "data/Tables.h"
#include "engine/EditBox.h"
#include "screens/bag/Bag.h"
#include "ui/Bars.h"
#include "ui/GlobalUI.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

constexpr HandleKey kRedeem = replyKey("GlobalUI", 4);
// Both ends are allowed: codes of 2 and of 10 characters pass, while 1 and 11 fail.
constexpr std::size_t kShortestCode = 2, kLongestCode = 10;

// Null for a code that is well formed.
const char* faultOf(const std::string& code) {
    // Taking `unsigned char` keeps the argument of `std::isalnum` in its valid range, and the test
    // below 0x80 shuts out letters that a locale might add.
    const auto allowed = [](unsigned char c) { return c < 0x80 && (std::isalnum(c) || c == '+'); };
    // Must come first, as `all_of` is true for an empty string.
    if (code.empty()) return "请先输入兑换码！";
    if (!std::ranges::all_of(code, allowed)) return "兑换码输入有误！请重新输入！";
    // By now all characters are ASCII, so the size in bytes is the number of characters.
    if (code.size() < kShortestCode || code.size() > kLongestCode) return "兑换码长度有误！请重新输入！";
    return nullptr;
}

class ExchangeCodeDialog : public Popup {
public:
    ExchangeCodeDialog() : Popup("bag/ui_tc_libao_05", kMenuPriority) {
        onTap("quxiao", [this] { close(); });
        onTap("duihuan", [this] { redeem(); });
    }

private:
    void redeem() {
        const std::string code = editBox("code").text();
        if (const char* fault = faultOf(code)) {
            setText("code", "");
            // Toasts and panels open on the parent, so they don't depend on this dialog, which
            // `answered` closes.
            return autoDialog(*parent(), fault);
        }
        request(*this, endpoint::duihuanmaUri, {{"giftId", code}}, kRedeem,
                [this](const ReplyEnvelope& reply) { answered(reply.data); });
    }

    void answered(const Json& data) {
        setGlobalData(data);
        TopInit();
        if (const std::string gifts = data["message"].text(); !gifts.empty()) showRewardPanel(*parent(), gifts);
        // A result without a row in the table shows no toast. A reply can bring both a reward
        // panel and a verdict.
        if (const ConfigRow* verdict = tables()["exceptions_config"].find(data["result"].text())) {
            autoDialog(*parent(), verdict->text("name"));
        }
        close();
    }
};

}  // namespace

void showduihuan(Node& parent) {
    parent.add<ExchangeCodeDialog>();
}

}  // namespace vesk

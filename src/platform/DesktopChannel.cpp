/*
 * Plays the native layer by answering commands out of a queue: `methods` and the share calls put
 * closures into `due_` through `later`, and `poll` runs them, so no answer arrives inside the call
 * that asked for it. A payment goes from "sdkPay" through `offerPayment`, `confirm` and `credit`
 * to the account service, and its success returns as an event to the callback that "setSdkHandl"
 * stored. The closures hold `this`, so the channel must outlive the requests it hands to the
 * transport.
 */
#include "platform/DesktopChannel.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "data/Tables.h"
#include "net/Endpoints.h"
#include "net/Http.h"
#include "net/Query.h"

namespace vesk {
namespace {

// Places in the list of "sdkPay".
constexpr std::size_t kProductId = 2, kProductName = 3, kRoleId = 6, kOrderSerial = 10;

constexpr int kShared = 0, kNotShared = 1;

// A channel of flow "1" reports a user and a token. The others report a token alone, which the sandbox takes for the
// user's name.
std::string loginMessage(const DesktopChannel::Setup& setup) {
    const ConfigRow* row = setup.tables["sdk_config"].find(setup.channel);
    if (!row || row->text("actionCode") != "1") return setup.user;
    return Json::object({{"uid", setup.user}, {"token", "desktop-token"}}).dump();
}

}  // namespace

DesktopChannel::DesktopChannel(const Setup& setup)
    : channel_(setup.channel),
      loginMessage_(loginMessage(setup)),
      accountService_(setup.accountService),
      home_(setup.home),
      transport_(setup.transport) {
    setup.preferences.set("current-version-code", VESK_VERSION);
    // With no home the folder would be "/shared" at the root of the file system, so nothing is
    // cleaned there.
    if (!home_.empty()) removeStaleDraftsIn(sharedFolder());
}

void DesktopChannel::methods(std::vector<std::string> list, Callback callback) {
    const std::string command = list.empty() ? "" : list.front();
    if (command == "setSdkHandl") {
        // This callback is kept for later events and gets no answer of its own; a second one
        // replaces it.
        sdkCallback_ = std::move(callback);
        return;
    }
    if (command == "sdkLogin") sendEvent(sdkEvent::kLoggedIn, loginMessage_);
    if (command == "sdkLoginOut") sendEvent(sdkEvent::kLoggedOut);
    // `kOrderSerial` is the highest place used, so this one test covers the others: the list needs
    // 11 entries. A shorter one buys nothing but still gets the answer below.
    if (command == "sdkPay" && list.size() > kOrderSerial) later([this, list] { offerPayment(list); });
    // Any answer to this command claims the reward, so a share that failed gets none.
    if (command == "shareWX" && !keepScreenshot()) return;

    const std::string answer = command == "getMetaData" ? channel_ : "";
    if (callback) later([callback = std::move(callback), answer] { callback("", answer); });
}

void DesktopChannel::poll() {
    // Only as many calls run as were due at the start. What they queue waits for the next poll, so
    // a call that queues another cannot keep the loop going.
    for (std::size_t count = due_.size(); count > 0 && !due_.empty(); --count) {
        const auto call = std::move(due_.front());
        due_.pop_front();
        call();
    }
}

void DesktopChannel::sendEvent(std::string code, std::string message) {
    later([this, code = std::move(code), message = std::move(message)] {
        // A copy is called, since the callback may register a new one and so replace
        // `sdkCallback_` while it runs.
        if (const Callback callback = sdkCallback_) callback(code, message);
    });
}

void DesktopChannel::offerPayment(const std::vector<std::string>& list) {
    if (!confirm) return;
    // The closure keeps its own copy of `list`, as the player may agree after this call has
    // returned.
    confirm(fmt::format("这是模拟充值，不涉及任何真实钱款。确认领取{}吗？", list[kProductName]),
            [this, list] { credit(list[kRoleId], list[kProductId], list[kOrderSerial]); });
}

void DesktopChannel::credit(const std::string& playerId, const std::string& rechargeId, const std::string& serial) {
    const Query query{{"playerId", playerId}, {"rechargeId", rechargeId}, {"serial", serial}};
    const std::string url = fmt::format("{}{}?{}", accountService_, endpoint::standInPayment, query.text());
    // Without a serial the recharge id names the order: the id "5" alone reports "desktop$5".
    transport_.get(url, [this, order = serial.empty() ? rechargeId : serial](const HttpResponse& response) {
        const Json reply = Json::parse(response.body).value_or(Json());
        if (response.status == kHttpOk && reply["action"].text() == "#success#") {
            sendEvent(sdkEvent::kPaid, "desktop$" + order);
        } else if (notify) {
            later([this] { notify("充值未能完成，请稍后再试"); });
        }
    });
}

void DesktopChannel::shareToWX() {
    reportShare(keepScreenshot() ? kShared : kNotShared);
}

void DesktopChannel::reportShare(int result) {
    later([this, result] {
        if (const ShareHandler handler = shareHandler_) handler(result);
    });
}

std::string DesktopChannel::sharedFolder() const {
    return home_ + "/shared";
}

// The game overwrites its one screenshot each time, so a share keeps a numbered copy.
bool DesktopChannel::keepScreenshot() {
    const auto screenshot = readFile(home_ + "/screenshot.JPG");
    if (!screenshot) return false;
    const auto pathOf = [this](int number) { return fmt::format("{}/{:04}.jpg", sharedFolder(), number); };
    // The first free number is taken: with 0001.jpg and 0003.jpg there, the copy becomes 0002.jpg.
    int number = 1;
    while (fileExists(pathOf(number))) ++number;
    try {
        writeFileAtomically(pathOf(number), *screenshot);
    } catch (const Error& failure) {
        log::warning("{}", failure.what());
        return false;
    }
    log::info("the shared picture is {}", pathOf(number));
    return true;
}

}  // namespace vesk

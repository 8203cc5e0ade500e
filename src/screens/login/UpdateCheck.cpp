// The check before a login. Comparing, downloading and installing are the native layer's work.
#include "base/Text.h"
#include "net/Services.h"
#include "screens/login/Login.h"
#include "screens/login/LoginRoad.h"
#include "screens/login/Notices.h"

namespace vesk::login {
namespace {

constexpr HandleKey kUpdateSize = replyKey("LoginIndexScence", 6);

MessageManager& messages() {
    return client().services.messages;
}
// The prefix comes from the chosen server's record, so useServer must have run before a check.
std::string updateFile(std::string_view name) {
    return road().server["versionUrl"].text() + std::string(name);
}

bool needsUpdate() {
    // The %d places are handed over unfilled, and a result other than zero means that there is
    // something to install.
    return messages().checkUpdate(updateFile("version%d.%d"), updateFile("pkg%d.%d.%d.zip")) != 0;
}

// The version that follows the installed one: "1.2.9" gives "1.2.10".
std::optional<std::string> nextVersion() {
    // Fewer than three parts, or a third that is not a number, gives no version.
    const auto numbers = split_string(installedVersion(), ".");
    const auto last = numbers.size() >= 3 ? parseInteger(numbers[2]) : std::nullopt;
    if (!last) return std::nullopt;
    return fmt::format("{}.{}.{}", numbers[0], numbers[1], *last + 1);
}

void promptForUpdate(const std::string& size) {
    messages().showUpdateTips(size, 1);
}

void fetchSizeAndPrompt() {
    const auto version = nextVersion();
    if (!version) {
        // No request goes out on this path, so the loading display that checkUpdateThenLogIn
        // raised is taken down here, and the prompt appears without a size.
        hideLoading();
        return promptForUpdate("");
    }
    setReplyHandler(kUpdateSize, [](const ReplyEnvelope& reply) { promptForUpdate(reply.data["size"].text()); });
    httpRequestVersionServer(updateFile("size" + *version));
}

// Checks again after an installed update, since nextVersion moves one step at a time. While more
// remain it prompts anew; after the last, the notice lets the player quit and restart.
void continueLogin() {
    if (needsUpdate()) return fetchSizeAndPrompt();
    showCloseAPP("更新结束，请重启游戏");
}

}  // namespace

std::string installedVersion() {
    return client().services.preferences.get("current-version-code");
}

void checkUpdateThenLogIn() {
    if (!needsUpdate()) return userlogin();
    showLoading();
    // Registered before the prompt, so that it is in place when the player agrees to install.
    messages().registerUpdateSucessHandler(continueLogin);
    fetchSizeAndPrompt();
}

}  // namespace vesk::login

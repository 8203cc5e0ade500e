// The desktop channel as the driver uses it: it records what the client asks, and a test may play the native side.
#pragma once

#include <optional>

#include "platform/DesktopChannel.h"

namespace vesk {

class ScriptedChannel final : public DesktopChannel {
public:
    using Command = std::vector<std::string>;

    using DesktopChannel::DesktopChannel;

    // Bridge commands and dispatcher operations alike, as their name and arguments, oldest first.
    std::vector<Command> sent;
    std::vector<Command> commands(std::string_view name) const;

    // From now on the command is only recorded; `answer` also gives its callback this code and message.
    void ignore(const std::string& command) { scripts_[command] = std::nullopt; }
    void answer(const std::string& command, std::string code, std::string message);
    void restore(const std::string& command) { scripts_.erase(command); }

    int updateNeeded = 0;            // what `checkUpdate` says
    std::optional<int> shareResult;  // in place of the desktop's own outcome of `shareToWX`

    // These call the registered handler at the next poll, as `sendEvent` does for the SDK callback.
    using DesktopChannel::reportShare;  // 0 means shared
    void finishUpdate();
    void checkConnection();
    void reportLogin(std::string userId, std::string userName = {}, std::string sessionId = {});

    void methods(std::vector<std::string> list, Callback callback = {}) override;
    void registerLoginResultHandler(LoginHandler handler) override { loginHandler_ = std::move(handler); }
    void registerCheckConnectHandler(Handler handler) override { connectHandler_ = std::move(handler); }
    void registerUpdateSucessHandler(Handler handler) override { updateHandler_ = std::move(handler); }
    int checkUpdate(const std::string& versionFileUrl, const std::string& versionPkgUrl) override;
    void showUpdateTips(const std::string& size, int kind) override;
    void stopItoolIosAssistive() override { sent.push_back({"stopItoolIosAssistive"}); }
    void shareToWX() override;

private:
    std::map<std::string, std::optional<std::pair<std::string, std::string>>> scripts_;
    LoginHandler loginHandler_;
    Handler connectHandler_, updateHandler_;
};

}  // namespace vesk

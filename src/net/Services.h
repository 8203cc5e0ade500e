// What the client needs from its device besides drawing and HTTP: stored settings, the stored password, and the native
// layer of the distribution channel.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

// Texts by key. A key that was never set reads as "". Changes last beyond this run only after `flush`.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::string get(std::string_view key) const = 0;
    virtual void set(std::string_view key, std::string value) = 0;
    virtual void flush() = 0;
};

// The protected store of the account's password. "" is no password, and storing it forgets the old one.
class Credentials {
public:
    virtual ~Credentials() = default;

    virtual std::string loadPassword() = 0;
    virtual void storePassword(const std::string& password) = 0;
};

// Commands to the channel's SDK. The first text names the command and the others are its arguments.
class NativeBridge {
public:
    // A command that answers with a message alone leaves the code empty.
    using Callback = std::function<void(const std::string& code, const std::string& message)>;

    virtual ~NativeBridge() = default;

    virtual void methods(std::vector<std::string> list, Callback callback = {}) = 0;
    // Callbacks, and the handlers of the same channel's `MessageManager`, run only inside this call.
    virtual void poll() = 0;
};

// The codes that the callback of "setSdkHandl" receives.
namespace sdkEvent {
inline constexpr const char* kLoggedIn = "登陆成功";
inline constexpr const char* kLoggedOut = "登出";
inline constexpr const char* kPaid = "支付成功";
inline constexpr const char* kShared = "微信分享成功";
inline constexpr const char* kShareFailed = "微信分享失败";
inline constexpr const char* kMessengerMissing = "微信没安装";
}  // namespace sdkEvent

// The native layer's message dispatcher. A later handler replaces the earlier one of its kind.
class MessageManager {
public:
    using Handler = std::function<void()>;
    using ShareHandler = std::function<void(int result)>;  // 0 means shared
    // The user id "logOut" means logged out.
    using LoginHandler =
        std::function<void(const std::string& userId, const std::string& userName, const std::string& sessionId)>;

    virtual ~MessageManager() = default;

    virtual void registerShareResultHandler(ShareHandler handler) = 0;
    virtual void registerLoginResultHandler(LoginHandler handler) = 0;
    virtual void registerCheckConnectHandler(Handler handler) = 0;
    virtual void registerUpdateSucessHandler(Handler handler) = 0;

    // Not 0 when an update is needed. The patterns hold a server's text: never use them as format strings.
    virtual int checkUpdate(const std::string& versionFileUrl, const std::string& versionPkgUrl) = 0;
    virtual void showUpdateTips(const std::string& size, int kind) = 0;
    virtual void stopItoolIosAssistive() = 0;  // hides the channel's floating assistant
    virtual void shareToWX() = 0;              // shares the saved screenshot
};

class MemoryPreferences : public Preferences {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    std::string get(std::string_view key) const override {
        const auto found = values_.find(key);
        return found == values_.end() ? "" : found->second;
    }
    void set(std::string_view key, std::string value) override { values_[std::string(key)] = std::move(value); }
    void flush() override {}

    const Values& values() const { return values_; }

private:
    Values values_;
};

class MemoryCredentials final : public Credentials {
public:
    std::string loadPassword() override { return password_; }
    void storePassword(const std::string& password) override { password_ = password; }

private:
    std::string password_;
};

}  // namespace vesk

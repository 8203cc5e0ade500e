// The native layer of a desktop, which has no store, SDK or messenger behind it. It logs a fixed user in, has the
// sandbox credit payments, keeps shared screenshots in the home folder, and never needs an update.
#pragma once

#include <deque>

#include "net/Services.h"

namespace vesk {

class HttpTransport;
class Tables;

class DesktopChannel : public NativeBridge, public MessageManager {
public:
    struct Setup {
        std::string channel, user;
        std::string accountService;  // where payments are credited
        std::string home;
        const Tables& tables;
        HttpTransport& transport;
        Preferences& preferences;  // the native layer records the installed version there
    };

    explicit DesktopChannel(const Setup& setup);

    // The channel has no windows of its own, so start-up points these at the game's confirm dialog and its toast.
    // `agreed` is called only when the player agrees. While `confirm` is unset no payment goes through.
    std::function<void(const std::string& question, std::function<void()> agreed)> confirm;
    std::function<void(const std::string& text)> notify;

    void methods(std::vector<std::string> list, Callback callback = {}) override;
    void poll() override;

    void registerShareResultHandler(ShareHandler handler) override { shareHandler_ = std::move(handler); }
    void registerLoginResultHandler(LoginHandler) override {}
    void registerCheckConnectHandler(Handler) override {}
    void registerUpdateSucessHandler(Handler) override {}
    int checkUpdate(const std::string&, const std::string&) override { return 0; }
    void showUpdateTips(const std::string&, int) override {}
    void stopItoolIosAssistive() override {}
    void shareToWX() override;

    // Gives an event to the SDK callback, at the next poll.
    void sendEvent(std::string code, std::string message = {});
    bool idle() const { return due_.empty(); }

protected:
    void later(std::function<void()> call) { due_.push_back(std::move(call)); }
    void reportShare(int result);

private:
    void offerPayment(const std::vector<std::string>& list);
    void credit(const std::string& playerId, const std::string& rechargeId, const std::string& serial);
    // Each share keeps its picture there. Drafts that a kill left behind go when the channel opens.
    std::string sharedFolder() const;
    bool keepScreenshot();

    std::string channel_, loginMessage_, accountService_, home_;
    HttpTransport& transport_;
    Callback sdkCallback_;
    ShareHandler shareHandler_;
    std::deque<std::function<void()>> due_;
};

}  // namespace vesk

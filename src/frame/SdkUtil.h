// The client's side of the distribution channel: its login, its payments and its reports of a share.
#pragma once

#include <optional>
#include <string>

namespace vesk {

class ConfigRow;

// What a yuan paid through the channel buys.
inline constexpr int kGoldPerYuan = 10;

class SdkUtil {
public:
    // Asks for the channel's code, and then listens to its events for the rest of the run.
    void init();

    const std::string& actionPl() const { return actionPl_; }  // the channel's code; "" until it is known
    const std::string& token() const { return token_; }        // of the channel's last login

    void doLogin();
    void doLogout();
    // Pays for a row of the recharge table. The client never credits gold: it reloads the state after a success.
    void doPay(const ConfigRow& recharge);

private:
    enum class Flow {
        Direct,   // the login message is JSON, and a payment goes straight to the SDK
        Ordered,  // the login message is the token, and a payment first gets an order from the server
        Unknown,
    };
    struct PayInfo {
        std::string price, productId, productName, count;
    };

    void channelKnown(const std::string& code);
    void sdkEvent(const std::string& code, const std::string& message);
    void loggedIn(const std::string& message);
    void paid(const std::string& message);
    static void sendPayment(const PayInfo& pay, const std::string& orderSerial);

    std::string actionPl_, token_;
    Flow flow_ = Flow::Direct;
    std::optional<PayInfo> lastPay_;
};

SdkUtil& sdkUtil();

// Claims the reward for a share, and congratulates when it has come.
void claimShareReward();

}  // namespace vesk

/*
 * Offers to share a picture of the screen. A tap on the popup's button closes it, takes the
 * screenshot and passes the sharing on: by a native command whose reply claims the reward on
 * Android, through the message service elsewhere.
 */
#include "frame/SdkUtil.h"
#include "net/Services.h"
#include "ui/Effects.h"
#include "ui/GlobalUI.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

constexpr int kBackdropPriority = -255, kPanelZ = 10000;

#ifdef __ANDROID__
constexpr bool kSharesByCommand = true;
#else
constexpr bool kSharesByCommand = false;
#endif

void shareScreen() {
    screenShot();
    const Services& services = client().services;
    // The dispatcher reports to the handler that start-up gave it, which claims the reward.
    if (!kSharesByCommand) return services.messages.shareToWX();
    services.native.methods({"shareWX"}, [](const std::string&, const std::string&) { claimShareReward(); });
}

}  // namespace

void showSharePanel(Node& parent) {
    Popup& panel = parent.add<Popup>("panels/ui_share_01", kBackdropPriority);
    panel.setZ(kPanelZ);
    panel.closeOnTapBeside();
    const auto share = [&panel] {
        // Closing removes the panel, so nothing after this may use the reference.
        panel.close();
        shareScreen();
    };
    panel.onTap("shareBtn", share, sound::kClose);
}

}  // namespace vesk

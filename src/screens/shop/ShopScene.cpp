/*
 * Runs the shop screen: a strip of three tabs, the page under it, and the tutorial's pointers.
 * Opening the screen and tapping a tab both go through showPage(), which replaces the page and
 * keeps the control its builder returned. The tutorial calls then aim at that control, so they
 * must come after showPage().
 */
#include "screens/shop/Shop.h"
#include "screens/shop/ShopPages.h"
#include "ui/Effects.h"
#include "ui/Tutorial.h"
#include "ui/Widgets.h"

namespace vesk {
namespace {

// The values index the tab names as well as kPages in showPage(), so all three orders must change
// together.
enum Tab { kRecruitTab, kItemTab, kGiftTab };

constexpr double kGiftSpotlightDelay = 0.1;

class ShopScene : public Screen {
public:
    ShopScene() : Screen("shop/ui_p5") {
        createLayer(*this);
        clearHelpResource();
        tabs_.mark(kRecruitTab);
        showPage(kRecruitTab);

        onTap("chongzhi", [this] { showRecharge(*this, &button("libao")); });
        onTap("tujian", [] {
            global().backScene = scene::kShop;
            switchScene(scene::kAtlas);
        });
        onEntered([this] {
            clearLayer(*this);
            tutorial::spotlightAt({4, 6}, *this, helpChapterbtn_.get());
        });
        onTimelineEnd([this](const std::string&) {
            tutorial::spotlightAt({10, 6}, *this, button("chongzhi"));
            tutorial::spotlightAt({13, 2}, *this, button("daoju"));
        });
    }

private:
    void showPage(int tab) {
        constexpr std::array kPages{shop::initSelectCardLayer, shop::propTableView, shop::vipTableView};
        helpChapterbtn_ = kPages.at(tab)(emptied("listParent"), *this);
    }

    void tabTapped(int tab) {
        playSound(sound::kTab);
        showPage(tab);
        if (tab == kItemTab) tutorial::spotlightAt({13, 3}, *this, helpChapterbtn_.get());
        if (tab == kGiftTab) guideToGiftPack();
    }

    void guideToGiftPack() {
        clearHelpResource();
        if (!tutorial::at({10, 9})) return;
        // The tutorial moves from {10, 9} to {10, 10} when the delay ends, and the handle is read
        // at that moment too.
        after(kGiftSpotlightDelay, [this] {
            tutorial::moveTo({10, 10});
            highLight(*this, helpChapterbtn_.get());
        });
    }

    TabStrip tabs_{*this, {"jiuguan", "daoju", "libao"}, [this](int tab) { tabTapped(tab); }};
    Handle<Node> helpChapterbtn_;
};

}  // namespace

void ShopSceneInit(Node& parent) {
    parent.add<ShopScene>();
}

const SceneEntry entry{scene::kShop, ShopSceneInit};

}  // namespace vesk

#include "screens/hero/Hero.h"

#include "drive/Gallery.h"
#include "frame/Client.h"
#include "frame/SceneUtil.h"

namespace vesk::gallery {
namespace {

constexpr int kCompanion = 3;  // the lineup position of the hero on show

InstanceId companion() {
    return global().playerTeamInfo.getRoleAt(kCompanion).getId();
}

// Opens a scene and taps some of its controls, waiting so long after each.
auto visit(std::string_view sceneName, std::vector<std::string> taps = {}, double seconds = 0.8) {
    return [=](Driver& driver) {
        driver.client().global.checkInfo.rolespricesFlag = false;
        global().strengthRoleId = global().rankRoleId = companion();
        switchScene(sceneName);
        driver.wait(1);
        for (const std::string& control : taps) {
            driver.tap(control);
            driver.wait(seconds);
        }
    };
}

}  // namespace

Entries Hero() {
    return {
        {"hero_list", visit(scene::kHero)},
        {"hero_pieces", visit(scene::kHero, {"wuhun"})},
        {"hero_detail",
         [](Driver& driver) {
             showHeroInfo(runningScene(), 0, companion(), HeroInfoMode::Member);
             driver.wait(0.5);
         }},
    };
}

}  // namespace vesk::gallery

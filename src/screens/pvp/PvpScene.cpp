// The hub behind the bottom bar's PvP button: one banner for each mode.
#include "engine/Action.h"
#include "engine/ScrollView.h"
#include "screens/pvp/Pvp.h"
#include "ui/Tutorial.h"
#include "ui/Widgets.h"

namespace vesk {
namespace {

struct Mode {
    std::string_view button, scene;
    int level;  // below it the banner is dark; the scene switch does the refusing
};

// From the top of the list.
constexpr Mode kModes[] = {
    {"duobao", scene::kGrab, 10},
    {"jingjichang", scene::kArena, 14},
    {"shilianta", scene::kTower, 28},
    {"biwu", scene::kContest, 30},
};

class PvpScene : public Screen {
public:
    PvpScene() : Screen("pvp/ui_p4") {
        for (const Mode& mode : kModes) {
            Button& banner = onTap(mode.button, [&mode] { switchScene(mode.scene); });
            setbtnBlack(banner, global().playerInfo.getLevel() < mode.level);
        }
        if (tutorial::current().step < 1) slideIn();

        if (tutorial::spotlightAt({11, 2}, *this, button("jingjichang"))) tutorial::markDone("help11");
        tutorial::spotlightAt({8, 2}, *this, button("duobao"));
        tutorial::spotlightAt({8, 14}, *this, button("duobao"));
    }

private:
    void slideIn() {
        constexpr float kDistance = 312.48f;
        constexpr double kSecondsARow = 0.05;
        const Rect view = scrollView("scrollNode").worldBox();
        double seconds = 0;
        for (const Mode& mode : kModes) {
            Button& banner = button(mode.button);
            if (banner.worldBox().top() <= view.y) break;
            banner.setPosition(banner.position() + Vec2{kDistance, 0});
            banner.run(act::moveBy(seconds += kSecondsARow, {-kDistance, 0}));
        }
    }
};

}  // namespace

void PVPSceneInit(Node& parent) {
    parent.add<PvpScene>();
}

const SceneEntry entry{scene::kPvp, PVPSceneInit};

}  // namespace vesk

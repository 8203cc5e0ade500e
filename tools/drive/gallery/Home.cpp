/*
 * Lists the pictures of the home screen and of what opens over it. No entry switches scene by
 * name: they begin where the driver starts and move by tapping. The tutorial pictures also set its
 * position first, since what the guide shows depends on it.
 */
#include "drive/Gallery.h"
#include "frame/Client.h"
#include "frame/SceneUtil.h"
#include "ui/DialogManager.h"
#include "ui/Tutorial.h"

namespace vesk::gallery {
namespace {

constexpr double kSettled = 1.2;

Entry afterTaps(std::string name, std::vector<std::string> buttons) {
    return {std::move(name), [buttons = std::move(buttons)](Driver& game) {
                game.wait(kSettled);
                tapInTurn(game, buttons, kSettled);
            }};
}

// Comes back to the home screen at the start of a chapter.
Entry chapterOpening(std::string name, int chapter, bool confirmed) {
    return {std::move(name), [chapter, confirmed](Driver& game) {
                game.tap("shangcheng");
                game.wait(kSettled);
                // Moved while another page is open, so that coming back to the home screen starts
                // the chapter.
                tutorial::moveTo({chapter, 1});
                game.tap("mainshouyebg");
                game.wait(kSettled);
                // The wait below runs either way, so an unconfirmed opening simply stands for two
                // pauses, 2.4 seconds.
                if (confirmed) game.tap("sureBtn");
                game.wait(kSettled);
            }};
}

void talk(Driver& game) {
    showDialog(runningScene(), 8);
    game.wait(kSettled);
}

void guideAlone(Driver& game) {
    // The position is set before the guide is shown, so the guide appears for this step.
    tutorial::moveTo({11, 3});
    showHelpNpcOnly(runningScene());
    game.wait(kSettled);
}

}  // namespace

Entries Home() {
    return {
        afterTaps("home", {}),
        afterTaps("home_online_reward", {"zaixianjiangli"}),
        afterTaps("home_settings", {"shangcheng"}),
        afterTaps("home_announcements", {"shangcheng", "chakangonggao"}),
        afterTaps("home_stargazing", {"guanxing"}),
        chapterOpening("home_tutorial_title", 2, false),
        chapterOpening("home_tutorial_lineup", 1, true),
        chapterOpening("home_tutorial_gift", 4, true),
        {"home_tutorial_guide", guideAlone},
        {"home_story", talk},
    };
}

}  // namespace vesk::gallery

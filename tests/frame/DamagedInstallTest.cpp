// A damaged install: a screen that cannot be built, or a picture that is gone, never leaves the player stuck.
#include "base/Text.h"
#include "support/DamagedAssets.h"
#include "support/Scenario.h"

namespace vesk {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;

constexpr std::string_view kCannotOpen = "这个界面打不开了，游戏文件可能已损坏，请重新安装游戏";
constexpr std::string_view kBrokenXml = "<layout><sprite picture=\"x\"";
constexpr std::string_view kUnknownKind = "<layout><wheel name=\"spinner\"/></layout>";

class DamagedInstall : public Scenario {
protected:
    // The folder has to be set before the client starts and reads its first layout; assets, being
    // a member, is already built when this body runs.
    DamagedInstall() { settings().assetFolder = assets.folder(); }

    DamagedAssets assets;
};

TEST_F(DamagedInstall, AMissingPictureLeavesABlankAndTheGameGoesOn) {
    assets.remove("art/scene/title.png");
    logIn();
    EXPECT_EQ(scene(), scene::kHome);
    // Each admits no other error beside this one message, however often it comes.
    EXPECT_THAT(takeErrors(),
                AllOf(Contains(HasSubstr("scene/title")),
                      Each(R"(layout "login/title": <sprite name="">: there is no picture "scene/title")")));
}

// The second layout stands in when the first fails, as the last row of BrokenScreen shows; with
// both broken no login screen is left to carry a notice.
TEST_F(DamagedInstall, WithoutAnyLoginScreenItSaysSoAndOffersToQuit) {
    assets.replace("layouts/login/login_06.xml", kBrokenXml);
    assets.replace("layouts/login/login_.xml", kUnknownKind);
    frames(2);
    EXPECT_TRUE(showsTextWith("游戏文件已损坏"));
    tap("退出游戏");
    EXPECT_TRUE(client().isQuitting());
    EXPECT_THAT(takeErrors(), AllOf(Contains(HasSubstr("layout \"login/login_06\", line 1")),
                                    Contains(HasSubstr("layout \"login/login_\": <wheel name=\"spinner\">: unknown"))));
}

// One row: which layout is broken and how, the way to it, the scene the player is left on, and a
// control there with what its tap must show.
struct Broken {
    const char* layout;
    std::string_view content;
    bool logsIn;
    std::vector<std::string_view> taps;  // on the way to it
    std::string_view landsOn;
    std::string_view stillWorks;
    std::string_view thenShows;
};

class BrokenScreen : public DamagedInstall, public testing::WithParamInterface<Broken> {};

// The player is left on a screen that works, under a notice; the error names the file and what is wrong in it.
TEST_P(BrokenScreen, GivesANoticeOnAScreenThatWorks) {
    const Broken& broken = GetParam();
    assets.replace(fmt::format("layouts/{}.xml", broken.layout), broken.content);
    if (broken.logsIn) logIn();
    // Starts the client for a row that has neither a login nor taps, such as login/login_06.
    client();
    for (const std::string_view control : broken.taps) {
        tapThenSettle(control);
    }
    EXPECT_EQ(scene(), broken.landsOn);
    ASSERT_TRUE(shows(kCannotOpen));
    tap("确认");
    EXPECT_FALSE(shows(kCannotOpen));
    tapThenSettle(broken.stillWorks);
    EXPECT_TRUE(shows(broken.thenShows));
    EXPECT_THAT(takeErrors(), Contains(HasSubstr(fmt::format("layout \"{}\"", broken.layout))));
}

// Test names may not hold a slash, so home/MainMenu becomes home_MainMenu. In that row the taps
// lead on from the login, and since home cannot be built, the login screen stays.
INSTANTIATE_TEST_SUITE_P(
    Screens, BrokenScreen,
    testing::Values(
        Broken{
            "home/MainMenu", kBrokenXml, false, {"btn", "goingame"}, scene::kLogin, "SelectServer", "login/login_02"},
        Broken{"home/ui_Setting", kUnknownKind, true, {"shangcheng"}, scene::kHome, "haoyou", "FriendScene"},
        Broken{"login/login_06", kUnknownKind, false, {}, scene::kLogin, "SelectServer", "login/login_02"}),
    [](const testing::TestParamInfo<Broken>& info) { return replaceAll(info.param.layout, "/", "_"); });

}  // namespace
}  // namespace vesk

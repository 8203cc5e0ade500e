/*
 * Drives the dormant screens through taps, typing and drags, and checks what they show, which
 * requests they send and what they leave in the client's global data. The fixture adds to
 * `Scenario` the steps these tests share, such as opening a screen as a scene of its own. A test
 * that needs special data or replies prepares them before the step that asks for them, because a
 * screen may send its request as soon as it opens. It then lets the client settle before reading
 * the result, as replies and animations take time.
 */
#include "dormant/Screens.h"

#include "data/Tables.h"
#include "dormant/LineupEdits.h"
#include "engine/EditBox.h"
#include "net/Services.h"
#include "sandbox/World.h"
#include "screens/camp/LineupRules.h"
#include "support/Scenario.h"

namespace vesk::dormant {
namespace {

class DormantScreens : public Scenario {
protected:
    // Puts the screen in a scene of its own and lets it run for half a second before the test
    // looks at it.
    void enter(const SceneInit& init) {
        switchScene("dormant", init);
        wait(0.5);
    }
    // `type` is not told which box it writes to, so the tap has to come first.
    void fill(std::initializer_list<std::pair<const char*, const char*>> boxes) {
        for (const auto& [box, text] : boxes) {
            tap(box);
            type(text);
        }
    }
    // The cast is not checked, so `box` must name an `EditBox`.
    std::string typed(std::string_view box) { return static_cast<EditBox*>(find(box).node)->text(); }
    std::string storedName() { return client().services.preferences.get("username"); }
    // The drag is centred on x = 160 and a negative travel goes left: -50 runs from 185 to 135.
    // Tests rely on the length, since a short drag does not turn a page.
    void swipe(float travel, float y = 200) {
        drag({160 - travel / 2, y}, {160 + travel / 2, y});
        settle();
    }
};

TEST_F(DormantScreens, AccountPopupsCheckTheirBoxesAndKeepTheAccount) {
    wait(0.1);
    enter(showLogin);
    // No account is stored yet, so the popup for changing a password does not open.
    tapThenSettle("changemima");
    EXPECT_FALSE(shows("old"));

    tapThenSettle("register");
    tap("register");
    EXPECT_TRUE(shows("用户名不能为空"));
    wait(3);
    fill({{"account", "escort_2026"}, {"password", "a"}, {"repeated", "b"}});
    tap("register");
    EXPECT_TRUE(shows("密码不正确"));
    // One comparison covers three things: both password boxes are emptied after the mismatch, and
    // no name has been stored.
    EXPECT_EQ(typed("password") + typed("repeated") + storedName(), "");
    fill({{"password", "secret"}, {"repeated", "secret"}});
    tap("register");
    EXPECT_FALSE(shows("account"));
    // Only the first eight characters of the typed "escort_2026" are kept.
    EXPECT_EQ(storedName(), "escort_2");

    showLogin(runningScene());
    settle();
    EXPECT_EQ(typed("password"), "secret");
    tapThenSettle("changemima");
    fill({{"password", "new"}, {"repeated", "new"}});
    tap("changemima");
    EXPECT_TRUE(shows("密码不正确"));
    // With the three boxes filled the popup closes, but the stored password stays as it was
    // registered and does not become "new".
    fill({{"old", "x"}, {"password", "new"}, {"repeated", "new"}});
    tap("changemima");
    EXPECT_FALSE(shows("account"));
    EXPECT_EQ(credentials().loadPassword(), "secret");
}

TEST_F(DormantScreens, ThePrologueHandOffAsksUntilTheFirstLevelStarts) {
    logIn();
    // The empty reply does not start the level, so the screen has to ask again: two requests are
    // counted by the time the battle is up.
    transport().answerData(endpoint::insertNormalWroldProcess, Json::object());
    enter(ProglumnSceneInit);
    waitUntil([this] { return scene() == scene::kCampaignBattle; });
    EXPECT_EQ(transport().requests(endpoint::insertNormalWroldProcess).size(), 2);
    EXPECT_EQ(sent(endpoint::insertNormalWroldProcess), "worldId=1&levelId=1&difficulty=1&key=1005");
}

TEST_F(DormantScreens, TheViewerTurnsThroughAnotherLineup) {
    logIn();
    const std::string ownName = global().playerInfo.name;
    // Level 3 is below the 5 and the 80 that the locked places name, so both stay locked whatever
    // the sandbox player's own level is.
    transport().editReply(endpoint::getTargetData,
                          [](Json& reply) { reply.member("data").member("cardPlayer").set("level", 3); });
    enter([](Node& parent) { checkPlayer(parent, sandbox::botId(20)); });
    EXPECT_EQ(sent(endpoint::getTargetData), fmt::format("targetId={}&key=33001", sandbox::botId(20)));
    const std::string leader = textOf("cardName");
    EXPECT_GT(std::stoi(textOf("hpText")), 0);

    tapThenSettle("page3");
    EXPECT_EQ(findAll("5级开启").size(), 2);  // the locked cell and the toast
    // A travel of 50 is too short and the page springs back, while 80 turns it.
    swipe(-50);
    EXPECT_EQ(textOf("cardName"), leader);
    swipe(-80);
    EXPECT_NE(textOf("cardName"), leader);
    swipe(-80);
    EXPECT_TRUE(shows("80级开启"));
    // The marker hangs under the button of a page, so its parent tells which page is marked.
    EXPECT_EQ(find("marker").node->parent()->name(), "page4");

    tap("campBtn");
    EXPECT_FALSE(shows("headPanel"));
    // Another player's data has been on show, and the own data must come out of it unchanged.
    EXPECT_EQ(global().playerInfo.name, ownName);
}

TEST_F(DormantScreens, TheViewerSurvivesEmptyAndLateReplies) {
    logIn();
    transport().answerData(endpoint::getTargetData, Json::object());
    enter([](Node& parent) { checkPlayer(parent, 1); });
    EXPECT_TRUE(shows("无法查看对方阵容"));

    const std::string ownName = global().playerInfo.name;
    Node& host = runningScene().add();
    // The host is removed before `settle`, so the reply arrives when the node that asked has left
    // the scene.
    checkPlayer(host, sandbox::botId(20));
    host.removeFromParent();
    settle();
    EXPECT_EQ(global().playerInfo.name, ownName);
}

TEST_F(DormantScreens, TheViewersEditsChangeTheOwnLineup) {
    logIn();
    // Reads the global data anew at each call, so it shows the lineup after the latest reply.
    const auto weapon = [] { return lineup::wornId(global(), 0, WearSlot::Weapon); };
    int changes = 0;
    const Callback count = [&] { ++changes; };
    autoEquip(runningScene(), 0, {});
    settle();
    const InstanceId best = weapon();
    ASSERT_NE(best, kNoId);

    // `kNoId` takes the weapon off. This edit and the next, which puts it back, report to `count`;
    // the automatic one above was given an empty callback, hence 2.
    requestToEquip(runningScene(), 0, WearSlot::Weapon, kNoId, count);
    settle();
    EXPECT_EQ(weapon(), kNoId);
    requestToEquip(runningScene(), 0, WearSlot::Weapon, best, count);
    settle();
    EXPECT_EQ(weapon(), best);
    EXPECT_EQ(changes, 2);

    constexpr int empty = 5;
    Json team = Json::object({{"members", Json::array()},
                              {"buddies", Json::array()},
                              {"formation", global().playerTeamInfo.getFormation()}});
    const std::vector<InstanceId> members = global().playerTeamInfo.getTeam();
    for (std::size_t place = 0; place < members.size(); ++place) {
        // The emptied place is filled with `kNoId` and not left out, so the members after it keep
        // their places.
        team.member("members").push(place == empty ? kNoId : members[place]);
    }
    setGlobalData(Json::object({{"team", team}}));
    ASSERT_TRUE(global().playerTeamInfo.getRoleAt(empty).isEmpty());
    requestToEquip(runningScene(), empty, WearSlot::Weapon, best, count);
    autoEquip(runningScene(), empty, count);
    settle();
    EXPECT_EQ(findAll("请先选择个角色上阵").size(), 1);  // the second toast replaces the first
    // Both counts were reached by the edits on place 0, so the refused edits on the empty place
    // sent nothing.
    EXPECT_EQ(transport().requests(endpoint::updatePositionEquipment).size(), 1);
    EXPECT_EQ(transport().requests(endpoint::updatePositionEquipmentAuto).size(), 1);

    transport().answerData(endpoint::updateBuddy, Json::object());
    equipBuddies(runningScene(), 1, 42, count);
    settle();
    EXPECT_EQ(sent(endpoint::updateBuddy), "position=1&id=42&key=23002");
}

TEST_F(DormantScreens, TheSoldierScreensShowPropertiesAndSchools) {
    logIn();
    // The list names status 9, which has no row in the second table, so the screen has to cope
    // with an unknown status. The 77 occurs once, which lets the test find that label by its text.
    const auto made = Tables::fromText({{"List_config", "id\tstatus\n10007\t1,2,9\n"},
                                        {"status_config", "id\thp\tatk\tmdef\tpdef\n1\t5\t0\t0\t0\n2\t0\t0\t77\t3\n"}});
    global().famousSoliderInfo.soliders = {{.tid = 10006}, {.tid = 10007, .level = 1}};
    enter([&](Node& parent) { famousSoldierSceneInit(parent, {(*made)["List_config"], (*made)["status_config"]}); });
    const ConfigRow& second = tables()["roles_config"].at(10007);
    swipe(-60);
    swipe(-60);
    EXPECT_EQ(textOf("nameText"), second.text("name"));

    tapThenSettle("showStatus");
    EXPECT_TRUE(shows("法防"));
    EXPECT_EQ(find("77").node->color(), kBlack);
    EXPECT_FALSE(shows("生命"));  // scrolled past
    const Vec2 inPanel = find("77").touchPoint - Vec2{50, 0};
    // This drag is longer than the 60 used to turn the soldiers, but it starts on the panel, so
    // the soldier must stay the same.
    drag(inPanel, inPanel + Vec2{70, 0});
    EXPECT_EQ(textOf("nameText"), second.text("name"));

    tapThenSettle("famousSoliderBtn");
    tap("camp" + second.text("school"));
    EXPECT_TRUE(showsPicture(second.text("pic") + "_head"));
    tapThenSettle("backBtn");
    EXPECT_EQ(textOf("nameText"), global().playerRolesInfo.getRoles().front().getName());
    EXPECT_FALSE(shows("showStatus"));
}

TEST_F(DormantScreens, TheCountPopupExchangesOneWhenTheHonourCoversIt) {
    // The sum is set before the login, so that the client receives it with its data. One exchange
    // takes 200 and leaves 50, too little for the second attempt.
    player().fame = 250;
    logIn();
    const auto open = [this] {
        showSelectCount(runningScene(), tables()["arenaRewards_config"].at(1));
        settle();
    };
    open();
    tap("add10");
    tapThenSettle("sureBtn");
    // The count sent is 1 although `add10` was tapped.
    EXPECT_EQ(sent(endpoint::updateArenaReward), "&id=1&count=1&key=31003");
    EXPECT_EQ(global().playerInfo.fame, 50);

    // An empty scene clears away what the first exchange left on the screen.
    enter([](Node&) {});
    open();
    tap("sureBtn");
    EXPECT_TRUE(shows("荣誉不足无法兑换"));
    tapThenSettle("fanhui1");
    EXPECT_FALSE(shows("兑换道具"));
}

}  // namespace
}  // namespace vesk::dormant

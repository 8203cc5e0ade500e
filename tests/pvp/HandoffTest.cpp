// What every mode's fight shares: the road from its reply through the battle and back to the mode's screen.
#include "PvpScenario.h"
#include "screens/pvp/Grab.h"

namespace vesk {
namespace {

class Handoff : public PvpScenario {
protected:
    Handoff() { logIn(); }

    static std::string_view fightPath(std::string_view mode) {
        return mode == scene::kArena     ? endpoint::updatePlayerRank
               : mode == scene::kContest ? endpoint::updateCompeteData
                                         : endpoint::plunderNPC;
    }

    // Opens the mode's screen and starts a fight there.
    void fightIn(std::string_view mode) {
        constexpr Tid kLackedPiece = 72313;
        player().stacks.erase(kLackedPiece);  // the sandbox may have handed it over, whatever the panel said
        open(mode);
        if (mode == scene::kArena) {
            const int ownRank = std::stoi(textOf("myrank").substr(std::string_view("当前排名:").size()));
            tapBeside(fmt::format("排名:{}", ownRank - 1), "tiaozhan");  // the sandbox moves the player on a win
        } else if (mode == scene::kContest) {
            tap("icon3");
        } else {
            if (!shows("itemAtkBtn")) {  // a way back from a fight may open the screen on its list of opponents
                tapThenSettle("pieceBtn");
                tapThenSettle("atkBtn");
            }
            tapBeside(pvp::grabState().opponents[0].name, "itemAtkBtn");
        }
        wait(0.5);
    }
};

// The win panel cannot be built without three boxes, so an alert stands in for it; closing it must still lead back.
TEST_F(Handoff, AWinWhoseBoxesCannotBeReadStillLeadsBackToTheModesScreen) {
    const std::pair<std::string_view, Json> cases[] = {
        {scene::kArena, Json::object({{"money", 5}, {"reward", "90033*5,98000*3000"}})},
        {scene::kContest, Json()},
        {scene::kGrab, Json::object({{"reward", "box,box,box"}, {"success", 0}})},
    };
    for (const auto& [mode, reward] : cases) {
        editData(fightPath(mode), [&reward = reward](Json& data) {
            data.member("replay").member("replay").set("win", "1");
            data.set("reward", reward);
        });
        fightIn(mode);
        watchBattle();
        EXPECT_TRUE(shows("服务器传过来奖励错误")) << mode;
        EXPECT_FALSE(shows("selectBtn_1")) << mode;
        tapThenSettle("sureBtn");
        settle();
        EXPECT_EQ(scene(), mode);
    }
}

// The reply to a won fight may come garbled, with a level that no player has; the merge keeps the real one, so the
// way back passes the mode's level gate.
TEST_F(Handoff, AGarbledLevelInTheFightsReplyDoesNotShutTheWayBack) {
    const int level = global().playerInfo.getLevel();
    editData(endpoint::updatePlayerRank, [](Json& data) {
        data.member("replay").member("replay").set("win", "1");
        data.member("cardPlayer").set("level", -1);
    });
    fightIn(scene::kArena);
    watchBattle();
    EXPECT_EQ(global().playerInfo.getLevel(), level);
    EXPECT_TRUE(confirmResult());
    EXPECT_EQ(scene(), scene::kArena);
}

// Either panel's confirm leads back to the mode's screen. Should that way be refused all the same, the player is not
// left on a fight that is over.
TEST_F(Handoff, AFightLeadsBackToItsModeOrHomeWhenThatIsRefused) {
    const int level = global().playerInfo.getLevel();
    const std::tuple<std::string_view, bool, bool> fights[] = {
        {scene::kArena, true, true},    {scene::kArena, false, false}, {scene::kContest, false, true},
        {scene::kContest, true, false}, {scene::kGrab, true, true},    {scene::kGrab, false, false}};
    for (const auto& [mode, won, refused] : fights) {
        decide(fightPath(mode), won);
        fightIn(mode);
        watchBattle();
        if (refused) global().playerInfo.setLevel(1);  // below every mode's gate
        EXPECT_EQ(confirmResult(), won) << mode;
        EXPECT_EQ(scene(), refused ? scene::kHome : mode) << mode << (won ? " won" : " lost");
        global().playerInfo.setLevel(level);
    }
}

// Each fight tells its own panel whether it was a grab: nothing of an earlier fight of another mode is left over.
TEST_F(Handoff, OnlyAGrabWinWithoutThePieceSaysThePieceWasNotTaken) {
    const std::tuple<std::string_view, bool, bool> fights[] = {
        {scene::kArena, false, false}, {scene::kGrab, true, true},   {scene::kContest, true, false},
        {scene::kGrab, false, false},  {scene::kArena, true, false},
    };
    for (const auto& [mode, won, saysNotTaken] : fights) {
        decide(fightPath(mode), won);
        fightIn(mode);
        ASSERT_EQ(scene(), scene::kReplayBattle) << mode;
        watchBattle();
        EXPECT_EQ(shows("failedTextContent"), saysNotTaken) << mode;
        EXPECT_EQ(confirmResult(), won) << mode;
        EXPECT_EQ(scene(), mode);
    }
}

}  // namespace
}  // namespace vesk

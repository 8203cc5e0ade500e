// The fixture of scenario tests: a driver on a fresh client and sandbox, whose user is the veteran.
//
//     TEST_F(Scenario, SellsASpareHero) {
//         logIn();
//         tap("mainbeibaobg");
//         ...
//         EXPECT_EQ(sent(endpoint::deleteRoles), "ids=7&key=25001");
//     }
//
// A test fails on any error that reached the error hook and that it did not take with `takeErrors`.
#pragma once

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "drive/Driver.h"
#include "drive/ScriptedChannel.h"
#include "drive/ScriptedTransport.h"
#include "frame/Client.h"
#include "frame/HttpUtil.h"
#include "frame/SceneUtil.h"
#include "sandbox/Player.h"
#include "sandbox/Sandbox.h"

namespace vesk {

// A driver with the steps that scenario tests share: the fixture is one, and so is a second player.
class TestDriver : public Driver {
public:
    using Driver::Driver;

    // A tap, and then what it starts runs to its end.
    void tapThenSettle(std::string_view nameOrText);
    void tapThenSettle(Vec2 point);
    void tapThenSettle(const Node& node);
    void tapThenSettle(std::initializer_list<std::string_view> inTurn);
    // For rows: scrolls the lists until the landmark shows, taps the match beside it, and settles.
    void tapInRow(std::string_view landmark, std::string_view nameOrText);
    // Taps one of the visible matches, counted from the topmost.
    void tapRow(std::string_view nameOrText, std::size_t fromTop);
    // Taps an edit box and types into it.
    void fillIn(std::string_view box, std::string_view text);

    // What a box shows only in part, as a reader sees it at rest: those of its lines of text that its foot or top cuts
    // in two, and those of its nodes of the given names (rows of icons) that it cuts.
    std::vector<std::string> cutInBox(const SeenNode& box, std::initializer_list<std::string_view> rowNames = {});
};

class Scenario : public testing::Test, public TestDriver {
protected:
    explicit Scenario(std::string user = "veteran");
    ~Scenario() override;

    // Goes to a scene directly, and lets its first requests and its opening finish.
    void open(std::string_view sceneName);
    // The user as the sandbox holds it. A change made before `logIn` is what the client then loads.
    sandbox::Player& player() { return sandbox().player(settings().user); }
    // The query of the last request for a path, as it went out.
    std::string sent(std::string_view path);

    std::vector<std::string> takeErrors() { return std::exchange(errors(), {}); }
    const std::string& logged() const { return log_; }

private:
    std::string log_;
};

// A fixture of `Base` in a window 640 pixels wide and as many high as the test's parameter.
template <typename Base = Scenario>
class AtHeight : public Base, public testing::WithParamInterface<int> {
protected:
    AtHeight() {
        this->settings().width = 640;
        this->settings().height = this->GetParam();
    }
};

}  // namespace vesk

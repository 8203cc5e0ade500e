// What the PvP scenarios share: deciding a fight's outcome, and sitting through its battle.
#pragma once

#include "support/Scenario.h"
#include "ui/Tutorial.h"

namespace vesk {

class PvpScenario : public Scenario {
protected:
    using Scenario::Scenario;

    std::size_t timesSent(std::string_view path) { return transport().requests(path).size(); }

    void editData(std::string_view path, std::function<void(Json& data)> edit) {
        transport().editReply(path, [edit = std::move(edit)](Json& reply) { edit(reply.member("data")); });
    }

    // The next fight for that path is shown as won or lost, whatever the server made of it.
    void decide(std::string_view path, bool won, bool tookPiece = false) {
        editData(path, [=](Json& data) {
            data.member("replay").member("replay").set("win", won ? "1" : "0");
            data.member("reward").set("success", tookPiece ? 1 : 0);
        });
    }

    void watchBattle() {
        EXPECT_EQ(scene(), scene::kReplayBattle);
        waitFor("sureBtn", 600);
        wait(1.5);
    }

    // Leaves the result panel, and tells whether it was the winner's.
    bool confirmResult() {
        const bool won = shows("selectBtn_1");
        if (won) tapThenSettle("selectBtn_1");
        tapThenSettle("sureBtn");
        return won;
    }

    bool playBattle() {
        watchBattle();
        return confirmResult();
    }

    void setLocalTime(int hour, int minute, int second) {
        CivilTime time = clock().localTime(clock().nowSeconds());
        time.hour = hour, time.minute = minute, time.second = second;
        clock().setMs(clock().epochSeconds(time) * 1000);
    }
};

}  // namespace vesk

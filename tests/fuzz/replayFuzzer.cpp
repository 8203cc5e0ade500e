// A replay is played on the real battle screen, and must come to its end.
#include "Fuzz.h"
#include "base/Random.h"
#include "data/Tables.h"
#include "engine/Scheduler.h"
#include "frame/Client.h"
#include "frame/SceneUtil.h"
#include "sandbox/Fight.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Seeding.h"
#include "sandbox/World.h"
#include "screens/battle/Battle.h"

namespace vesk::fuzz {

std::vector<std::string> seeds(Driver& driver) {
    Random random;
    const auto side = [&](int bot) {
        return sandbox::lineupSide(tables(), driver.sandbox().world().view(sandbox::botId(bot)));
    };
    std::vector<std::string> replays;
    // Eight seeds, from bots 0, 6 and so on to 42, each against the bot eleven further on: 0 meets
    // 11 and 42 meets 53.
    for (int bot = 0; bot < 48; bot += 6) {
        BattleReplay replay = sandbox::fight(tables(), random, side(bot), side(bot + 11));
        // The minimum keeps `resize` from lengthening a fight of fewer than two turns with blank
        // ones; it only cuts.
        replay.turns.resize(std::min<std::size_t>(replay.turns.size(), 2));
        replays.push_back(replay.toJson().dump());
    }
    return replays;
}

void feed(Driver& driver, std::string_view input) {
    constexpr double kHaste = 30, kLongestSeconds = 600;
    // Input that is not JSON goes on as a default `Json`, so `fromJson` alone decides whether
    // there is a replay to play.
    const auto replay = BattleReplay::fromJson(Json::parse(input).value_or(Json()));
    if (!replay) return;

    bool ended = false;
    const GivenBattle battle{.replay = replay, .onEnd = [&ended](Node&) { ended = true; }};
    // The name alternates, so each input switches to a scene named otherwise than the running one.
    switchScene(driver.scene() == "one" ? "other" : "one", [&](Node& parent) { battleSceneInitAdv(parent, battle); });
    driver.frames(1);
    director().scheduler().setTimeScale(kHaste);
    driver.waitUntil([&ended] { return ended; }, kLongestSeconds);
}

}  // namespace vesk::fuzz

// A wave's chief is drawn larger than his men, at the same places: his frame and his name plate still cover no other
// card, at any height.
#include "BattleScenario.h"

namespace vesk {
namespace {

class BigCard : public AtHeight<BattleScenario> {};

// The last stage of world 1 ends on the bandits' chief, who stands behind one of his men.
TEST_P(BigCard, TheChiefOfTheLastStageOfWorld1CoversNoNeighbour) {
    constexpr CardSlotId kChief = 17;
    logIn();
    global().selectWorldId = 1;
    open(scene::kWorldMap);
    const auto stages = findAll("onReadyGame");
    tapThenSettle(std::ranges::max(stages, {}, [](const SeenNode& stage) { return stage.node->tag(); }).touchPoint);
    tap("fightBtn");
    waitUntil(
        [this] {
            const battle::BattleRole* chief = field().getBattleRole(kChief);
            return chief && chief->look().scale > 1 && chief->isShown() && chief->position() == chief->getZero();
        },
        kLongestFight);

    const battle::BattleRole& chief = card(kChief);
    const auto* man = field().getBattleRole(12);
    ASSERT_TRUE(man && man->isShown()) << "one of his men stands before him";
    for (const battle::BattleRole* other : field().allCards()) {
        if (other == &chief) continue;
        for (const Rect& his : {chief.nameBox(), chief.pictureBox()}) {
            for (const Rect& theirs : {other->nameBox(), other->pictureBox()}) {
                EXPECT_TRUE(his.intersection(theirs).empty())
                    << "over card " << other->id() << ": " << his.y << " to " << his.top() << " against " << theirs.y
                    << " to " << theirs.top();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, BigCard, testing::Values(854, 960, 1136, 1386));

}  // namespace
}  // namespace vesk

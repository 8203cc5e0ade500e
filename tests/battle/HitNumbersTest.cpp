// The numbers of a skill's hits stay readable: those on one card never overlap one another, and none leaves the
// window, on the shortest and on a tall one, in a given fight, in the tower and in the prologue.
#include "BattleScenario.h"
#include "net/Endpoints.h"

namespace vesk {
namespace {

constexpr int kFourCuts = 210007, kStorm = 215101, kBurnTick = 120000;
constexpr std::string_view kNumber = "battle/war_text/war_num";

struct ShownNumber {
    const Node* card = nullptr;  // whose hit it shows
    std::vector<Rect> parts;     // the digits, and the critical word when shown, in window points
};

class HitNumbers : public AtHeight<BattleScenario> {
protected:
    // Every frame until `done`: each number on show, on its card.
    void watch(const std::function<bool()>& done) {
        constexpr int kMostFrames = 120 * 60;
        for (int frame = 0; frame < kMostFrames && !done(); ++frame) {
            frames(1);
            look();
        }
        ASSERT_TRUE(done());
    }

    void look() {
        const Rect window{0, 0, windowSize().width, windowSize().height};
        std::vector<ShownNumber> shown;
        for (const SeenNode& seen : nodes()) {
            if (seen.node->name() != kNumber) continue;
            const auto& number = static_cast<const Layout&>(*seen.node);
            if (!number.node("lift").isShown() || number.digits("number").pictureName() == "Text_WarNumber_02")
                continue;
            ShownNumber each{.card = cardOf(number)};
            each.parts.push_back(number.node("number").worldBox());
            if (number.node("critical").isVisible()) {
                each.parts.push_back(number.node("critical").worldBox());
                ++criticalsSeen_;
            }
            for (const Rect& part : each.parts) {
                constexpr float kSlack = 0.01f;
                EXPECT_TRUE(part.x > -kSlack && part.y > -kSlack && part.right() < window.right() + kSlack &&
                            part.top() < window.top() + kSlack)
                    << "a number from " << part.x << ", " << part.y << " to " << part.right() << ", " << part.top();
            }
            shown.push_back(std::move(each));
        }

        for (std::size_t i = 0; i < shown.size(); ++i) {
            int onTheCard = 1;
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                if (shown[i].card != shown[j].card) continue;
                ++onTheCard;
                for (const Rect& one : shown[i].parts) {
                    for (const Rect& other : shown[j].parts) {
                        EXPECT_TRUE(one.intersection(other).empty())
                            << "two numbers over " << shown[i].card->name() << " at " << one.y << " and " << other.y;
                    }
                }
            }
            mostOnACard_ = std::max(mostOnACard_, onTheCard);
        }
    }

    // The card that a number was thrown over: the nearest when it first shows, since it stays where it lands.
    const Node* cardOf(const Layout& number) {
        if (const auto known = owners_.find(&number); known != owners_.end()) return known->second;
        const Node* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const battle::BattleRole* card : field().allCards()) {
            const Vec2 apart = card->worldPosition() - number.worldPosition();
            const float distance = apart.x * apart.x + apart.y * apart.y;
            if (distance < best) best = distance, nearest = card;
        }
        return owners_[&number] = nearest;
    }

    // Both sides in full, each striking the other's six with a critical skill of several hits.
    static BattleReplay criticalBarrage() {
        BattleReplay replay;
        ReplayAction cuts{2, kFourCuts, {}}, storm{12, kStorm, {}}, tick{17, kBurnTick, {}};
        for (int entry = 1; entry <= slot::kPerSide; ++entry) {
            const CardSlotId own = slot::ofEntry(entry), enemy = slot::ofEntry(entry, true);
            replay.cards.push_back({own, 12000 + entry, 90'000'000, 90'000'000, 2});
            replay.cards.push_back({enemy, 15006 + 2 * entry, 90'000'000, 90'000'000, 2});
            cuts.effects.push_back({enemy, Effect::Mark, ReplayMark::kCritical});
            cuts.effects.push_back({enemy, Effect::Damage, 4'000'000 + entry});
            storm.effects.push_back({own, Effect::Mark, ReplayMark::kCritical});
            storm.effects.push_back({own, Effect::Damage, 3'000'000 + entry});
        }
        tick.effects.push_back({17, Effect::Mark, ReplayMark::kCritical});
        tick.effects.push_back({17, Effect::Damage, 987'654});
        replay.turns = {{cuts, storm, tick}};
        return replay;
    }

    int criticalsSeen_ = 0, mostOnACard_ = 0;
    std::map<const Node*, const Node*> owners_;
};

TEST_P(HitNumbers, CriticalHitsOnEveryPlaceStandApartInTheWindow) {
    logIn();
    int ends = 0;
    startGivenBattle({.replay = criticalBarrage(), .onEnd = [&](Node&) { ++ends; }});
    watch([&] { return ends > 0; });
    EXPECT_GT(criticalsSeen_, 0);
    EXPECT_GE(mostOnACard_, 3) << "the hits came faster than their numbers fade";
}

TEST_P(HitNumbers, TheTowerBossTakesCriticalsInTheWindow) {
    logIn();
    open(scene::kTower);
    BattleReplay barrage = criticalBarrage();
    barrage.win = true;
    transport().answerData(endpoint::updateTower,
                           Json::object({{"replay", PvpReplay{barrage, 0, 42000, 39000}.toJson()},
                                         {"reward", Json::object({{"money", 200}, {"expPoint", 10}})},
                                         {"message", ""}}));
    tap("bossBtn");
    watch([this] { return shows("battle/war_Settlement_01"); });
    EXPECT_GT(criticalsSeen_, 0);
    EXPECT_GE(mostOnACard_, 3);
}

TEST_P(HitNumbers, ThePrologueCriticalsStandApart) {
    logIn();
    startPrologue();
    watch([this] {
        if (shows("tutorial/ui_talk_01")) tap(Vec2{160, 60});
        return criticalsSeen_ > 0 && !runningScene().findDescendant(std::string(kNumber));
    });
    EXPECT_GE(mostOnACard_, 3);
}

INSTANTIATE_TEST_SUITE_P(Heights, HitNumbers, testing::Values(854, 1386));

}  // namespace
}  // namespace vesk

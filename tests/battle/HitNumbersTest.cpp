// The numbers of a skill's hits stay readable: those on one card never overlap one another, and none leaves the
// window, on the shortest and on a tall one, in a given fight, in the tower and in the prologue.
#include <set>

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

    // The card that a number was thrown over: the nearest when it first shows, since it stays where it lands. A number
    // is known by a handle, not by its address: a number made after another has gone may stand where that one stood.
    const Node* cardOf(const Layout& number) {
        std::erase_if(owners_, [](const Owner& each) { return !each.number; });
        const auto known = std::ranges::find(owners_, &number, [](const Owner& each) { return each.number.get(); });
        if (known != owners_.end()) return known->card;
        const Node* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const battle::BattleRole* card : field().allCards()) {
            const Vec2 apart = card->worldPosition() - number.worldPosition();
            const float distance = apart.x * apart.x + apart.y * apart.y;
            if (distance < best) best = distance, nearest = card;
        }
        owners_.push_back({number, nearest});
        return nearest;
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
    // A card lasts as long as the numbers over it: the field takes both away together.
    struct Owner {
        Handle<const Layout> number;
        const Node* card;
    };
    std::vector<Owner> owners_;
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

// Where a hit's number is thrown, what it shows, and how long it stays: whatever its lift does to its drawing.
class HitNumberPlace : public BattleScenario {
protected:
    HitNumberPlace() {
        logIn();
        startGivenBattle({.replay = skirmish(), .onEnd = [](Node&) {}});
        frames(1);
    }

    std::vector<Layout*> numbers() {
        std::vector<Layout*> all;
        for (Node* child : field().children()) {
            if (child->name() == kNumber) all.push_back(static_cast<Layout*>(child));
        }
        return all;
    }
    Layout& hit(battle::BattleRole& target, battle::Hit hit) {
        const std::vector<Layout*> before = numbers();
        target.damage(hit);
        for (Layout* number : numbers()) {
            if (std::ranges::find(before, number) == before.end()) return *number;
        }
        throw Error("the hit threw no number");
    }
};

// In the field's units, where the card layer stands at the art scale.
long fieldUnits(float points) {
    return std::lround(points / kArtScale);
}

TEST_F(HitNumberPlace, TheNumberShowsTheFlooredShareWhereItsHitLands) {
    struct Case {
        int skillId;
        bool critical;
        double share;
        std::string text, digits, icon;
    };
    const Case cases[] = {
        {0, false, 250.9, "/250", "Text_WarNumber_03", ""},
        {0, true, 0.4, "/1", "Text_WarNumber_01", ""},
        {kBurnTick, true, 99, "/99", "Text_WarNumber_01", "Text/Text_War_03"},
        {130000, false, 7, "/7", "Text_WarNumber_03", "Text/Text_War_02"},
    };
    battle::BattleRole& target = card(11);
    for (const Case& each : cases) {
        target.criticle = each.critical;
        Layout& number = hit(target, {.value = each.share, .scattered = true, .skillId = each.skillId});
        EXPECT_EQ(number.z(), 50000);
        EXPECT_EQ(number.digits("number").text(), each.text);
        EXPECT_EQ(number.digits("number").pictureName(), each.digits);
        EXPECT_EQ(number.node("critical").isVisible(), each.critical) << each.text;
        if (each.critical) {
            const Vec2 word = number.node("critical").position();
            EXPECT_EQ((std::pair{fieldUnits(word.x), fieldUnits(word.y)}), (std::pair{0L, 75L}));
        }
        if (each.icon.empty()) {
            const Vec2 aside = number.position() - target.position();
            for (const float way : {aside.x, aside.y}) {
                EXPECT_THAT(fieldUnits(way), testing::AnyOf(-30, 0, 30));
            }
            continue;
        }
        // A tick's number stands 90 above the card without a move aside, its icon left of the digits.
        const Vec2 rise = number.position() - target.position();
        EXPECT_EQ((std::pair{rise.x, fieldUnits(rise.y)}), (std::pair{0.0f, 90L}));
        EXPECT_EQ(number.sprite("tick").pictureName(), each.icon);
        const float width = number.node("number").size().width;
        const Vec2 icon = number.node("tick").position();
        EXPECT_EQ((std::pair{fieldUnits(icon.x + width / 2), icon.y}), (std::pair{-80L, 0.0f})) << each.icon;
    }
    target.criticle = false;

    // The first hit of a skill lands on the card; the later ones stand aside across and up and down apart.
    EXPECT_EQ(hit(target, {.value = 10}).position(), target.position());
    std::set<long> across, upAndDown;
    bool apart = false;
    for (int later = 0; later < 40; ++later) {
        const Vec2 aside = hit(target, {.value = 10, .scattered = true}).position() - target.position();
        across.insert(fieldUnits(aside.x)), upAndDown.insert(fieldUnits(aside.y));
        apart = apart || aside.x != aside.y;
    }
    EXPECT_EQ(across, (std::set<long>{-30, 0, 30}));
    EXPECT_EQ(upAndDown, across);
    EXPECT_TRUE(apart);
}

// More numbers than a card has room for: the oldest stops showing, yet stays on the field as long as the others.
TEST_F(HitNumberPlace, ANumberHiddenEarlyGoesWhenItsAnimationEnds) {
    ASSERT_EQ(timeScale(), 1);
    battle::BattleRole& target = card(16);
    Handle<Layout> first = hit(target, {.value = 5});
    for (int later = 0; later < 4; ++later) hit(target, {.value = 5, .scattered = true});
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isVisible());
    wait(0.5);
    EXPECT_TRUE(first) << "taken away before its animation ended";
    wait(0.5);
    EXPECT_FALSE(first);
    EXPECT_TRUE(numbers().empty());
}

}  // namespace
}  // namespace vesk

#include <set>

#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "drive/Gallery.h"
#include "drive/Monkey.h"
#include "engine/Button.h"
#include "engine/Layout.h"
#include "screens/battle/BattleField.h"
#include "support/Scenario.h"

namespace vesk {
namespace {

using WholeGame = Scenario;

// Loading a layout also finds every picture, style and animated node that it names.
TEST_F(WholeGame, EveryLayoutLoads) {
    client();
    const std::string folder = assetFolder() + "/layouts/";
    for (const std::string& file : listFiles(folder)) {
        const bool isTemplate = readFile(folder + file)->find("params=") != std::string::npos;
        if (file != "theme.xml" && !isTemplate) director().guard([&] { Layout loaded(file); });
    }
}

void collectButtons(Node& node, std::vector<const Button*>& buttons) {
    if (const auto* button = dynamic_cast<const Button*>(&node)) buttons.push_back(button);
    for (Node* child : node.children()) collectButtons(*child, buttons);
}

// The shared pressed look shrinks a button to 0.9. Only these keep their size: the sound switches, the countdown
// plaque, and the contest's rivals, whose one picture stands for all their states.
TEST_F(WholeGame, EveryButtonOfALayoutHasTheSharedPressedLookOrNone) {
    const std::set<std::string> keepTheirSize{"beijingyinyueOpen",
                                              "beijingyinyueClose",
                                              "yinxiaoOpen",
                                              "yinxiaoClose",
                                              "cooldownBtn",
                                              "icon1",
                                              "icon2",
                                              "icon3"};
    client();
    const std::string folder = assetFolder() + "/layouts/";
    for (const std::string& file : listFiles(folder)) {
        const bool isTemplate = readFile(folder + file)->find("params=") != std::string::npos;
        if (file == "theme.xml" || isTemplate) continue;
        director().guard([&] {
            Layout loaded(file);
            std::vector<const Button*> buttons;
            collectButtons(loaded, buttons);
            for (const Button* button : buttons) {
                const float scale = keepTheirSize.contains(button->name()) ? 1.f : 0.9f;
                EXPECT_EQ(button->pressedScale(), scale) << file << " " << button->name();
            }
        });
    }
}

// Most crosses are mere pictures that leave the tap to the popup's backdrop, so a list or button could take it.
void expectCrossCloses(Driver& driver, const std::string& entryName) {
    const auto crosses = [&driver] {
        std::vector<SeenNode> nodes = driver.nodes();
        std::erase_if(nodes, [](const SeenNode& node) { return node.picture != "theme/close"; });
        return nodes;
    };
    const std::vector<SeenNode> before = crosses();
    if (before.empty()) return;
    driver.tap(before.back().touchPoint);
    driver.settle();
    EXPECT_LT(crosses().size(), before.size()) << entryName;
}

class GalleryAtHeight : public Scenario, public testing::WithParamInterface<int> {};

// With a home folder, as `vesk-drive --home DIR gallery` runs: what one entry chooses there must not reach the next.
TEST_P(GalleryAtHeight, OpensEveryEntryWithoutAnError) {
    const TemporaryFolder home;
    DriveSettings settings;
    settings.home = home.path();
    settings.width = 640;
    settings.height = 2 * GetParam();
    for (const gallery::Entry& entry : gallery::allEntries()) {
        const auto closeByCross = [&entry](Driver& driver) { expectCrossCloses(driver, entry.name); };
        EXPECT_THAT(gallery::open(entry, settings, closeByCross), testing::IsEmpty()) << entry.name;
    }
}

INSTANTIATE_TEST_SUITE_P(, GalleryAtHeight, testing::Values(427, 480, 568, 693), testing::PrintToStringParamName());

// Each result panel of the gallery stands over its own kind of fight: the PvP panels over another player's lineup,
// led by that player, and the money tree's over the tree, with the fight's running counters.
TEST_F(WholeGame, TheGallerysResultPanelsStandOverTheirOwnKindOfFight) {
    const auto field = [] { return dynamic_cast<battle::BattleField*>(runningScene().findDescendant("cardNode")); };
    const auto ledByTheOpponent = [&](Driver& driver) {
        ASSERT_NE(field(), nullptr);
        const bool named = std::ranges::any_of(driver.nodes(), [&](const SeenNode& seen) {
            return seen.text == "柳如烟" && seen.node->isInside(*field());
        });
        EXPECT_TRUE(named) << "the opponent's leader is on the field";
    };
    const auto theTreesFight = [&](Driver& driver) {
        ASSERT_NE(field(), nullptr);
        EXPECT_NE(field()->getBattleRole(12), nullptr);
        EXPECT_EQ(field()->getBattleRole(12)->card().tid, 19911);
        EXPECT_TRUE(driver.shows("map/war_yaoqianshu"));
        EXPECT_NE(driver.textOf("waryaoqianshu_hp"), "0");
    };
    const std::map<std::string, std::function<void(Driver&)>> behind{{"battle_pvp_won", ledByTheOpponent},
                                                                     {"battle_pvp_lost", ledByTheOpponent},
                                                                     {"battle_money_tree", theTreesFight}};
    int checked = 0;
    for (const gallery::Entry& entry : gallery::allEntries()) {
        const auto check = behind.find(entry.name);
        if (check == behind.end()) continue;
        ++checked;
        EXPECT_THAT(gallery::open(entry, {}, check->second), testing::IsEmpty()) << entry.name;
    }
    EXPECT_EQ(checked, 3);
}

struct Play {
    const char* user;
    bool faults;  // whether the network misbehaves
    int steps;
    std::uint64_t seed = 1;
};

void PrintTo(const Play& play, std::ostream* out) {
    *out << play.user << (play.faults ? " over a bad network, " : ", ") << play.steps << " steps, seed " << play.seed;
}

class RandomPlay : public Scenario, public testing::WithParamInterface<Play> {};

TEST_P(RandomPlay, MeetsNoErrorAndNoDeadEnd) {
    const auto& [user, faults, steps, seed] = GetParam();
    DriveSettings played;
    played.user = user;
    played.seed = seed;  // also that of the client and the sandbox, as with `vesk-drive --seed`
    TestDriver driver({.settings = played});
    const MonkeyReport report = playAtRandom(driver, steps, faults);
    EXPECT_THAT(report.problems, testing::IsEmpty());
    EXPECT_THAT(report.scenes, testing::Contains(std::string(scene::kHome)));
}

// The veterans of a guild's other standings are there for its screens. A good network gets them there within a few
// hundred steps. The seeded plays are those that once found a dead end: this one a garbled level in the reply to a won
// arena fight, which shut the way back from it.
INSTANTIATE_TEST_SUITE_P(, RandomPlay,
                         testing::Values(Play{"veteran", false, 1500}, Play{"veteran", true, 1500},
                                         Play{"newcomer", false, 1500}, Play{"newcomer", true, 1500},
                                         Play{"drifter", false, 500}, Play{"member", false, 500},
                                         Play{"new", true, 36130, 6124175428675919099}),
                         [](const testing::TestParamInfo<Play>& info) {
                             const Play& play = info.param;
                             return std::string(play.user) + (play.faults ? "OverABadNetwork" : "") +
                                    (play.seed == 1 ? "" : "Seed" + std::to_string(play.seed));
                         });

}  // namespace
}  // namespace vesk

// The level-up panel over the win panel, which stays in view beneath it, at every height.
#include <set>

#include "BattleScenario.h"

namespace vesk {
namespace {

constexpr std::string_view kWinPanel = "battle/war_Settlement_01", kLevelUpPanel = "battle/ui_Upgrade";

// 640 pixels across: 427, 480, 568 and 693 points high.
class LevelUpOverWin : public AtHeight<BattleScenario> {
protected:
    LevelUpOverWin() {
        logIn();
        PlayerInfo& player = global().playerInfo;
        // The level before the win is set one below the present one. That gap counts as a level
        // gained, so the level-up panel opens and the wait for levelNode2 can end.
        player.tempLevel = player.getLevel() - 1;
        player.tempExp = 0;
        showWinResult({1830, 450, 10, "90033*6,43203*1,12101*1"}, {"晒网滩", 3, 2, 2}, runningScene(), {});
        waitFor("levelNode2");
        wait(1);  // its frame and heading have landed
    }

    const Node& panel(std::string_view layout) { return *find(layout).node; }
};

TEST_P(LevelUpOverWin, CoversNeitherTheTitleNorTheFiguresOfTheWin) {
    const Node& win = panel(kWinPanel);
    const Node& levelUp = panel(kLevelUpPanel);
    const Rect window{0, 0, windowSize().width, windowSize().height};
    // The slack lets an edge that is off by a rounding error of up to 0.01 count as inside.
    const auto inside = [](const Rect& box, const Rect& room) {
        constexpr float kSlack = 0.01f;
        return box.x >= room.x - kSlack && box.y >= room.y - kSlack && box.right() <= room.right() + kSlack &&
               box.top() <= room.top() + kSlack;
    };
    // Gives the listed part that a node is or lies in, and an empty view for the rest of the win
    // panel. A node under two listed parts counts for the earlier one. Each part must exist, since
    // the search result is dereferenced unchecked.
    const auto titleOrFigure = [&win](const Node& node) -> std::string_view {
        for (const std::string_view part : {"titleNode", "starLayout", "nameText", "diffcultyParent", "moneyText",
                                            "expPointText", "expText", "levelText", "expBar"}) {
            const Node& named = *win.findDescendant(part);
            if (&node == &named || node.isInside(named)) return part;
        }
        return {};
    };

    std::vector<Rect> winParts, levelUpParts;
    std::set<std::string_view> partsSeen;
    // Places in the list of seen nodes, compared below as depth.
    std::optional<std::size_t> lastOfWin, dim, firstOfLevelUp;
    const std::vector<SeenNode> seen = nodes();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Node& node = *seen[i].node;
        const Rect& box = seen[i].box;
        if (node.isInside(win)) {
            // Overwritten by each node of the win, boxless ones too, so it ends at the last of
            // them.
            lastOfWin = i;
            const std::string_view part = titleOrFigure(node);
            if (part.empty() || box.empty()) continue;
            partsSeen.insert(part);
            winParts.push_back(box);
        } else if (node.isInside(levelUp) && node.kind() == "layer") {
            // The arguments are swapped on purpose: the window must fit in the layer, which shows
            // that the layer covers all of it.
            if (!firstOfLevelUp && node.color().a == 123 && inside(window, box)) dim = i;
        } else if (node.isInside(levelUp) && &node != &levelUp && !box.empty()) {
            if (!firstOfLevelUp) firstOfLevelUp = i;
            levelUpParts.push_back(box);
            EXPECT_TRUE(inside(box, window)) << node.name() << " reaches out of the window";
        }
    }
    // All three are dereferenced next, so a missing one has to stop the test here.
    ASSERT_TRUE(lastOfWin && dim && firstOfLevelUp);
    EXPECT_TRUE(*lastOfWin < *dim && *dim < *firstOfLevelUp) << "the black layer lies between the two panels";
    EXPECT_EQ(partsSeen.size(), 9u) << "each of the win's title and figures is in view";
    for (const Rect& part : winParts) {
        for (const Rect& over : levelUpParts) {
            EXPECT_TRUE(part.intersection(over).empty()) << "a part of the win at " << part.x << ", " << part.y;
        }
    }
}

// Window heights in pixels, two to a point: 854 gives 427.
INSTANTIATE_TEST_SUITE_P(Heights, LevelUpOverWin, testing::Values(854, 960, 1136, 1386));

}  // namespace
}  // namespace vesk

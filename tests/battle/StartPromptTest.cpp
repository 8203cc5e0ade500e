// The start prompt of a wave is up while its report is in flight: it stands beside the loading box, between the rows,
// over no card's name, at any height. Its glow is left out: it only shines through.
#include "screens/battle/Battle.h"
#include "support/Scenario.h"

namespace vesk {
namespace {

class StartPrompt : public AtHeight<Scenario> {};

Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

TEST_P(StartPrompt, StandsClearOfTheNamesAndOfTheLoadingBox) {
    logIn();
    transport().hold(endpoint::updateNormalWroldProcess);
    ReplyEnvelope start;
    start.data = Json::object({{"id", 10300}, {"processId", "7"}});
    pveResponse(start, 1);
    waitFor("startBtn");
    wait(1);

    const Node& prompt = *find("startTips").node;
    const Node& loading = *find("badge").node;
    Rect promptBox, loadingBox;
    std::vector<Rect> plates;
    for (const SeenNode& seen : nodes()) {
        if (seen.node->isInside(prompt) && seen.picture != "theme/rays") promptBox = unite(promptBox, seen.box);
        if (seen.node->isInside(loading)) loadingBox = unite(loadingBox, seen.box);
        if (seen.picture == "parts/name_plate") plates.push_back(seen.box);
    }
    ASSERT_FALSE(promptBox.empty());
    ASSERT_FALSE(loadingBox.empty()) << "the report is still in flight";
    ASSERT_FALSE(plates.empty());
    const Rect window{0, 0, windowSize().width, windowSize().height};
    EXPECT_EQ(promptBox.intersection(window), promptBox) << "the prompt leaves the window";
    EXPECT_TRUE(promptBox.intersection(loadingBox).empty()) << "the prompt is under the loading box";
    for (const Rect& plate : plates) {
        EXPECT_TRUE(promptBox.intersection(plate).empty())
            << "the prompt covers a name at " << plate.x << ", " << plate.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, StartPrompt, testing::Values(854, 960, 1136, 1386));

}  // namespace
}  // namespace vesk

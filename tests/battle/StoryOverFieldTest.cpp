// A story dialogue over a battle leaves the names of every card on the field in view, at any height.
#include "screens/battle/Battle.h"
#include "support/Scenario.h"

namespace vesk {
namespace {

constexpr std::string_view kTalk = "tutorial/ui_talk_01";

class StoryOverField : public AtHeight<Scenario> {};

TEST_P(StoryOverField, TheFirstLinesOfThePrologueHideNoCardName) {
    logIn();
    startPrologue();
    wait(9);
    ASSERT_TRUE(shows(kTalk));
    const Node& talk = *find(kTalk).node;
    std::vector<Rect> talkBoxes, plates;
    for (const SeenNode& seen : nodes()) {
        if (seen.node->isInside(talk) && (seen.picture == "theme/popup_paper" || seen.picture == "theme/title")) {
            talkBoxes.push_back(seen.box);
        }
        if (seen.picture == "parts/name_plate" && !seen.node->isInside(talk)) plates.push_back(seen.box);
    }
    ASSERT_FALSE(talkBoxes.empty());
    EXPECT_EQ(plates.size(), 12u) << "both sides' two rows are on the field";
    for (const Rect& plate : plates) {
        for (const Rect& box : talkBoxes) {
            EXPECT_TRUE(plate.intersection(box).empty()) << "a name at " << plate.x << ", " << plate.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, StoryOverField, testing::Values(854, 1386));

}  // namespace
}  // namespace vesk

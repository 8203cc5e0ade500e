// A story dialogue over a battle leaves the names of the player's front row in view, at any height.
#include "screens/battle/Battle.h"
#include "support/Scenario.h"

namespace vesk {
namespace {

constexpr std::string_view kTalk = "tutorial/ui_talk_01";
// The front row of the prologue's fixed lineup.
constexpr const char* kFrontRow[] = {"沈岳亭", "顾寒汀", "铁万钧"};

class StoryOverField : public AtHeight<Scenario> {};

TEST_P(StoryOverField, TheFirstLinesOfThePrologueHideNoNameOfTheFrontRow) {
    logIn();
    startPrologue();
    wait(9);
    ASSERT_TRUE(shows(kTalk));
    const Node& talk = *find(kTalk).node;
    std::vector<Rect> talkBoxes;
    for (const SeenNode& seen : nodes()) {
        if (seen.node->isInside(talk) && (seen.picture == "theme/popup_paper" || seen.picture == "theme/title")) {
            talkBoxes.push_back(seen.box);
        }
    }
    ASSERT_FALSE(talkBoxes.empty());
    for (const char* name : kFrontRow) {
        const Rect label = find(name).box;
        for (const Rect& box : talkBoxes) EXPECT_TRUE(label.intersection(box).empty()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, StoryOverField, testing::Values(854, 1386));

}  // namespace
}  // namespace vesk

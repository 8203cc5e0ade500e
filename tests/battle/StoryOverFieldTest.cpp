// A story dialogue over a battle leaves the names of every card on the field in view, at any height, and shows the
// speaker's own name whole.
#include "engine/Label.h"
#include "screens/battle/Battle.h"
#include "support/Scenario.h"

namespace vesk {
namespace {

constexpr std::string_view kTalk = "tutorial/ui_talk_01";

class StoryOverField : public AtHeight<Scenario> {};

TEST_P(StoryOverField, TheFirstLinesOfThePrologueHideNoCardName) {
    logIn();
    startPrologue();
    // The dialogue needs time to come up; the next assertion stops the test if it has not, because
    // the lookup after it depends on the dialogue being there.
    wait(9);
    ASSERT_TRUE(shows(kTalk));
    const Node& talk = *find(kTalk).node;
    std::vector<Rect> talkBoxes, plates;
    for (const SeenNode& seen : nodes()) {
        // Only the dialogue's paper and title pictures count as cover; its other nodes may overlap
        // a name without failing the test.
        if (seen.node->isInside(talk) && (seen.picture == "theme/popup_paper" || seen.picture == "theme/title")) {
            talkBoxes.push_back(seen.box);
        }
        // Plates inside the dialogue are left out, so that a speaker's plate is neither counted
        // among the cards nor compared with its own paper.
        if (seen.picture == "parts/name_plate" && !seen.node->isInside(talk)) plates.push_back(seen.box);
    }
    // With no boxes the loops below would compare nothing and pass.
    ASSERT_FALSE(talkBoxes.empty());
    EXPECT_EQ(plates.size(), 12u) << "both sides' two rows are on the field";
    for (const Rect& plate : plates) {
        for (const Rect& box : talkBoxes) {
            EXPECT_TRUE(plate.intersection(box).empty()) << "a name at " << plate.x << ", " << plate.y;
        }
    }
}

TEST_P(StoryOverField, TheLongestNameFitsItsPlate) {
    const std::string name = "欧阳长风踏雪寻梅剑胆琴心";  // as many characters as role creation takes
    logIn();
    global().playerInfo.name = name;
    startPrologue();
    wait(9);
    ASSERT_TRUE(shows(kTalk));
    const Rect window{0, 0, windowSize().width, windowSize().height};
    // The order must follow the script, since each pass reads the line now on screen and ends with
    // the tap that brings up the next one.
    for (const std::string speaker : {"right", "left"}) {  // the first line is the assassin's, the second the leader's
        const SeenNode tag = find(speaker + "RoleTipsText");
        const SeenNode plate = find(speaker + "RolePlate");
        const SeenNode line = find("contentText");
        const auto& label = dynamic_cast<const Label&>(*tag.node);
        // The label must be at least as wide as its text measures at the font size in use; half a
        // unit is allowed for rounding.
        EXPECT_GE(label.size().width + 0.5f, textWidth(tag.text, label.fontSize())) << tag.text << " is shrunk";
        EXPECT_GE(label.fontSize(), 9);
        EXPECT_TRUE(plate.box.x >= 0 && plate.box.right() <= window.right()) << "the plate leaves the window";
        // The overlap of plate and text is as large as the text only when the text lies wholly
        // inside the plate.
        const Rect inside = plate.box.intersection(tag.box);
        EXPECT_NEAR(inside.width, tag.box.width, 0.01f) << tag.text << " overflows its plate";
        EXPECT_NEAR(inside.height, tag.box.height, 0.01f) << tag.text << " overflows its plate";
        EXPECT_TRUE(plate.box.intersection(line.box).empty()) << "the plate covers the line";
        if (speaker == "left") {
            EXPECT_EQ(tag.text, name);
        }
        tapThenSettle(Vec2{160, 60});
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, StoryOverField, testing::Values(854, 1386));

}  // namespace
}  // namespace vesk

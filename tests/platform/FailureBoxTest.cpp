#include <gmock/gmock.h>

#include "platform/FailureBox.h"

namespace vesk {
namespace {

TEST(FailureBox, TheLineIsWrappedToTheColumnsWithChineseCharactersTakingTwo) {
    const struct {
        const char* text;
        int columns;
        const char* wrapped;
    } cases[] = {
        {"vesk: cannot open the typeface", 12, "vesk: cannot\nopen the\ntypeface"},  // the blank at a break goes
        {"vesk: cannot open the typeface", 40, "vesk: cannot open the typeface"},
        {"/home/镖师/assets/font.ttf", 10, "/home/镖师\n/assets/\nfont.ttf"},  // after a slash, beside 师
        {"打不开字体文件", 5, "打不\n开字\n体文\n件"},                         // never through a character's bytes
        {"abcdefghij", 4, "abcd\nefgh\nij"},                                   // no better place comes early enough
        {"a b\nc  d", 3, "a b\nc\nd"},                                         // its own breaks stay
        {"a b    \nc   ", 3, "a b\nc"},    // blanks at a line's end would only widen the box
        {"ab\xff", 10, "ab\xEF\xBF\xBD"},  // a byte that the box could not draw
        {"字", 1, "字"},
    };
    for (const auto& [text, columns, wrapped] : cases) {
        EXPECT_EQ(wrapForBox(text, columns), wrapped) << text << " in " << columns;
    }
}

// Measured on a desktop, the box is about 7 pixels wide a Latin letter and 17 a Chinese character, with 30 around.
TEST(FailureBox, TheColumnsLeaveTheBoxRoomOnTheDisplay) {
    EXPECT_EQ(boxColumns(100), 20);    // a line of a few words still reads
    EXPECT_EQ(boxColumns(3840), 100);  // and a long one is no wider than a reader takes in
    for (const int display : {640, 720, 1080, 1920}) {
        const int columns = boxColumns(display);
        EXPECT_LE(columns / 2 * 17 + 30, display) << "Chinese text on " << display;
        EXPECT_LE(columns * 8 + 30, display) << "Latin text on " << display;
    }
}

}  // namespace
}  // namespace vesk

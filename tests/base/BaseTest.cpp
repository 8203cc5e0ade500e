/*
 * Pins down the edge cases of the base helpers: JSON values and broken input, number texts,
 * splitting, and the clock's local days. The tests need no scenario or login, as they call the
 * helpers directly.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/Json.h"
#include "base/Text.h"

namespace vesk {
namespace {

using testing::ElementsAre;

TEST(Json, ReadsNumbersAndTextAlikeAndTellsAbsentFromEmpty) {
    const Json json = *Json::parse(R"({"a":"12","b":12.0,"big":"9007199254740993","zero":0,"empty":"","huge":1e300})");
    EXPECT_EQ(json["a"].integer(), 12);
    EXPECT_EQ(json["b"].text(), "12");
    // This is 2^53 + 1, which a double cannot hold, so the digits must be read as an integer.
    EXPECT_EQ(json["big"].integer(), 9007199254740993);
    EXPECT_TRUE(json["zero"].present());
    EXPECT_TRUE(json["empty"].present());
    EXPECT_FALSE(json["empty"].optionalInteger());
    // 1e300 is beyond 64 bits, so the fallback is returned.
    EXPECT_EQ(json["huge"].integer(-1), -1);
    EXPECT_FALSE(json["none"]["deeper"].at(3).present());
}

TEST(Json, RefusesWhatIsNotJsonOrTooDeep) {
    for (const std::string text : {"", "\n", "{", "{}x", "<html>"}) EXPECT_FALSE(Json::parse(text)) << text;
    // The brackets match, so only a limit on depth can refuse this text.
    EXPECT_FALSE(Json::parse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Json, WritesWhatItReadsBackEvenFromBrokenText) {
    const Json json = Json::object({{"z", Json::array({1, 0.5, true, Json()})}, {"a", "镖\"\\\n\x01"}});
    EXPECT_EQ(*Json::parse(json.dump()), json);
    // The byte E4 begins a character of three bytes but nothing follows, so the replacement
    // character is written for it.
    EXPECT_EQ(Json::parse(Json("a\xE4").dump())->text(), "a\uFFFD");
}

TEST(Text, NumbersTakeTheirShortestFormAndParseOnlyWhole) {
    EXPECT_EQ(numberText(15.0 / 100), "0.15");
    // The sum is stored as 0.30000000000000004, so the text must be rounded to fewer digits.
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(-0.0), "0");
    for (const char* text : {"", "12001||10027", "null", "nan", "inf"}) EXPECT_FALSE(parseNumber(text)) << text;
}

TEST(Text, SplitsAtWholeCharactersAndDropsEmptyRuns) {
    EXPECT_THAT(split_string(";a;;b,c;", ";,"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(split_string("山，水！", "，"), ElementsAre("山", "水！"));
    // `%w` stands for letters and digits, while a lone `%` in the text is no separator and stays.
    EXPECT_THAT(split_string("山a1水%", "%w"), ElementsAre("山", "水%"));
}

TEST(Clock, FollowsItsTimeZone) {
    const ManualClock clock;
    const CivilTime now = clock.localTime(clock.nowSeconds());
    EXPECT_THAT((std::array{now.month, now.day, now.hour, now.weekday}), ElementsAre(3, 2, 10, 1));
    EXPECT_EQ(clock.epochSeconds(now), clock.nowSeconds());
    // The clock starts at 10:00, so 14 hours later is midnight, and the day must change at exactly
    // that second.
    const std::int64_t midnight = clock.nowSeconds() + 14 * kSecondsPerHour;
    EXPECT_EQ(clock.localDay(midnight), clock.localDay(midnight - 1) + 1);
}

}  // namespace
}  // namespace vesk

// The wording of the Chinese texts in the shipped tables and layouts: Chinese punctuation, and one word for one thing.
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>

#include "Shipped.h"
#include "base/Text.h"

namespace vesk {
namespace {

// Texts that the server's result codes and the stat list have always carried with half-width marks; players and
// support know them by heart, so they stay as they are.
const std::set<std::string, std::less<>> kFixedTexts = {
    "发送好友请求成功!", "自己的好友已满!",     "对方的好友已满!",
    "对方已经是好友!",   "不能添加自己为好友!", "是否被反击(默认可以)",
};

// Words that we no longer use, and the word that the game uses for the same thing.
constexpr std::pair<std::string_view, std::string_view> kRetiredWords[] = {
    {"试炼塔", "试练塔"},
    {"几率", "概率"},
    {"点击任意位置", "点击任意处"},
};

struct Text {
    std::string where;
    std::string text;
};

bool isHan(char32_t c) {
    return c >= U'\u4e00' && c <= U'\u9fff';
}

// The first half-width mark that stands against a Chinese character, with three characters on each side of it; ""
// when there is none.
std::string halfWidthMark(std::string_view text) {
    const std::u32string chars = decodeUtf8(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        const bool afterHan = i > 0 && isHan(chars[i - 1]);
        const bool beforeHan = i + 1 < chars.size() && isHan(chars[i + 1]);
        const bool trailing = std::u32string_view(U",!?:;()\"").find(c) != std::u32string_view::npos;
        const bool leading = std::u32string_view(U",!?:;(\"").find(c) != std::u32string_view::npos;
        if ((trailing && afterHan) || (leading && beforeHan) || c == U'「' || c == U'」') {
            return encodeUtf8(chars.substr(i > 2 ? i - 3 : 0, 7));
        }
    }
    return "";
}

bool holdsHan(std::string_view text) {
    return std::ranges::any_of(decodeUtf8(text), isHan);
}

std::vector<Text> shippedTexts() {
    std::vector<Text> texts;
    for (const std::string_view name : Tables::loadedNames()) {
        const ConfigTable& table = shipped(name);
        for (const ConfigRow& row : table.rows()) {
            for (const std::string& column : table.columns()) {
                const std::string& cell = row.text(column);
                if (holdsHan(cell)) texts.push_back({fmt::format("{} {} {}", name, row.key(), column), cell});
            }
        }
    }
    const std::string layouts = assetFolder() + "/layouts";
    const std::regex attribute(R"re(\w+="([^"]*)")re");
    for (const std::string& name : listFiles(layouts)) {
        if (!name.ends_with(".xml")) continue;
        const std::string content = *readFile(fmt::format("{}/{}", layouts, name));
        for (std::sregex_iterator it(content.begin(), content.end(), attribute), end; it != end; ++it) {
            if (holdsHan((*it)[1].str())) texts.push_back({name, (*it)[1].str()});
        }
    }
    return texts;
}

TEST(Wording, ChineseTextsUseChinesePunctuation) {
    const std::vector<Text> texts = shippedTexts();
    ASSERT_GT(texts.size(), 1000u) << "the tables and layouts were not found";
    for (const auto& [where, text] : texts) {
        if (kFixedTexts.contains(text)) continue;
        EXPECT_EQ(halfWidthMark(text), "") << where << ": " << text;
    }
    for (const auto& [text, mark] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"好友已满!", "友已满!"},
             {"点开「阵容」看看", "点开「阵容」看"},
             {"当前拥有:", "前拥有:"},
             {"等级(20级解锁)", "等级(20级解"},
             {"每晚22:00发奖，VIP2 及以上，可购买v0礼包", ""},
         }) {
        EXPECT_EQ(halfWidthMark(text), mark) << text;
    }
}

TEST(Wording, EachThingHasOneName) {
    for (const auto& [where, text] : shippedTexts()) {
        for (const auto& [retired, word] : kRetiredWords) {
            EXPECT_EQ(text.find(retired), std::string::npos)
                << where << ": " << text << " says " << retired << " where the game says " << word;
        }
    }
}

}  // namespace
}  // namespace vesk

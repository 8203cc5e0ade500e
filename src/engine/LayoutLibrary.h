// Reads layout files once each, and keeps them as plain trees with their includes and styles worked in.
#pragma once

#include <cstdint>
#include <unordered_map>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace vesk {

class Assets;

struct Element {
    using Attributes = std::map<std::string, std::string, std::less<>>;

    std::string kind;
    Attributes attributes;
    std::vector<Element> children;

    const std::string* find(std::string_view attribute) const;
    std::string text(std::string_view attribute, std::string_view fallback = {}) const;
};

// Words that wrapped text keeps on one line where it can break elsewhere, found by their first character. A trailing
// word, such as a verb's complement, keeps the character before it too; a counting word, a measure word or a unit
// such as 个 or 银币, keeps the figure before it.
struct WrapWord {
    enum class Kind : std::uint8_t { Whole, Trailing, Counting };
    std::u32string text;
    Kind kind = Kind::Whole;
};
using WrapWords = std::unordered_map<char32_t, std::vector<WrapWord>>;

class LayoutLibrary {
public:
    explicit LayoutLibrary(Assets& assets) : assets_(assets) {}

    bool has(std::string_view name) const;
    // Throws, naming the file, when it is missing or malformed.
    const Element& get(std::string_view name);
    // Supplies a layout, or the theme, from text in place of a file.
    void define(std::string name, std::string xml);

    // "#rrggbb", "#rrggbbaa" or a name from the theme.
    Color color(std::string_view text);
    const WrapWords& wrapWords();

private:
    Element read(std::string_view name) const;
    void readTheme();
    void resolve(Element& element, int depth);
    void applyStyle(Element& element, std::string_view style) const;
    Element included(const Element& include, int depth);

    Assets& assets_;
    std::map<std::string, std::string, std::less<>> defined_;
    std::map<std::string, Element, std::less<>> layouts_, styles_;
    Element::Attributes colors_;
    WrapWords wrapWords_;
    bool themeRead_ = false;
};

}  // namespace vesk

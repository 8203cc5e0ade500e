#include "engine/Label.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/Assets.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/LayoutLibrary.h"

namespace vesk {
namespace {

constexpr float kWidthTolerance = 0.01f;

// Most of a text is ideographs, which are never punctuation; the checks below ask this first.
bool isIdeograph(char32_t c) {
    return c >= U'\u4e00' && c <= U'\u9fff';
}

bool isClosing(char32_t c) {
    return !isIdeograph(c) &&
           std::u32string_view(U"，。、；：？！）》」』】”’…～,.;:?!)]%").find(c) != std::u32string::npos;
}
bool isOpening(char32_t c) {
    return !isIdeograph(c) && std::u32string_view(U"（《「『【“‘([").find(c) != std::u32string::npos;
}
bool isWordPart(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isClauseMark(char32_t c) {
    return !isIdeograph(c) && std::u32string_view(U"，。、；：？！…,;!?").find(c) != std::u32string::npos;
}
bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
// A particle or suffix ends the word before it; a numeral begins the word after it.
bool endsWord(char32_t c) {
    return std::u32string_view(U"们么吧啦呢嘛吗了着得子儿").find(c) != std::u32string::npos;
}
bool beginsWord(char32_t c) {
    return std::u32string_view(U"一二三四五六七八九十百千万几两第").find(c) != std::u32string::npos;
}
bool isBlank(char32_t c) {
    return c == ' ' || c == U'\u3000';
}

bool isSign(char32_t c) {
    return c == '+' || c == '-' || c == U'－' || c == U'＋';
}
// A sign stays with the figure it belongs to: "+22%" is one word.
bool isSignOf(char32_t before, char32_t after) {
    return isSign(before) && isDigit(after);
}

// Whether `at` follows a character between digits.
bool isInFigure(std::u32string_view text, std::size_t at) {
    return at > 1 && at < text.size() && isDigit(text[at - 2]) && isDigit(text[at]);
}
// A point, a comma or a dash between digits belongs to the figure, as in "1.5万" and "101-200名": no line breaks on
// either side of it.
bool isInsideFigure(std::u32string_view text, std::size_t at) {
    const auto isMark = [](char32_t c) { return c == '.' || c == ',' || c == '-'; };
    return (isInFigure(text, at) && isMark(text[at - 1])) || (isInFigure(text, at + 1) && isMark(text[at]));
}

bool mayBreakBetween(char32_t before, char32_t after) {
    return !isClosing(after) && !isOpening(before) && !(isWordPart(before) && isWordPart(after)) &&
           !isSignOf(before, after);
}

std::size_t countSpelled(std::u32string_view text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char32_t c) { return !isBlank(c) && !isClosing(c); }));
}

float widthOf(std::u32string_view text, float fontSize) {
    float width = 0;
    for (const char32_t c : text) width += director().assets().advance(c);
    return width * fontSize;
}

// What a line may do before each character of a paragraph. It breaks inside a word only where it must.
// A figure and what counts it part last of all; a unit after a figure only where a line must break.
enum class Gap : std::uint8_t { Closed, InCount, InWord, Open };

// A quoted name this short stays on one line with its marks.
constexpr std::size_t kLongestQuotedName = 6;

std::vector<Gap> gapsOf(std::u32string_view paragraph, const WrapWords& words) {
    std::vector<Gap> gaps(paragraph.size() + 1, Gap::Open);
    for (std::size_t at = 1; at < paragraph.size(); ++at) {
        const char32_t before = paragraph[at - 1], after = paragraph[at];
        if (!mayBreakBetween(before, after) || isInsideFigure(paragraph, at)) {
            gaps[at] = Gap::Closed;
        } else if (!isClosing(before) && (endsWord(after) || beginsWord(before))) {
            gaps[at] = Gap::InWord;
        }
    }
    const auto keep = [&](std::size_t from, std::size_t to, Gap most = Gap::InWord) {
        for (std::size_t at = from + 1; at < to; ++at) gaps[at] = std::min(gaps[at], most);
    };
    for (std::size_t at = 0; at < paragraph.size(); ++at) {
        const auto starting = words.find(paragraph[at]);
        if (starting == words.end()) continue;
        for (const WrapWord& word : starting->second) {
            if (!paragraph.substr(at).starts_with(word.text)) continue;
            if (word.kind == WrapWord::Kind::Counting) {
                // After a figure a unit parts from it sooner than in two: "20000 / 银币", never "20000银 / 币".
                const bool counts = at > 0 && isDigit(paragraph[at - 1]);
                if (counts) keep(at - 1, at + 1, Gap::InCount);
                keep(at, at + word.text.size(), counts ? Gap::Closed : Gap::InWord);
                continue;
            }
            const bool withBefore = word.kind == WrapWord::Kind::Trailing && at > 0 && !isClosing(paragraph[at - 1]);
            keep(withBefore ? at - 1 : at, at + word.text.size());
        }
    }
    // A figure with a sign keeps the name of what it raises, as in "攻击+20%": the two characters before it.
    constexpr std::size_t kLongestStatName = 2;
    for (std::size_t at = 1; at + 1 < paragraph.size(); ++at) {
        if (!isSignOf(paragraph[at], paragraph[at + 1])) continue;
        std::size_t from = at;
        while (from > 0 && at - from < kLongestStatName && isIdeograph(paragraph[from - 1])) --from;
        keep(from, at + 1);
    }
    for (std::size_t at = 0; at < paragraph.size(); ++at) {
        if (!isOpening(paragraph[at])) continue;
        const std::size_t close = paragraph.find_first_of(U"”’」』》】）", at + 1);
        if (close != std::u32string::npos && close - at - 1 <= kLongestQuotedName) keep(at + 1, close);
    }
    return gaps;
}

// Which characters belong to a counting word after a figure, as the "银币" of "20000银币".
std::vector<bool> countingOf(std::u32string_view paragraph, const WrapWords& words) {
    std::vector<bool> counting(paragraph.size());
    for (std::size_t at = 1; at < paragraph.size(); ++at) {
        const auto starting = words.find(paragraph[at]);
        if (!isDigit(paragraph[at - 1]) || starting == words.end()) continue;
        for (const WrapWord& word : starting->second) {
            if (word.kind != WrapWord::Kind::Counting || !paragraph.substr(at).starts_with(word.text)) continue;
            std::fill_n(counting.begin() + static_cast<std::ptrdiff_t>(at), word.text.size(), true);
        }
    }
    return counting;
}

// The characters spelled from `from` on as the eye counts them: a figure and what counts it as one.
std::size_t countSeen(std::u32string_view paragraph, const std::vector<bool>& counting, std::size_t from) {
    std::size_t seen = 0;
    for (std::size_t at = from; at < paragraph.size(); ++at) {
        const char32_t c = paragraph[at];
        const bool goesOn = at > from && ((isDigit(c) && isDigit(paragraph[at - 1])) || isInsideFigure(paragraph, at));
        seen += !isBlank(c) && !isClosing(c) && !goesOn && !counting[at];
    }
    return seen;
}

// Whether a clause ends just before `at`, perhaps followed by closing marks. A comma between digits parts a figure.
bool endsClause(std::u32string_view text, std::size_t at) {
    const bool inFigure = isInFigure(text, at);
    for (; at > 0 && isClosing(text[at - 1]); --at) {
        if (isClauseMark(text[at - 1])) return !inFigure;
    }
    return false;
}

// A clause that would start with a character or two at the end of a line starts the next line instead.
std::size_t atClauseStart(std::u32string_view paragraph, const std::vector<Gap>& gaps, std::size_t lineStart,
                          std::size_t end) {
    constexpr std::size_t kMostStranded = 2, kLeastLine = 4;
    std::size_t stranded = 0;
    for (std::size_t at = end; at > lineStart; --at) {
        if (endsClause(paragraph, at)) {
            const bool worth = stranded > 0 && gaps[at] == Gap::Open &&
                               countSpelled(paragraph.substr(lineStart, at - lineStart)) >= kLeastLine;
            return worth ? at : end;
        }
        const char32_t c = paragraph[at - 1];
        if (!isBlank(c) && !isClosing(c) && !isOpening(c) && ++stranded > kMostStranded) break;
    }
    return end;
}

// Where the line that begins at `start` ends, with `room` on it and `lineRoom` on a whole line. Only an indented line
// may stay empty: it goes on a line that text before it began, so a word that finds no room there starts the next
// line, if it fits there whole.
std::size_t lineEnd(std::u32string_view paragraph, const std::vector<Gap>& gaps, std::size_t start, float fontSize,
                    float room, float lineRoom) {
    std::size_t fitting = start;
    for (float left = room; fitting < paragraph.size(); ++fitting) {
        left -= director().assets().advance(paragraph[fitting]) * fontSize;
        if (left < -kWidthTolerance) break;
    }
    if (fitting == paragraph.size()) return fitting;
    for (std::size_t end = fitting; end > start; --end) {
        if (gaps[end] == Gap::Open) return atClauseStart(paragraph, gaps, start, end);
    }
    const bool indented = room < lineRoom;
    if (indented) {
        std::size_t wordEnd = start + 1;
        while (wordEnd < paragraph.size() && gaps[wordEnd] != Gap::Open) ++wordEnd;
        if (widthOf(paragraph.substr(start, wordEnd - start), fontSize) <= lineRoom + kWidthTolerance) return start;
    }
    for (const Gap weakest : {Gap::InWord, Gap::InCount}) {
        for (std::size_t end = fitting; end > start; --end) {
            if (gaps[end] >= weakest) return end;
        }
    }
    return indented ? start : std::max(fitting, start + 1);
}

// Where the last line of a paragraph begins once it holds more than the tail of a clause: a lone character or two
// (a figure with what counts it, as "10000银币", being one) and their closing punctuation. The whole clause comes down
// from the line above where it fits, if that line keeps enough of its own; or else the line above gives up a character
// or a few, where it may break, unless the tail holds a figure, which stands by itself.
std::size_t companionedLastStart(std::u32string_view paragraph, const std::vector<Gap>& gaps,
                                 const std::vector<bool>& counting, std::size_t aboveStart, std::size_t lastStart,
                                 float fontSize, float room) {
    constexpr std::size_t kLongestTail = 2, kMostGivenUp = 3, kLeastKeptByLone = 2, kLeastKept = 4;
    const std::size_t tail = countSeen(paragraph, counting, lastStart);
    if (tail == 0 || tail > kLongestTail) return lastStart;
    const auto kept = [&](std::size_t start) { return countSpelled(paragraph.substr(aboveStart, start - aboveStart)); };
    const auto fits = [&](std::size_t start) {
        return widthOf(paragraph.substr(start), fontSize) <= room + kWidthTolerance;
    };
    for (std::size_t start = lastStart; start > aboveStart; --start) {
        if (!endsClause(paragraph, start)) continue;
        if (start < lastStart && gaps[start] == Gap::Open && kept(start) >= kLeastKept && fits(start)) return start;
        break;
    }
    if (std::ranges::any_of(paragraph.substr(lastStart), isDigit)) return lastStart;
    const std::size_t leastKept = tail == 1 ? kLeastKeptByLone : kLeastKept;
    for (std::size_t given = 1; given <= kMostGivenUp && given < lastStart - aboveStart; ++given) {
        const std::size_t start = lastStart - given;
        if (kept(start) < leastKept) break;
        if (gaps[start] != Gap::Open) continue;
        return fits(start) ? start : lastStart;
    }
    return lastStart;
}

}  // namespace

float textWidth(std::string_view line, float fontSize) {
    return widthOf(decodeUtf8(line), fontSize);
}

std::vector<std::string> wrapText(std::string_view text, float fontSize, float width, float indent) {
    std::u32string characters = decodeUtf8(text);
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t c) { return c < ' ' && c != '\n'; });

    const bool wrapping = width > 0;
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        const auto paragraph = std::u32string_view(characters).substr(start, end - start);
        const std::vector<Gap> gaps =
            wrapping ? gapsOf(paragraph, director().layouts().wrapWords()) : std::vector<Gap>();
        std::vector<std::size_t> starts;
        std::size_t at = 0;
        do {
            starts.push_back(at);
            at = wrapping ? lineEnd(paragraph, gaps, at, fontSize, width - indent, width) : paragraph.size();
            indent = 0;
        } while (at < paragraph.size());
        if (starts.size() > 1) {
            const std::vector<bool> counting = countingOf(paragraph, director().layouts().wrapWords());
            starts.back() =
                companionedLastStart(paragraph, gaps, counting, starts.end()[-2], starts.back(), fontSize, width);
        }
        starts.push_back(paragraph.size());
        for (std::size_t line = 0; line + 1 < starts.size(); ++line) {
            lines.push_back(encodeUtf8(paragraph.substr(starts[line], starts[line + 1] - starts[line])));
        }
        start = end + 1;
    }
    return lines;
}

Label::Label(std::string text, float fontSize) : text_(std::move(text)), fontSize_(fontSize) {
    setAnchor(anchor::kCentre);
    arrange();
}

Label& Label::setText(std::string text) {
    if (text == text_) return *this;
    text_ = std::move(text);
    arrange();
    return *this;
}

Label& Label::setFontSize(float points) {
    fontSize_ = points;
    arrange();
    return *this;
}
Label& Label::setWrapWidth(float width) {
    wrapWidth_ = width;
    arrange();
    return *this;
}
Label& Label::setLimit(Size limit) {
    limit_ = limit;
    arrange();
    return *this;
}
Label& Label::setAlign(Align align) {
    align_ = align;
    return *this;
}

Label& Label::setOutline(float width, Color color) {
    outlineWidth_ = width;
    outlineColor_ = color;
    pixelSize_ = 0;
    return *this;
}

Size Label::breakLines() {
    lines_.clear();
    float widest = wrapWidth_;
    for (std::string& line : wrapText(text_, shownSize_, wrapWidth_)) {
        const float width = textWidth(line, shownSize_);
        widest = std::max(widest, width);
        lines_.push_back({std::move(line), width});
    }
    return {widest, lines_.size() * shownSize_ * kLineSpacing};
}

void Label::arrange() {
    constexpr float kSmallestSize = 5, kShrinkStep = 0.5f;
    const auto exceeds = [](float length, float limit) { return limit > 0 && length > limit + kWidthTolerance; };

    shownSize_ = fontSize_;
    Size box = breakLines();
    while ((exceeds(box.width, limit_.width) || exceeds(box.height, limit_.height)) && shownSize_ > kSmallestSize) {
        shownSize_ -= kShrinkStep;
        box = breakLines();
    }
    setSize(box);
    pixelSize_ = 0;
}

// The textures follow the scale at which the label comes to rest; while it grows or shrinks they are only stretched.
void Label::rasteriseFor(float pixelsPerPoint) {
    constexpr float kSmallestPixels = 6, kLargestPixels = 256;
    const bool resting = std::abs(pixelsPerPoint - std::exchange(lastPixelsPerPoint_, pixelsPerPoint)) < 1e-4f;
    const int wanted = std::lround(std::clamp(shownSize_ * pixelsPerPoint, kSmallestPixels, kLargestPixels));
    const bool farTooCoarse = wanted > 2 * pixelSize_;
    if (wanted == pixelSize_ || !(resting || farTooCoarse)) return;

    pixelSize_ = wanted;
    const int outline = std::max(1L, std::lround(outlineWidth_ * pixelSize_ / shownSize_));
    for (Line& line : lines_) {
        if (trim(line.text).empty()) continue;
        line.fill = director().assets().text(line.text, pixelSize_, 0);
        line.outline = outlineWidth_ > 0 ? director().assets().text(line.text, pixelSize_, outline) : nullptr;
    }
}

Rect Label::inkBox() const {
    const Rect box = worldBox();
    if (size().width <= 0) return box;
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    const float slackShare = align_ == Align::Left ? 0 : align_ == Align::Centre ? 0.5f : 1;
    const float scale = box.width / size().width, inked = std::min(widest, size().width) * scale;
    return {box.x + (box.width - inked) * slackShare, box.y, inked, box.height};
}

void Label::drawLines(Canvas& canvas, const Transform& toWorld, std::shared_ptr<Texture> Line::*layer, Color color) {
    const Viewport& viewport = canvas.viewport();
    const bool upright = toWorld.b == 0 && toWorld.c == 0 && toWorld.a > 0 && toWorld.a == toWorld.d;
    const bool sharp = upright && std::abs(shownSize_ * lastPixelsPerPoint_ - pixelSize_) < 0.01f;
    const float pointsPerTexel = shownSize_ / pixelSize_, lineHeight = shownSize_ * kLineSpacing;
    const float slackShare = align_ == Align::Left ? 0 : align_ == Align::Centre ? 0.5f : 1;

    float middle = size().height + lineHeight / 2;
    for (const Line& line : lines_) {
        middle -= lineHeight;
        const Texture* texture = (line.*layer).get();
        if (!texture || !line.fill) continue;
        const Size texels = texture->pixelSize();
        const float rim = (texels.width - line.fill->pixelSize().width) / 2 * pointsPerTexel;
        Rect box{(size().width - line.width) * slackShare - rim, middle - texels.height * pointsPerTexel / 2,
                 texels.width * pointsPerTexel, texels.height * pointsPerTexel};
        if (sharp) {  // put the texels exactly on pixels
            const Vec2 pixel = viewport.toPixel(toWorld.apply({box.x, box.y}));
            box.x += (std::floor(pixel.x + 0.501f) - pixel.x) * pointsPerTexel;
            box.y -= (std::floor(pixel.y + 0.501f) - pixel.y) * pointsPerTexel;
        }
        canvas.quad(texture, toWorld, box, Canvas::kWhole, color);
    }
}

void Label::draw(Canvas& canvas, const Transform& toWorld, float opacity) {
    if (text_.empty() || !canvas.canShow(toWorld.bounds({0, 0, size().width, size().height}))) return;
    rasteriseFor(canvas.viewport().density * Vec2{toWorld.c, toWorld.d}.length());
    if (outlineWidth_ > 0) drawLines(canvas, toWorld, &Line::outline, faded(outlineColor_, opacity));
    drawLines(canvas, toWorld, &Line::fill, faded(color(), opacity));
}

}  // namespace vesk

// Text in the game's one typeface. It is only ever text: nothing in it is read as markup.
#pragma once

#include "engine/Backend.h"
#include "engine/Node.h"

namespace vesk {

enum class Align { Left, Centre, Right };

// A line is this many times the font size high.
constexpr float kLineSpacing = 1.3f;

float textWidth(std::string_view line, float fontSize);

// Keeps blanks and line breaks, keeps Latin words whole where they fit, and starts no line with closing punctuation.
// `indent` is taken from the first line's width.
std::vector<std::string> wrapText(std::string_view text, float fontSize, float width, float indent = 0);

// Anchored at its centre. Its size follows its text.
class Label : public Node {
public:
    explicit Label(std::string text = {}, float fontSize = 10);

    const std::string& text() const { return text_; }
    float fontSize() const { return fontSize_; }
    Label& setText(std::string text);
    Label& setFontSize(float points);
    // The label becomes exactly this wide and as high as its lines; 0 stops the wrapping.
    Label& setWrapWidth(float width);
    // Text that would be wider or higher is set smaller; 0 is no limit.
    Label& setLimit(Size limit);
    Label& setAlign(Align align);
    Label& setOutline(float width, Color color = {22, 16, 12});
    float outlineWidth() const { return outlineWidth_; }  // 0 for none
    Color outlineColor() const { return outlineColor_; }
    std::string_view kind() const override { return "label"; }
    // What its lines cover of its box, in world space: narrower than the box where the label wraps.
    Rect inkBox() const;

private:
    struct Line {
        std::string text;
        float width;
        std::shared_ptr<Texture> fill, outline;
    };

    void draw(Canvas& canvas, const Transform& toWorld, float opacity) override;
    void arrange();
    Size breakLines();
    void rasteriseFor(float pixelsPerPoint);
    void drawLines(Canvas& canvas, const Transform& toWorld, std::shared_ptr<Texture> Line::*layer, Color color);

    std::string text_;
    std::vector<Line> lines_;
    float fontSize_, shownSize_ = 0, wrapWidth_ = 0, outlineWidth_ = 0;
    Size limit_;
    Color outlineColor_;
    Align align_ = Align::Left;
    int pixelSize_ = 0;  // of the textures; 0 before the first drawing
    float lastPixelsPerPoint_ = 0;
};

}  // namespace vesk

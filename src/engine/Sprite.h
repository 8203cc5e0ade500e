// Nodes that show a picture: sprites, progress bars and digit labels. All are anchored at their centre.
#pragma once

#include "engine/Backend.h"
#include "engine/Node.h"

namespace vesk {

struct Picture;

// A sprite is as large as its picture at the art scale until it is given a size. A picture with nine-slice insets
// then keeps its borders; any other follows `Fit`.
class Sprite : public Node {
public:
    enum class Fit { Stretch, Contain, Cover };

    // An empty name shows nothing. Maps, and code that works in art units, pass their own scale.
    explicit Sprite(std::string_view picture = {}, float pointsPerUnit = kArtScale);

    Sprite& setPicture(std::string_view name);
    std::string pictureName() const;
    Sprite& setFit(Fit fit);
    Sprite& setBlend(Blend blend);
    std::string_view kind() const override { return "sprite"; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld, float opacity) override;
    void resized() override { followsPicture_ = false; }

    // Draws the part of the picture that `uv` names into a box of this node.
    void drawPart(Canvas& canvas, const Transform& toWorld, float opacity, const Rect& box, const Rect& uv);
    void drawSliced(Canvas& canvas, const Transform& toWorld, float opacity, Size size);
    Size naturalSize() const;
    bool isSliced() const;

private:
    std::shared_ptr<Picture> picture_;
    float pointsPerUnit_;
    Fit fit_ = Fit::Stretch;
    Blend blend_ = Blend::Normal;
    bool followsPicture_ = true;
};

// Fills from the left.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    void setPercent(double percent);  // held within 0 and 100; ends a running change
    void runTo(double seconds, double percent);
    std::string_view kind() const override { return "bar"; }

private:
    void draw(Canvas& canvas, const Transform& toWorld, float opacity) override;

    float percent_ = 0;
    TaskId change_ = TaskId::None;
};

// Text drawn from a strip of equal cells, one for each of `glyphs`. Other characters are left out.
class DigitLabel : public Sprite {
public:
    explicit DigitLabel(std::string_view strip, std::string glyphs = "0123456789", float pointsPerUnit = kArtScale);

    const std::string& text() const { return text_; }
    DigitLabel& setText(std::string text);
    // Neighbouring glyphs lie this share of a cell apart; below 1 their margins overlap.
    DigitLabel& setPitch(float share);
    std::string_view kind() const override { return "digits"; }

private:
    void draw(Canvas& canvas, const Transform& toWorld, float opacity) override;
    Size cellSize() const;

    std::string glyphs_, text_;
    float pitch_ = 1;
};

}  // namespace vesk

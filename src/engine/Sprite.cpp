/*
 * Draws pictures as one quad, as nine slices or as a row of glyph cells. Setting a picture looks
 * it up and, until a size is given, fits the node to it; the draw methods then work out a box in
 * the node and a matching part of the picture, and pass both to drawPart. Bars and digit labels
 * reuse these steps with their own share of the picture.
 */
#include "engine/Sprite.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Assets.h"
#include "engine/Canvas.h"
#include "engine/Director.h"

namespace vesk {
namespace {

// The comparison comes first so that a value that is not a number also gives 0.
float withinHundred(double percent) {
    return percent > 0 ? static_cast<float>(std::min(percent, 100.0)) : 0;
}

// The four cuts along one side of a nine-slice. Borders that do not fit shrink in proportion.
std::array<float, 4> cuts(float length, float before, float after) {
    // A length of 30 with borders of 20 and 40 shrinks them by half, giving the cuts 0, 10, 10, 30
    // and an empty middle.
    const float shrink = before + after > length ? length / (before + after) : 1;
    return {0, before * shrink, length - after * shrink, length};
}

}  // namespace

Sprite::Sprite(std::string_view picture, float pointsPerUnit) : pointsPerUnit_(pointsPerUnit) {
    setAnchor(anchor::kCentre);
    setPicture(picture);
}

Sprite& Sprite::setPicture(std::string_view name) {
    picture_ = name.empty() ? nullptr : director().assets().pictureToShow(name);
    if (followsPicture_) {
        setSize(naturalSize());
        // Setting the size marks the node as sized by hand through resized(), so the flag is
        // restored for the next picture.
        followsPicture_ = true;
    }
    return *this;
}

std::string Sprite::pictureName() const {
    return picture_ ? picture_->name : "";
}
Sprite& Sprite::setFit(Fit fit) {
    fit_ = fit;
    return *this;
}
Sprite& Sprite::setBlend(Blend blend) {
    blend_ = blend;
    return *this;
}
bool Sprite::isSliced() const {
    return picture_ && picture_->slices;
}

Size Sprite::naturalSize() const {
    if (!picture_) return {};
    return {picture_->units.width * pointsPerUnit_, picture_->units.height * pointsPerUnit_};
}

void Sprite::drawPart(Canvas& canvas, const Transform& toWorld, float opacity, const Rect& box, const Rect& uv) {
    // Checked before the texture is asked for, so a box that cannot show does not request one.
    if (!picture_ || box.empty() || !canvas.canShow(toWorld.bounds(box))) return;
    if (const Texture* texture = director().assets().texture(*picture_)) {
        canvas.quad(texture, toWorld, box, uv, faded(color(), opacity), blend_);
    }
}

// Needs a picture with slices, which callers check through isSliced. Cuts in the node are in
// points and cuts in the picture are shares of it: a picture 30 units wide with insets of 10, at 2
// points a unit and a width of 100, gives 0, 20, 80, 100 and 0, 1/3, 2/3, 1.
void Sprite::drawSliced(Canvas& canvas, const Transform& toWorld, float opacity, Size size) {
    const Insets in = *picture_->slices;
    const Size units = picture_->units;
    const auto xs = cuts(size.width, in.left * pointsPerUnit_, in.right * pointsPerUnit_);
    const auto ys = cuts(size.height, in.top * pointsPerUnit_, in.bottom * pointsPerUnit_);  // from the top
    const auto us = cuts(1, in.left / units.width, in.right / units.width);
    const auto vs = cuts(1, in.top / units.height, in.bottom / units.height);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Rows count from the top while the node's y runs upwards: at a height of 50, a top
            // row of 12 has its box at y 38.
            drawPart(canvas, toWorld, opacity,
                     {xs[col], size.height - ys[row + 1], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                     {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]});
        }
    }
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld, float opacity) {
    Rect box{0, 0, size().width, size().height}, uv = Canvas::kWhole;
    if (!picture_ || box.empty()) return;
    // At its natural size the picture is drawn whole, since its borders need no correction there.
    if (isSliced() && !followsPicture_) return drawSliced(canvas, toWorld, opacity, size());

    const Size units = picture_->units;
    const float across = box.width / units.width, up = box.height / units.height;
    if (fit_ == Fit::Contain) {
        // A picture of 100 by 50 in a box of 200 by 200 has the scales 2 and 4. Contain takes 2
        // and centres 200 by 100 at y 50.
        const Size shown{units.width * std::min(across, up), units.height * std::min(across, up)};
        box = {(box.width - shown.width) / 2, (box.height - shown.height) / 2, shown.width, shown.height};
    } else if (fit_ == Fit::Cover) {
        // Cover keeps the box and cuts the picture instead: the same scales give the shares 0.5
        // and 1, so uv starts at 0.25 and shows the middle half.
        const Size share{across / std::max(across, up), up / std::max(across, up)};
        uv = {(1 - share.width) / 2, (1 - share.height) / 2, share.width, share.height};
    }
    drawPart(canvas, toWorld, opacity, box, uv);
}

void ProgressBar::setPercent(double percent) {
    stop(change_);
    percent_ = withinHundred(percent);
}

void ProgressBar::runTo(double seconds, double percent) {
    stop(change_);
    // Starts from the value shown now, so a change that replaces a running one does not jump.
    change_ = run(act::tween(
        seconds, [this, from = percent_, to = withinHundred(percent)](float t) { percent_ = mix(from, to, t); }));
}

void ProgressBar::draw(Canvas& canvas, const Transform& toWorld, float opacity) {
    const float share = percent_ / 100;
    // A sliced bar is laid out anew at the filled width, so its borders keep their shape. Any
    // other is uncovered: at 25 percent, the left quarter of the picture fills the left quarter of
    // the node.
    if (isSliced()) return drawSliced(canvas, toWorld, opacity, {size().width * share, size().height});
    drawPart(canvas, toWorld, opacity, {0, 0, size().width * share, size().height}, {0, 0, share, 1});
}

DigitLabel::DigitLabel(std::string_view strip, std::string glyphs, float pointsPerUnit)
    : Sprite(strip, pointsPerUnit), glyphs_(std::move(glyphs)) {
    // The base has sized the node to the whole strip; empty text makes it zero wide and one cell
    // high.
    setText("");
}

Size DigitLabel::cellSize() const {
    return {naturalSize().width / std::max<std::size_t>(glyphs_.size(), 1), naturalSize().height};
}

DigitLabel& DigitLabel::setText(std::string text) {
    // Keeps the rule that draw relies on: each character left in the text is found among the
    // glyphs.
    std::erase_if(text, [this](char c) { return glyphs_.find(c) == std::string::npos; });
    text_ = std::move(text);
    const Size cell = cellSize();
    // Three cells of 30 at a pitch of 0.8 take 30 * (1 + 1.6) = 78. Empty text is handled apart,
    // because size() - 1 would wrap around.
    setSize({text_.empty() ? 0 : cell.width * (1 + pitch_ * (text_.size() - 1)), cell.height});
    return *this;
}

DigitLabel& DigitLabel::setPitch(float share) {
    pitch_ = share;
    return setText(text_);
}

void DigitLabel::draw(Canvas& canvas, const Transform& toWorld, float opacity) {
    const Size cell = cellSize();
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const float share = 1.f / glyphs_.size();
        // With ten glyphs, the one at index 3 is cut from the strip at 0.3 with a width of 0.1.
        drawPart(canvas, toWorld, opacity, {i * cell.width * pitch_, 0, cell.width, cell.height},
                 {glyphs_.find(text_[i]) * share, 0, share, 1});
    }
}

}  // namespace vesk

// Draws the quads of each frame, and keeps the frame so that the next one draws again only where something changed.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Canvas.h"

namespace vesk {

// What a frame must draw again, in whole pixels: a few boxes, or everything.
struct Damage {
    bool everything = false;
    std::vector<Rect> boxes;  // they do not overlap
};

class FramePainter {
public:
    // For a canvas to fill with the quads of the next frame, in drawing order.
    std::vector<DrawnQuad>& nextFrame() {
        next_.clear();
        return next_;
    }
    // Draws that frame, and keeps its quads to compare the next one with. Gives what was drawn again: nothing when the
    // frame is the same as the last.
    Damage paint(Renderer& renderer, const Rect& outputPixels);
    // The next frame is drawn whole, as when everything in it has changed.
    void forget() { lastOutput_ = {}; }

    // Where these quads differ from those of the last frame. It is everything when the quads that both frames draw
    // come in another order, or when redrawing the boxes would cost about as much as drawing all.
    Damage damageFrom(const std::vector<DrawnQuad>& quads, const Rect& outputPixels);

private:
    void drawAll(Renderer& renderer, const std::vector<DrawnQuad>& quads);
    void drawWithin(Renderer& renderer, const std::vector<DrawnQuad>& quads, const Rect& box);

    std::vector<DrawnQuad> next_, last_;
    Rect lastOutput_;
    bool lastDrewEverything_ = false;
    // Kept between frames only so as not to allocate in each.
    std::vector<std::pair<std::uint64_t, int>> lastByHash_;  // and the quad's place, by hash
    std::vector<bool> lastMatched_;
    std::vector<Vertex> batch_;
};

}  // namespace vesk

// Cards a screen's width apart, turned by dragging anywhere but at the top of the screen. Cards count from 0, and only
// the shown one and its two neighbours exist.
#pragma once

#include "engine/Node.h"

namespace vesk::dormant {

class Carousel : public Node {
public:
    struct Source {
        int count = 0;
        float swipeTravel = 0;  // a shorter drag snaps back
        std::function<std::unique_ptr<Node>(int index)> makeCard;
        std::function<void(int index)> shown;
        std::function<void(int index)> tapped;    // optional
        std::function<bool(Vec2 world)> ignores;  // optional: touches that belong to something else
    };

    explicit Carousel(Source source);  // at its first card, if there is one

    void turnTo(int index);

private:
    float restingX() const { return -kDesignWidth * static_cast<float>(index_); }
    void release(float travel);
    void settle();

    Source source_;
    int index_ = -1;
};

}  // namespace vesk::dormant

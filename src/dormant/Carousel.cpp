/*
 * Moves one strip of cards under the finger and eases it to rest on a chosen index. A touch drags
 * the strip, its release picks a neighbour, the same card or a tap, and turnTo makes the cards
 * that are now near. The index must change before settle runs, because restingX is computed from
 * it.
 */
#include "dormant/Carousel.h"

#include <algorithm>

#include "engine/Action.h"

namespace vesk::dormant {
namespace {

constexpr float kUntouchedTop = 90, kTapTravel = 10;
constexpr double kTurnSeconds = 0.2;

// Each half runs one curve at double speed and half height; at t = 0.5 the second starts from (1 +
// 0) / 2, so they meet.
float exponentialInOut(float t) {
    return t < 0.5f ? ease(Ease::ExponentialIn, 2 * t) / 2 : (1 + ease(Ease::ExponentialOut, 2 * t - 1)) / 2;
}

}  // namespace

Carousel::Carousel(Source source) : source_(std::move(source)) {
    // With no cards, turnTo's clamp would get an upper bound of -1, below its lower one.
    if (source_.count == 0) return;
    const auto takes = [this](const Touch& touch) {
        const bool isIgnored = source_.ignores && source_.ignores(touch.position);
        return !isIgnored && touch.position.y <= windowSize().height - kUntouchedTop;
    };
    const auto follow = [this](const Touch& touch) {
        stopAllActions();
        setPosition(restingX() + touch.travel().x, 0);
    };
    setTouchHandler({.swallows = false,
                     .began = takes,
                     .moved = follow,
                     .ended = [this](const Touch& touch) { release(touch.travel().x); },
                     .cancelled = [this](const Touch&) { settle(); }});
    turnTo(0);
}

void Carousel::turnTo(int index) {
    const int before = std::exchange(index_, std::clamp(index, 0, source_.count - 1));
    settle();
    // A swipe past either end is clamped to the same index: the strip settles, but `shown` is not
    // called again.
    if (index_ == before) return;

    for (Node* card : children()) {
        if (std::abs(card->tag() - index_) > 1) card->removeFromParent();
    }
    for (int near = std::max(index_ - 1, 0); near <= index_ + 1 && near < source_.count; ++near) {
        if (childByTag(near)) continue;
        addChild(source_.makeCard(near)).setTag(near).setPosition(kDesignWidth * static_cast<float>(near), 0);
    }
    source_.shown(index_);
}

void Carousel::release(float travel) {
    if (travel > source_.swipeTravel) return turnTo(index_ - 1);
    if (travel <= -source_.swipeTravel) return turnTo(index_ + 1);
    settle();
    if (std::abs(travel) < kTapTravel && source_.tapped) source_.tapped(index_);
}

void Carousel::settle() {
    stopAllActions();
    run(act::tween(kTurnSeconds, [this, from = position().x](float t) {
        setPosition(mix(from, restingX(), exponentialInOut(t)), 0);
    }));
}

}  // namespace vesk::dormant

// Offers each touch to the nodes by ascending priority; at equal priority the node drawn on top goes first, except
// that a list goes before what it holds.
#pragma once

#include "engine/Node.h"

namespace vesk {

// Takes world coordinates. There is one touch at a time.
class TouchDispatcher {
public:
    void down(Vec2 point);
    void move(Vec2 point);
    void up(Vec2 point);
    void cancel();
    // Positive notches scroll towards the top or the left.
    void wheel(Vec2 point, float notches);

    // Takes the touch away from the controls inside a list that has started to scroll.
    void cancelControlsInside(const Node& list);

    // The nodes that would be offered a touch now, in order.
    std::vector<Node*> order() const;
    // Whether a touch that the node claims is hidden from the nodes after it.
    static bool swallows(const Node& node);

private:
    struct Claim {
        Handle<Node> node;
        std::shared_ptr<TouchHandler> handler;
    };
    using Phase = std::function<void(const Touch&)> TouchHandler::*;

    static void collect(Node& node, std::vector<Node*>& topmostFirst);
    bool offer(Node& node);
    void deliver(const Claim& claim, Phase phase);

    std::vector<Claim> claims_;
    Touch touch_;
};

}  // namespace vesk

/*
 * Routes a touch to nodes of the running scene. A press offers it to the nodes in order and
 * records a claim for those that accept; moves, the release and a cancel then go to these claims
 * without asking the order again. Callbacks may change the tree or the claims in the middle of a
 * loop, so the loops run over copies and each claim is checked again before its callback runs.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/ScrollView.h"

namespace vesk {

void TouchDispatcher::collect(Node& node, std::vector<Node*>& topmostFirst) {
    if (!node.isVisible()) return;
    const bool isList = node.touchRole() == Node::TouchRole::List;
    if (isList && node.touchHandler_) topmostFirst.push_back(&node);
    // The walk from the back stops at the first child with a negative z, so it relies on children_
    // being sorted by ascending z. Children at 0 or above come before their parent, the negative
    // ones after it.
    auto child = node.children_.rbegin();
    for (; child != node.children_.rend() && (*child)->z() >= 0; ++child) collect(**child, topmostFirst);
    if (!isList && node.touchHandler_) topmostFirst.push_back(&node);
    for (; child != node.children_.rend(); ++child) collect(**child, topmostFirst);
}

bool TouchDispatcher::swallows(const Node& node) {
    return node.touchHandler_ && node.touchHandler_->swallows;
}

std::vector<Node*> TouchDispatcher::order() const {
    std::vector<Node*> nodes;
    if (Node* scene = director().runningScene()) collect(*scene, nodes);
    // The sort must be stable: nodes of equal priority keep the order that collect gave them.
    std::ranges::stable_sort(nodes, {}, &Node::touchPriority);
    return nodes;
}

bool TouchDispatcher::offer(Node& node) {
    // The claim shares ownership of the handler, so the callback stays alive even if it replaces
    // its own node's handler while it runs.
    const Claim claim{node, node.touchHandler_};
    bool claimed = !claim.handler->began;
    if (!claimed) director().guard([&] { claimed = claim.handler->began(touch_); });
    if (claimed) claims_.push_back(claim);
    return claimed && claim.handler->swallows;
}

void TouchDispatcher::down(Vec2 point) {
    cancel();
    touch_ = {point, point, point};
    if (const EditBox* box = director().focusedEditBox(); box && !box->hits(point)) director().focus(nullptr);

    const Node* swallower = nullptr;
    for (Node* node : order()) {
        if (!node->isRunning() || !node->touchHandler_) continue;  // gone during this dispatch
        if (!swallower) {
            if (offer(*node)) swallower = node;
        } else if (node->touchRole() == Node::TouchRole::List && swallower->isInside(*node)) {
            offer(*node);  // a drag that starts on a row's button still scrolls, unless a backdrop lies between them
        } else if (node->touchRole() == Node::TouchRole::Layer && node->touchHandler_->swallows) {
            break;
        }
    }
}

void TouchDispatcher::deliver(const Claim& claim, Phase phase) {
    // A node that was given another handler since the press gets nothing more of this touch, as
    // the new handler never claimed it.
    const bool stillListening = claim.node && claim.node->touchHandler_ == claim.handler;
    const auto& callback = *claim.handler.*phase;
    if (stillListening && callback) director().guard([&] { callback(touch_); });
}

void TouchDispatcher::move(Vec2 point) {
    if (point == touch_.position) return;
    touch_.previous = std::exchange(touch_.position, point);
    touch_.moved = true;
    for (const Claim& claim : std::vector(claims_)) {
        // An earlier callback in this loop may have dropped claims, as cancelControlsInside does,
        // so each copied claim is looked up again.
        const bool stillClaimed = std::ranges::count(claims_, claim.handler, &Claim::handler) > 0;
        if (stillClaimed) deliver(claim, &TouchHandler::moved);
    }
}

void TouchDispatcher::up(Vec2 point) {
    move(point);
    // Emptying claims_ before the callbacks means that a cancel made from one of them finds
    // nothing, and no claim is both ended and cancelled.
    for (const Claim& claim : std::exchange(claims_, {})) deliver(claim, &TouchHandler::ended);
}

void TouchDispatcher::cancel() {
    for (const Claim& claim : std::exchange(claims_, {})) deliver(claim, &TouchHandler::cancelled);
}

void TouchDispatcher::cancelControlsInside(const Node& list) {
    for (const Claim& claim : std::exchange(claims_, {})) {
        if (claim.node && claim.node->touchRole() == Node::TouchRole::Control && claim.node->isInside(list)) {
            deliver(claim, &TouchHandler::cancelled);
        } else {
            claims_.push_back(claim);
        }
    }
}

void TouchDispatcher::wheel(Vec2 point, float notches) {
    for (Node* node : order()) {
        bool taken =
            node->touchRole() == Node::TouchRole::Layer && node->touchHandler_ && node->touchHandler_->swallows;
        // A list that returns false from turnWheel lets the wheel pass on to the next node in
        // order.
        if (auto* list = dynamic_cast<ScrollView*>(node); list && list->hits(point)) {
            director().guard([&] { taken = list->turnWheel(notches); });
        }
        if (taken) return;
    }
}

}  // namespace vesk

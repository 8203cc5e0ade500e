// Who a popup's callbacks belong to, and where the popup goes.
//
// Every helper that opens a popup, a dialog or a chooser takes one of these in place of a parent, and binds each
// callback to `owner`: none runs once the owner is removed, so a callback can never reach a freed node. Most popups
// go on their owner, and a node converts by itself: `showAlter(*this, text, [this] { ... })`. One that must cover
// more than its owner, such as a tab's chooser over the whole screen or a bag check over the popup that asks for it,
// goes on `parent`, while its callbacks stay the owner's: `showAlter({*this, screen_}, text, [this] { ... })`.
#pragma once

#include "engine/Node.h"

namespace vesk {

struct PopupOwner {
    PopupOwner(Node& owner) : owner(owner), parent(owner) {}  // not explicit: a node is its own popups' owner
    PopupOwner(Node& owner, Node& parent) : owner(owner), parent(parent) {}

    // Empty stays empty, so that a helper can still tell whether it was given a callback.
    template <class Signature>
    std::function<Signature> bind(std::function<Signature> callback) const {
        if (!callback) return nullptr;
        return owner.bound(std::move(callback));
    }

    Node& owner;
    Node& parent;
};

}  // namespace vesk

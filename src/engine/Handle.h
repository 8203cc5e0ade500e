// Weak handles: the way to remember a node that one does not own.
#pragma once

#include <concepts>
#include <memory>

namespace vesk {

// Shared between a node and its handles. A removed node lingers until the frame ends and is then destroyed.
enum class Life { Alive, Removed, Destroyed };

[[noreturn]] void failOnDestroyedNode();

// Tests false from the moment its node is removed. `->` and `*` work until the node is destroyed, so that a callback
// may close its popup and carry on; after that they throw.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& node) : node_(&node), life_(node.life()) {}
    Handle(T* node) : Handle(node ? Handle(*node) : Handle()) {}

    T* get() const { return life_ && *life_ == Life::Alive ? node_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life_ || *life_ == Life::Destroyed) failOnDestroyedNode();
        return node_;
    }

    void reset() { *this = Handle(); }

    // Removes the node from its parent, if it is still there.
    void remove() {
        if (T* node = get()) node->removeFromParent();
        reset();
    }

private:
    T* node_ = nullptr;
    std::shared_ptr<const Life> life_;
};

}  // namespace vesk

// Makes the nodes and timelines that a layout's elements describe.
#pragma once

#include <optional>

#include "engine/Layout.h"

namespace vesk {

struct Element;

class LayoutBuilder {
public:
    // Throws, naming the element at fault.
    static void build(Layout& layout, const Element& root);

private:
    explicit LayoutBuilder(Layout& layout) : layout_(layout) {}

    void addChildren(Node& parent, const Element& element, std::optional<int> priority);
    void addNode(Node& parent, const Element& element, std::optional<int> priority);

    Layout& layout_;
    std::vector<std::pair<const Element*, Node*>> timelines_;  // read last, when every node has its name
};

}  // namespace vesk

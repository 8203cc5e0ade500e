// A layout's named animation: key frames for properties of its nodes, and sounds.
#pragma once

#include "engine/Node.h"

namespace vesk {

struct Element;
class Layout;

struct Timeline {
    struct Sound {
        double time;
        std::string name;
    };

    // Reads a <timeline> element whose tracks name nodes of `layout`; a track without a node moves `root`.
    Timeline(const Element& element, const Layout& layout, Node& root);

    void showAt(double time) const;
    // Plays the sounds after `from`, up to and including `to`.
    void playSounds(double from, double to) const;

    std::string name;
    std::string next;  // played when this one has completed
    double length = 0;
    bool loops = false;
    std::vector<std::function<void(double time)>> tracks;
    std::vector<Sound> sounds;
};

}  // namespace vesk

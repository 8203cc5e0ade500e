/*
 * Plays verses as an overlay on the owner's node, with pictures named in a list. Both entry points
 * start the overlay through playOverlay(), which also removes it and calls back at the end, and
 * then fill its columns one by one. The intro leaves a column without a picture as the layout has
 * it; the poem hides it along with its sparks.
 */
#include "screens/map/Poems.h"

#include "base/Text.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Layout.h"

namespace vesk {
namespace {

constexpr int kOverlayPriority = -255;
constexpr int kIntroColumns = 2, kPoemColumns = 4;

Layout& playOverlay(Node& parent, std::string_view file, Callback callBack) {
    Layout& overlay = parent.add<Layout>(file);
    overlay.setTouchHandler({.priority = kOverlayPriority});
    overlay.removeWhenDone(std::move(callBack)).play("Default Timeline");
    return overlay;
}

// Null when there is no picture for that column, which counts from 1.
Sprite* showColumn(Layout& overlay, std::string_view poemData, int column) {
    const auto pictures = split_string(poemData, ";");
    // The count is tested first, as it guards the index: column 3 of "a;b" stops here.
    if (column > std::ssize(pictures) || !director().assets().hasPicture(pictures[column - 1])) return nullptr;
    return &overlay.sprite(fmt::format("poem_{}", column)).setPicture(pictures[column - 1]);
}

}  // namespace

void showPoemPre(PopupOwner owner, std::string_view poemData, Callback callBack) {
    Layout& intro = playOverlay(owner.parent, "panels/ui_p3_09", owner.bind(std::move(callBack)));
    for (int column = 1; column <= kIntroColumns; ++column) showColumn(intro, poemData, column);
}

void showPoem(PopupOwner owner, std::string_view poemData, Callback callBack) {
    // Sparks start this far to either side of their verse's centre: 5 art units across, 150/646 of its height up.
    constexpr float kSparksReach = 5 * kArtScale, kSparksHeightShare = 150.f / 646;
    Layout& poem = playOverlay(owner.parent, "panels/poem_01", owner.bind(std::move(callBack)));
    for (int column = 1; column <= kPoemColumns; ++column) {
        const Sprite* verse = showColumn(poem, poemData, column);
        Node& sparks = poem.node(fmt::format("poem_lizi_{}", column)).setVisible(verse != nullptr);
        poem.show(fmt::format("poem_{}", column), verse != nullptr);
        // The reach is measured from the centre, so it is doubled to span both sides: a verse 646
        // high gets a box 300 high.
        if (verse) sparks.setSize({2 * kSparksReach, 2 * verse->size().height * kSparksHeightShare});
    }
}

}  // namespace vesk

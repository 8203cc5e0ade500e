// The tutorial: a chapter and a step that the screens test at fixed points, and the guide who points at a control.
//
// Most hooks are one line, which tests the pair, spotlights the control and advances:
//
//     tutorial::spotlightAt({7, 2}, *this, button("autoEquipBtn"));
//
// A spotlight follows its target, and never locks the game: it lets touches through while the target is hidden,
// disabled or out of view, and goes away when the target dies or when using it has led nowhere for a few seconds.
#pragma once

#include <initializer_list>

#include "ui/PopupOwner.h"

namespace vesk {

class ConfigRow;

namespace tutorial {

struct Step {
    int chapter = 0, step = 0;

    constexpr bool operator==(const Step&) const = default;
};

inline constexpr Step kFinished{-1, -1};

Step current();  // `helpChapter` and `helpStep` of `Global`
bool at(Step step);
bool atAny(std::initializer_list<Step> steps);
bool inChapter(int chapter);
void moveTo(Step step);
void advance(int steps = 1);
void finish();  // moves to `kFinished`; a spotlight stays up

// At that step: spotlights the control, advances by one and gives true. A null control still advances.
bool spotlightAt(Step step, Node& parent, Node* control);
inline bool spotlightAt(Step step, Node& parent, Node& control) {
    return spotlightAt(step, parent, &control);
}

// The stored per-player flags, "help1" to "help13".
bool isDone(std::string_view flag);
void markDone(std::string_view flag);

}  // namespace tutorial

// Dims the screen around a control, which alone takes touches, and shows the arrow and the words of the current step.
// `parent` must not be clipped. A null control only clears the old spotlight.
void highLight(Node& parent, Node* control);
inline void highLight(Node& parent, Node& control) {
    highLight(parent, &control);
}
// The same around a node's box, or a box in world space, without raising anything. `touched` is called once, for the
// first touch inside; without it, give the screen's own controls a priority below -1001.
void highLightArea(PopupOwner owner, Node& area, Callback touched = {});
void highLightArea(PopupOwner owner, Rect hole, Callback touched = {});

// The guide's words for the current step over a dim screen, until any touch.
void showHelpNpcOnly(PopupOwner owner, Callback touched = {});
// Takes the spotlight or the guide away. Every scene switch does it too.
void clearHelpResource();
// True while the spotlight, or the guide over a dim screen, is up: either takes touches before any popup.
bool isGuideShown();

// The popup that introduces a feature. It closes only through its button.
void showHelpTitle(PopupOwner owner, std::string_view icon, const std::string& title, Callback confirmed,
                   const std::string& description);

// After a won campaign fight is merged: starts the chapter that is due. `levelInfo` is the stage's row of
// `gameLevels_config`. True when it has switched to the home screen, so that the caller must not switch.
bool checkHelp(const ConfigRow& levelInfo);

// When a level-up popup closes: announces the feature that opens at the player's level, if there is one.
void shownewOpen(Node& parent);

}  // namespace vesk

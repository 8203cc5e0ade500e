// The verses that open and close a chapter. They take every touch while they play, and cannot be skipped.
#pragma once

#include "ui/PopupOwner.h"

namespace vesk {

// `poemData` holds picture names joined by ";": the intro shows the first two, the poem the first four.
void showPoemPre(PopupOwner owner, std::string_view poemData, Callback callBack = {});
void showPoem(PopupOwner owner, std::string_view poemData, Callback callBack = {});

}  // namespace vesk

// What the places where the player writes to others have in common.
#pragma once

#include "engine/EditBox.h"
#include "engine/Label.h"

namespace vesk {

// For texts of several lines: the text stands in the label, and moves into the box only while it is being edited.
// The box shows `hint` whenever both are empty.
void typeIntoLabel(EditBox& box, Label& label, std::string hint = {});

// True, after a toast on `parent`, for a text that holds a forbidden word.
bool refuseForbiddenWords(Node& parent, std::string_view text);

}  // namespace vesk

// Coloured text from a small markup: "白<font #255-0-0# ~红~</font>白".
#pragma once

#include "engine/Node.h"

namespace vesk::dormant {

// One label a character, in rows that end once they have passed `width`. A segment without its two "#" is white, and
// one without its two "~" shows nothing.
std::unique_ptr<Node> setHtmlLabel(std::string_view text, float fontSize, float width);

}  // namespace vesk::dormant

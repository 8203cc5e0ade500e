// A paragraph of coloured and tappable runs, wrapped at a width.
//
//     holder.addChild(createRichText({{name, kGold}, {"向你发起了挑战"}, {"【查看战报】", kJade, watch}}, {.width =
//     185}));
#pragma once

#include "engine/Node.h"

namespace vesk {

struct TextRun {
    std::string content;
    Color color;
    Callback tapFunc;   // makes the run a button, which is never broken across lines; it plays no sound by itself
    float outline = 0;  // its width
};

struct RichTextStyle {
    float width = 134;
    float fontSize = 9.5f;
    int priority = kMenuPriority;  // of the tappable runs
};

// Anchored at its top-left corner, as wide as the style says and as high as its lines.
std::unique_ptr<Node> createRichText(const std::vector<TextRun>& runs, const RichTextStyle& style = {});

}  // namespace vesk

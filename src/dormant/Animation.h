// Makes the effect that an animation cell names: "fx_slash*xml" is a layout, and any other kind a frame sheet.
// The kind is the ending of the sheet's pictures: the frames of "NAME*png" are battle/effect/NAME_1.png, NAME_2.png
// and so on; those of "NAME*pvr" are packed, NAME_1.pvr.gz and on.
#pragma once

#include "engine/Node.h"

namespace vesk::dormant {

// Effects and projectiles run at this factor of their own pace; the battle speed reaches them through the time scale.
constexpr double kBattleSpeed = 1;

// Gets the effect's container when its animation ends: for a layout, each time that a timeline does.
using EffectEnded = std::function<void(Node& effect)>;

struct FrameSheet {
    std::string path;    // of the frames without their number
    std::string suffix;  // of each frame's picture
};
FrameSheet frameSheetOf(std::string_view name, std::string_view kind);

// A container for the caller to place, with the effect as its only child. Null for an empty cell and for "null".
std::unique_ptr<Node> generateAnimation(std::string_view cell, EffectEnded endCall = {});
// The same for a layout that no table names.
std::unique_ptr<Node> generateLayoutAnimation(std::string_view file, EffectEnded endCall = {});

// Remembers the last effect that it made.
class Animation {
public:
    std::unique_ptr<Node> generateAnimation(std::string_view cell, EffectEnded endCall = {});
    Node* getEffect() const { return effect_.get(); }

private:
    Handle<Node> effect_;
};

}  // namespace vesk::dormant

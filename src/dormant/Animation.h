// Makes the effect that an animation cell names: "fx_slash*xml" is a layout, and any other kind a frame sheet.
// The frames of the sheet NAME are the pictures battle/effect/NAME_1, NAME_2 and so on, whatever their ending.
#pragma once

#include "engine/Node.h"

namespace vesk::dormant {

// Effects and projectiles run at this factor of their own pace; the battle speed reaches them through the time scale.
constexpr double kBattleSpeed = 1;

// Gets the effect's container when its animation ends: for a layout, each time that a timeline does.
using EffectEnded = std::function<void(Node& effect)>;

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

// Routines of the older toolkit that the live screens have no use for: their layouts stretch by themselves, and their
// buttons have captions and a pressed look built in. Lengths are design points.
#pragma once

#include <optional>
#include <span>

#include "engine/Layout.h"

namespace vesk::dormant {

// Fitting a layout that was drawn 480 points high to the window

constexpr float kDefaultBottomLimit = 100;

// Moves the layout's top and bottom blocks to the edges and stretches its side frames, each if it is there. Call it
// once. With `isnotshowhead`, a short window gives up the head area.
void AutoAdaptation(Layout& layout, float bottomLimit = kDefaultBottomLimit, bool isnotshowhead = false);
float getXiamianResolutionAdjustmentValue(float max = kDefaultBottomLimit);
void upResolutionAdjustmentValue(Node& node, float factor, float max = kDefaultBottomLimit);
void downResolutionAdjustmentValue(Node& node, float factor, float max = kDefaultBottomLimit);
// Puts a layer, whose size is in doubled points, at the "top" or the "bottom". Nothing for any other mode.
std::optional<Vec2> Align(Node& layer, Size size, std::string_view mode, float scale);

std::unique_ptr<Node> readLayoutFile(std::string_view name);

// The scene names by the first part of their handle keys: index 1 comes first.
std::span<const std::string_view> sceneTable();

// Plain dialogs, shakes and small things

void showDialog(Node& parent, const std::string& text);
void popup(Node& parent, const std::string& text);

// One move by up to the strengths, and then back. A new one first puts the node of the old one back.
void ShakeSmall(Node& target, int strengthX, int strengthY, double seconds);
// Pushes the node away from a touch in its parent's coordinates, brings it back and lets it tremble there.
void shakeNode(Node& node, Vec2 touch);

// The test file of the writable folder; "" when it cannot be read.
std::string loadFile();

std::unique_ptr<Node> getSmallFriendHeadIcon();

// Dressing a button's three states. Each call replaces what the last one hung there.

// Only takes away the stand-in outline that a sibling with this tag once drew.
void createStrokeLabel(const Label& label, int tag = 1000);
void setbtnScale(Button& button, const std::string& caption = {}, const std::string& disabledCaption = {});
void setbtnScalePic(Button& button, std::string_view normal, std::string_view pressed = {},
                    std::string_view disabled = {});
// A picture on the normal and the pressed state: in the middle, or in the top-right corner.
void setbtnScaleAddPic(Button& button, std::string_view picture, std::string_view pressed = {}, bool noPress = false);
void setbtnScaleAddPicTab(Button& button, std::string_view picture, std::string_view pressed = {},
                          bool noPress = false);
void setbtnScaleSpr(Button& button, std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed,
                    std::unique_ptr<Node> disabled = {}, bool keepPosition = false);

}  // namespace vesk::dormant

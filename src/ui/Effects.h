// Small services on any node: the node toast, the touch blocker, the shake, a delayed call and the screenshot.
#pragma once

#include "engine/Node.h"

namespace vesk {

// Floats a node up from the window's centre like a toast, and fades it. It replaces no toast; a text toast replaces it.
void autoDialogNode(Node& parent, std::unique_ptr<Node> node);

// A blocker swallows every touch but those of the loading overlay. Each `createLayer` needs a `clearLayer` of its own.
void createLayer(Node& parent);
void clearLayer(Node& parent);

// Jolts a node by up to the strengths, once for each 0.1 of `time` and 0.05 s apart, then puts it back.
// One shake runs at a time: a new one first puts the node of the old one back.
void Shake(Node& target, int strengthX, int strengthY, double time);

// An action of the node, so stopping its actions cancels it.
void delayDoAction(Node& node, Callback callback, double sixtieths);

// Saves the running scene at half size in the writable folder, and gives the file's path.
std::string screenShot();

}  // namespace vesk

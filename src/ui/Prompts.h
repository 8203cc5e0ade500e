// The two ways of telling the player something: the passing toast and the modal confirm dialog.
#pragma once

#include "ui/PopupOwner.h"

namespace vesk {

// A toast's z order and tag: a parent holds one at most.
constexpr int kToastLayer = 9997;
constexpr double kToastSeconds = 2.5;
// A toast of exactly this length also asks whether to return to the login scene.
constexpr double kReturnToLoginSeconds = 5;

// Without a parent, both go on the running scene; a dialog that calls back needs its owner.
void autoDialog(Node& parent, const std::string& text, double seconds = kToastSeconds);
void autoDialog(const std::string& text, double seconds = kToastSeconds);

// "确认" closes the dialog and then calls `onConfirm`; "取消" only closes it.
void showAlter(PopupOwner owner, const std::string& text, Callback onConfirm = {});
void showAlter(const std::string& text);

}  // namespace vesk

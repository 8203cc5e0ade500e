// The picker of the heroes that are fed to the one being levelled up.
#pragma once

#include "model/RoleInfo.h"
#include "ui/PopupOwner.h"

namespace vesk::hero {

// Edits `selection` in place, in tap order, so it must live as long as `parent`. Either button ends in `closed`.
void showRoleSelectPanel(PopupOwner owner, InstanceId fedHero, std::vector<RoleInfo>& selection, Callback closed);

}  // namespace vesk::hero

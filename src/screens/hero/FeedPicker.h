// The picker of the heroes that are fed to `Global::strengthRoleId`.
#pragma once

#include "model/RoleInfo.h"
#include "ui/PopupOwner.h"

namespace vesk::hero {

// Edits `selection` in place, in tap order, so it must live as long as `parent`. Either button ends in `closed`.
void showRoleSelectPanel(PopupOwner owner, std::vector<RoleInfo>& selection, Callback closed);

}  // namespace vesk::hero

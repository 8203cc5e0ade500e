// The picker of the heroes that are fed to the one being levelled up.
#pragma once

#include "engine/Node.h"
#include "model/RoleInfo.h"

namespace vesk::hero {

// Edits `selection` in place, in tap order, so it must live as long as `parent`. Either button ends in `closed`.
void showRoleSelectPanel(Node& parent, InstanceId fedHero, std::vector<RoleInfo>& selection, Callback closed);

}  // namespace vesk::hero

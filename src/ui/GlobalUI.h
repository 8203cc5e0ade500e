// The game-wide panels that any screen may open over itself.
#pragma once

#include <optional>

#include "engine/Layout.h"
#include "ui/PopupOwner.h"

namespace vesk {

// Shows a reward text, "98000*500,90033*2". Without a title it congratulates, and the rewards fly to the bars when it
// is dismissed. `callBack` follows "确认" by 0.1 s; a tap elsewhere dismisses the panel without it.
void showRewardPanel(PopupOwner owner, std::string_view reward, Callback callBack = {},
                     std::optional<std::string> title = std::nullopt);
// While the rewards of a closed panel fly to the top bar and land there: the player watches the silver and the gold.
bool rewardsAreLanding();

// Offers to share a picture of the screen.
void showSharePanel(Node& parent);

// The player's figures, and the waits for the two energies.
void showPlayerInfo(Node& parent);

// The banner before a fight between players: the higher power strikes first, and on a tie side 1 does.
void showPVPFirst(Node& root, std::int64_t force1, std::int64_t force2);

// An empty reward place, with "checkInfoBtn", "iconParent", "nameText" and "countText" in "countNode".
std::unique_ptr<Layout> createIcon();
// The red dot that marks something new.
std::unique_ptr<Sprite> getPoint();

}  // namespace vesk

// Draws any collectible or currency from its template id, and opens its detail popup.
// Every node made here has its origin at the picture's centre.
#pragma once

#include "data/Tid.h"
#include "engine/Node.h"

namespace vesk {

class Label;

constexpr float kIconSide = 46;  // of a framed head icon

// The head icon with its star frame, and the fragment badge for a piece. The picture is the child tagged 99.
std::unique_ptr<Node> getIconByTid(Tid tid, bool isNeedBg = true, bool isGray = false);
// The same with badges: the level unless it is negative, the rank above 0, the name below, and a suit piece's glow.
std::unique_ptr<Node> getIconByTidLevelRankName(Tid tid, int level, int rank, const std::string& name = {});
// The whole figure (185 x 218) or object (134 x 134), as the child tagged 1.
std::unique_ptr<Node> getBodyByTid(Tid tid);
// The pulsing plus of an empty place.
std::unique_ptr<Node> getAddIcon();

// These replace what the holder shows, and put the new picture at its centre: its position, if it has no size.
Node& showIn(Node& holder, std::unique_ptr<Node> picture);
Node& showIcon(Node& holder, Tid tid, bool isNeedBg = true, bool isGray = false);
Node& showBody(Node& holder, Tid tid);

struct StarRow {
    int places = 0;               // empty stars fill the row up to this many
    float pitch = 12;             // a star is a little wider than this
    Vec2 anchor = anchor::kLeft;  // the point of the row that lies at the holder's origin
};
void showStars(Node& holder, int stars, StarRow row = {});

// The template's name in its star colour, which is pale: keep it off bare paper.
void showName(Label& label, Tid tid);

// Opens the template's detail popup; nothing for a currency.
void getObjDetailByTid(Tid tid, Node& parent);

}  // namespace vesk

/*
 * Turns a template id into a picture: the icon manager describes the id, and the functions here
 * build a node of sprites from that description. The `get` functions return a node that the caller
 * owns, while the `show` functions for icons and bodies pass such a node to `showIn`, which
 * empties the holder first. Detail popups are reached through the hooks, chosen by the range in
 * which the id lies.
 */
#include "ui/Icons.h"

#include "engine/Action.h"
#include "engine/Assets.h"
#include "engine/Layout.h"
#include "frame/Hooks.h"

namespace vesk {
namespace {

constexpr int kHeadTag = 99, kBodyTag = 1;
constexpr Color kGrayTint{88, 88, 88};
constexpr Vec2 kFragmentBadgeAt{17, 17};

// The result is a view of one of the two arguments, so `name` must outlive its use.
std::string_view pictureOr(const std::string& name, std::string_view standIn) {
    return !name.empty() && director().assets().hasPicture(name) ? name : standIn;
}

// Gray tints the picture and its frame, but not the backing or the fragment badge.
std::unique_ptr<Node> drawIcon(const IconInfo& info, bool isNeedBg, bool isGray) {
    const Color tint = isGray ? kGrayTint : kWhite;
    auto icon = std::make_unique<Node>();
    icon->add<Sprite>("_head");
    // An id without a row gets no child with this tag, so code that looks the tag up must expect
    // none; a row whose picture is missing still gets one.
    if (!info.rowMissing) icon->add<Sprite>(pictureOr(info.head, "Pic_Alpha_0")).setTag(kHeadTag).setColor(tint);
    if (isNeedBg) icon->add<Sprite>(info.frame).setColor(tint);
    if (info.isPiece) icon->add<Sprite>("ui_3/Icon_Fragment_01").setPosition(kFragmentBadgeAt);
    return icon;
}

}  // namespace

std::unique_ptr<Node> getIconByTid(Tid tid, bool isNeedBg, bool isGray) {
    return drawIcon(global().iconManager().describeIcon(tid), isNeedBg, isGray);
}

std::unique_ptr<Node> getIconByTidLevelRankName(Tid tid, int level, int rank, const std::string& name) {
    const IconInfo info = global().iconManager().describeIcon(tid);
    auto icon = drawIcon(info, true, false);
    if (!info.suitLayout.empty()) icon->add<Layout>("parts/" + info.suitLayout);

    Layout& badges = icon->add<Layout>("parts/icon_badges");
    badges.setText("rankBadge", rank > 0 ? fmt::format("+{}", rank) : "");
    badges.setText("nameBadge", name);
    // Level 0 is shown; a caller passes a negative level, such as -1, to leave the level and its
    // frame as the layout has them.
    if (level >= 0) {
        badges.sprite("levelFrame").setPicture(info.levelFrame);
        badges.setNumber("levelBadge", level);
    }
    return icon;
}

std::unique_ptr<Node> getBodyByTid(Tid tid) {
    const IconInfo info = global().iconManager().describeIcon(tid);
    auto body = std::make_unique<Node>();
    if (!info.rowMissing) body->add<Sprite>(pictureOr(info.body, "")).setTag(kBodyTag);
    return body;
}

std::unique_ptr<Node> getAddIcon() {
    constexpr double kFadeSeconds = 0.33;
    auto plus = std::make_unique<Sprite>("Icon_Add_01");
    // One pulse takes 0.66 s, and it goes on until the node's actions are stopped.
    plus->run(act::forever(act::sequence({act::fadeOut(kFadeSeconds), act::fadeIn(kFadeSeconds)})));
    return plus;
}

Node& showIn(Node& holder, std::unique_ptr<Node> picture) {
    holder.removeAllChildren();
    return holder.addChild(std::move(picture)).setPosition(holder.size().centre());
}

Node& showIcon(Node& holder, Tid tid, bool isNeedBg, bool isGray) {
    return showIn(holder, getIconByTid(tid, isNeedBg, isGray));
}

Node& showBody(Node& holder, Tid tid) {
    return showIn(holder, getBodyByTid(tid));
}

void showStars(Node& holder, int stars, StarRow row) {
    constexpr float kSidePerPitch = 1.15f;
    // More stars than places widen the row instead of being cut: 6 stars in a row of 5 draw 6.
    const int places = std::max(stars, row.places);
    // At the default pitch of 12 a star is 13.8 wide, so neighbours overlap by 1.8.
    const float side = row.pitch * kSidePerPitch;
    holder.removeAllChildren();
    for (int place = 0; place < places; ++place) {
        // With 5 places, pitch 12 and an anchor of 0.5 across, the centres run from 12 * (0.5 -
        // 2.5) = -24 to 24.
        holder.add<Sprite>(place < stars ? "theme/star" : "theme/star_empty")
            .setSize({side, side})
            .setPosition(row.pitch * (place + 0.5f - places * row.anchor.x), row.pitch * (0.5f - row.anchor.y));
    }
}

void showName(Label& label, Tid tid) {
    const TidInfo info = global().iconManager().getInfoByTid(tid);
    label.setText(info.name).setColor(info.color);
}

void getObjDetailByTid(Tid tid, Node& parent) {
    switch (tidRange(tid)) {
        case TidRange::Hero: return hooks().showHeroDetail(parent, tid);
        case TidRange::HeroPiece:
            // A hero piece opens the popup of the hero that its row names, not one of its own;
            // without a row nothing opens.
            if (const ConfigRow* piece = tables().findTemplate(tid))
                hooks().showHeroDetail(parent, piece->integer("templateId"));
            return;
        case TidRange::Equipment: return hooks().showEquipDetail(parent, tid);
        case TidRange::Treasure: return hooks().showTreasureDetail(parent, tid);
        // Unlike hero pieces, these pieces are shown as plain items, under their own id.
        case TidRange::EquipmentPiece:
        case TidRange::TreasurePiece:
        case TidRange::Item: return hooks().showItemDetail(parent, tid);
        case TidRange::Currency:
        case TidRange::None: return;
    }
}

}  // namespace vesk

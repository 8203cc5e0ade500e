/*
 * Shows the team's cards in a grid and lets a drag swap two of them. `order_` says which entry of
 * the team stands at each position, and a card's tag is its entry, so the way to a card goes from
 * position to entry to tag. A drag runs through pickUp, carry and drop, which share `picked_`;
 * drop swaps two entries, sends the formation to the server and moves the cards once the reply is
 * in.
 */
#include "screens/camp/FormationEditor.h"

#include "engine/Action.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

constexpr HandleKey kSaveFormation = replyKey("GlobalUI", 1);
constexpr int kEditorPriority = -255;
constexpr int kColumns = 3;
constexpr Vec2 kGridStep{90, -109};
constexpr Size kHitArea{72, 100};
constexpr double kGlideSeconds = 0.2;

// Battle positions count from 0 here, front row first.
Vec2 homeOf(int position) {
    // Position 4 is row 1, column 1, which gives (90, -109); y falls as the rows go on.
    const int row = position / kColumns, column = position % kColumns;
    return {kGridStep.x * static_cast<float>(column), kGridStep.y * static_cast<float>(row)};
}

// The hit areas are smaller than the grid step, so no two overlap: the 18 points between columns
// and 9 between rows belong to no position, and a card dropped there goes home.
std::optional<int> positionAt(Vec2 point) {
    for (int position = 0; position < kLineupSize; ++position) {
        const Vec2 corner = homeOf(position) - kHitArea.centre();
        if (Rect{corner.x, corner.y, kHitArea.width, kHitArea.height}.contains(point)) return position;
    }
    return std::nullopt;
}

// An empty place has a card too, with nothing on it.
std::unique_ptr<Node> makeCard(const RoleInfo& hero) {
    const ConfigRow* row = tables()["roles_config"].find(hero.getTid());
    // The bare node still matters: cardAt dereferences the child it finds, so every position must
    // have one.
    if (!row) return std::make_unique<Node>();
    auto card = std::make_unique<Layout>("panels/formation_card");
    card->sprite("cardFrame").setPicture(cardFrameOf(hero.getStar()));
    card->sprite("bust").setPicture(row->text("pic") + "_zd");
    card->setText("name", hero.getName());
    card->setText("level", fmt::format("Lv.{}", hero.getLevel()));
    return card;
}

class FormationEditor : public Popup {
public:
    explicit FormationEditor(Callback closeCall)
        : Popup("panels/ui_08", kEditorPriority), order_(global().playerTeamInfo.getTeamDataByFormation()) {
        stopTimeline();  // it opens at once
        node("frame").setScale(1).setOpacity(255);
        for (int position = 0; position < kLineupSize; ++position) {
            Node& card = grid().addChild(makeCard(global().playerTeamInfo.getRoleAt(order_[position])));
            card.setName(fmt::format("position{}", position + 1)).setTag(order_[position]);
            card.setPosition(homeOf(position));
        }
        setTouchHandler({.priority = kEditorPriority,
                         .began = [this](const Touch& touch) { return pickUp(touch); },
                         .moved = [this](const Touch& touch) { carry(touch); },
                         .ended = [this](const Touch& touch) { drop(positionAt(grid().toLocal(touch.position))); },
                         .cancelled = [this](const Touch&) { drop(std::nullopt); }});
        const auto leave = [this, closeCall = std::move(closeCall)] {
            close();
            if (closeCall) closeCall();
        };
        onTap("closeBtn", leave, sound::kClose);
    }

private:
    Node& grid() const { return node("campHeadParent"); }
    Node& cardAt(int position) const { return *grid().childByTag(order_[position]); }

    bool pickUp(const Touch& touch) {
        picked_ = positionAt(grid().toLocal(touch.position));
        if (picked_) {
            Node& card = cardAt(*picked_);
            // Stopping an unfinished glide keeps it from pulling against the finger, and the
            // rising z puts the card over those picked up before.
            card.setZ(++frontZ_).stopAllActions();
            pickedFrom_ = card.position();
        }
        return true;
    }

    void carry(const Touch& touch) {
        // The travel counts from the start of the touch, so it is added to the saved position, not
        // to the current one.
        if (picked_) cardAt(*picked_).setPosition(pickedFrom_ + touch.travel());
    }

    void drop(std::optional<int> target) {
        const std::optional<int> source = std::exchange(picked_, std::nullopt);
        if (!source) return;
        if (!target || target == source) return glideHome(*source);

        // After the swap the two positions name each other's cards: dragging from 0 to 4 makes the
        // dragged card the one at 4, and glideHome(4) takes it there.
        std::swap(order_[*source], order_[*target]);
        request(*this, endpoint::updateFormation, {{"formation", formationIndexOf(order_).value_or(0)}}, kSaveFormation,
                [this, source, target](const ReplyEnvelope& reply) {
                    setGlobalData(reply.data);
                    glideHome(*source);
                    glideHome(*target);
                });
    }

    void glideHome(int position) { cardAt(position).run(act::moveTo(kGlideSeconds, homeOf(position))); }

    Formation order_;  // as the player has arranged it; each card is tagged with its entry
    std::optional<int> picked_;
    Vec2 pickedFrom_;
    int frontZ_ = 0;
};

}  // namespace

void showAdjustCamp(PopupOwner owner, Callback closeCall) {
    owner.parent.add<FormationEditor>(owner.bind(std::move(closeCall)));
}

}  // namespace vesk

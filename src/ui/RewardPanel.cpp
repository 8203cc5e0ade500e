/*
 * Opens a panel of rewards on a parent node: up to four as a row of cells, more in a larger frame
 * with a scrolling grid. Confirming schedules the caller's callback and dismisses the panel, while
 * a tap beside the button only dismisses it. A titled panel then goes at once. An untitled one
 * hides its frame and stays three seconds longer, in which the cells of a row fly to the gold, the
 * silver or the bag. For that time `Landing` holds the panel, for rewardsAreLanding() to read.
 */
#include "base/Random.h"
#include "engine/Action.h"
#include "engine/ScrollView.h"
#include "frame/Client.h"
#include "ui/GlobalUI.h"
#include "ui/ListFit.h"
#include "ui/RewardCells.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

// The list's lower number puts it ahead of the panel's own handler, so a drag on the grid scrolls
// it.
constexpr int kPanelPriority = kMenuPriority - 1, kListPriority = kMenuPriority - 2;
constexpr std::size_t kMostInOneRow = 4;
// Shrinking outlasts the flight by 0.2 s, so a cell vanishes on its landing place; the close
// leaves 1.8 s more for the sparkle.
constexpr double kCallBackDelay = 0.1, kFlightSeconds = 1, kShrinkSeconds = 1.2, kCloseDelay = 3;

std::string_view landingPlaceOf(Tid tid) {
    if (tid == CurrencyTid::kGold) return "goldCounter";
    return tid == CurrencyTid::kMoney ? "silverCounter" : "bag";
}

struct Landing {
    Handle<Node> stage;  // while its cells fly to the bars and land
};

Vec2 randomBend(int farthestX, int farthestY) {
    Random& random = director().effectsRandom();
    return {random.real(0, farthestX), random.real(-farthestY, farthestY)};
}

class RewardPanel : public Layout {
public:
    RewardPanel(Node& parent, const std::vector<IdCount>& rewards, Callback callBack, std::optional<std::string> title)
        : Layout("panels/reward_stage"),
          frame_(add<View>(rewards.size() > kMostInOneRow ? "panels/ui_tc_libao_011" : "panels/ui_tc_libao_01")),
          callBack_(std::move(callBack)),
          isTitled_(title.has_value()) {
        showCells(rewards, {.priority = kPanelPriority, .detailParent = parent});
        frame_.show("rays", !isTitled_);
        if (title) {
            frame_.setText("title", *title);
        } else {
            frame_.node("titleNode").add<Sprite>("Text_Congratulation_01");
        }

        frame_.onTap("sureBtn", [this] { confirm(); });
        frame_.setTouchHandler({.priority = kPanelPriority, .ended = [this](const Touch& touch) {
                                    if (!touch.moved) dismiss();
                                }});
        play("in");
        frame_.play("in", [this] { guideToConfirm(); });
    }

private:
    struct Flier {
        Handle<RewardCell> cell;
        Tid tid;
    };

    void showCells(const std::vector<IdCount>& rewards, const RewardLook& look) {
        if (Node* list = frame_.find("listParent")) {
            // Comes before the grid is made, which takes the size that its holder has then.
            // `fliers_` stays empty on this path, so no cell flies at the close.
            fitToRows(*list, rewards.size());
            ScrollView& grid = showRewardGrid(*list, rewards, look);
            grid.setTouchPriority(kListPriority);
            markMoreBelow(grid);
            return;
        }
        // The first reward stands on the right.
        float x = kRewardCellSize.width * (static_cast<float>(rewards.size()) - 1) / 2;
        // Three rewards stand at 57, 0 and -57, centred on the origin of "cells".
        for (const IdCount& reward : rewards) {
            RewardCell& cell = node("cells").add<RewardCell>(reward, look);
            cell.setPosition(x, 0);
            fliers_.push_back({cell, reward.id});
            x -= kRewardCellSize.width;
        }
    }

    // The grid is as high as its rows, as many as the window has room for, so that no row is cut.
    void fitToRows(Node& list, std::size_t count) const {
        constexpr float kWindowMargin = 100;
        const float rowHeight = kRewardCellSize.height;
        Node& frame = frame_.node("frame");
        const float around = frame.size().height - list.size().height;
        // Rounded up: 9 rewards make (9 + 3) / 4 = 3 rows, 8 make 2.
        const auto rows = static_cast<float>((count + kMostInOneRow - 1) / kMostInOneRow);
        const float roomForRows = std::floor((frame_.size().height - kWindowMargin - around) / rowHeight);
        // At least one row, even where the window has room for none. Negative when the layout's
        // list is higher than the rows need, and then everything shrinks.
        const float change = std::max(1.f, std::min(rows, roomForRows)) * rowHeight - list.size().height;
        list.setSize({list.size().width, list.size().height + change});
        frame.setSize({frame.size().width, frame.size().height + change});
        for (const char* grown : {"frameGround", "listPlaque"}) {
            Node& node = frame_.node(grown);
            node.setSize({node.size().width, node.size().height + change});
        }
        Node& ground = frame_.node("frameGround");
        ground.setPosition(ground.position().x, frame.size().height / 2);
        for (const char* onTop : {"titleNode", "rays"}) {
            Node& node = frame_.node(onTop);
            node.setPosition(node.position().x, node.position().y + change);
        }
        // The middle of a box that grows upwards rises half as far as its top.
        Node& shade = frame_.node("shade");
        shade.setPosition(shade.position().x, shade.position().y + change / 2);
    }

    void guideToConfirm() {
        if (!tutorial::atAny({{4, 3}, {6, 3}, {10, 3}})) return;
        // Comes before advance(), because the spotlight looks up its arrow and words by the
        // current step when it is made. A frame dismissed during its entrance gets no spotlight,
        // but advance() is still called.
        if (frame_.isVisible()) highLight(*parent(), frame_.button("sureBtn"));
        tutorial::advance();
    }

    void confirm() {
        // Runs on the parent, because a titled panel is removed before the delay ends.
        if (callBack_) parent()->after(kCallBackDelay, callBack_);
        dismiss();
    }

    // The spotlight is cleared here and not again at the close, by when it may be on the tutorial's next step.
    void dismiss() {
        clearHelpResource();
        frame_.setVisible(false);
        if (isTitled_) return removeFromParent();
        for (const Flier& flier : fliers_) fly(*flier.cell, node(landingPlaceOf(flier.tid)));
        if (!fliers_.empty()) client().state<Landing>().stage = *this;
        after(kCloseDelay, [this] { removeFromParent(); });
    }

    void fly(RewardCell& cell, Node& place) {
        // The place as seen from "cells", where the cell moves. This holds while both nodes lie
        // directly in the panel and "cells" is not scaled.
        const Vec2 target = place.position() - node("cells").position();
        const auto sparkle = [&place] { place.add<Layout>("panels/ui_sunflare").removeWhenDone().play("5"); };
        cell.button("checkInfoBtn").setEnabled(false);
        cell.run(act::bezierTo(kFlightSeconds, randomBend(70, 70), randomBend(200, 50), target));
        cell.run(act::sequence({act::scaleTo(kShrinkSeconds, 0), act::call(sparkle)}));
    }

    View& frame_;
    std::vector<Flier> fliers_;
    Callback callBack_;
    bool isTitled_;
};

}  // namespace

// True from the dismissal until the panel is removed: nothing here resets the handle, which turns
// empty with its node.
bool rewardsAreLanding() {
    return static_cast<bool>(client().state<Landing>().stage);
}

void showRewardPanel(PopupOwner owner, std::string_view reward, Callback callBack, std::optional<std::string> title) {
    Node& parent = owner.parent;
    parent.add<RewardPanel>(parent, shownRewards(reward), owner.bind(std::move(callBack)), std::move(title))
        .setPosition(parent.toLocal({}));
}

}  // namespace vesk

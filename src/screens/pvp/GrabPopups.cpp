// The grab's small popups: the truce, one piece, and the outcome of several robberies.
#include "data/PvpRules.h"
#include "screens/pvp/Grab.h"
#include "ui/Format.h"
#include "ui/GlobalUI.h"
#include "ui/Icons.h"
#include "ui/RowList.h"
#include "ui/Tutorial.h"
#include "ui/Widgets.h"

namespace vesk::pvp {
namespace {

// Takes the paper that fewer rows than the list has room for would leave bare off the popup's frame, above the list.
void fitToRows(Node& frame, TableView& list, int rows, float rowHeight) {
    // With a list 400 high, five rows of 50 leave 150 to trim. Ten rows need 500, so the trim is 0
    // and the frame stays as it is.
    const float trim = std::max(0.0f, list.size().height - static_cast<float>(rows) * rowHeight);
    if (trim == 0) return;
    const Size whole = frame.size();
    // Takes the list's position as its lower edge, with heights counted upwards. It is worked out
    // before anything moves, as the loop needs the old measures.
    const float listTop = list.position().y + list.size().height;
    for (Node* child : frame.children()) {
        // A child exactly as large as the frame counts as its background: it shrinks and is
        // centred again, so 500 less 150 gives a height of 350 centred at 175. What stands at or
        // above the list's top moves down by the trim; the rest keeps its place.
        if (child->size() == whole) {
            child->setSize({whole.width, whole.height - trim}).setPosition(whole.width / 2, (whole.height - trim) / 2);
        } else if (child->position().y >= listTop) {
            child->setPosition(child->position() - Vec2{0, trim});
        }
    }
    // The list keeps its lower edge and loses height at the top, which closes the gap to the
    // children moved down.
    list.setSize({list.size().width, list.size().height - trim});
    frame.setSize({whole.width, whole.height - trim});
}

}  // namespace

void showTruceTime(Layout& layout, double left) {
    layout.show("noWarNode", left > 0);
    // The fraction is cut off for the text alone: with 0.4 seconds left the group still shows,
    // with a time of 0.
    if (left > 0) layout.setText("noWarText", "免战剩余:" + getTimeString(static_cast<std::int64_t>(left)));
}

void showNotFightPanel(PopupOwner owner, std::function<void(std::string_view)> buy) {
    Node& screen = owner.parent;
    // Both buttons below use this bound callback; they differ in what they check and in the
    // endpoint they hand over.
    buy = owner.bind(std::move(buy));
    Popup& panel = screen.add<Popup>("pvp/ui_p4_02_12", kMenuPriority);
    panel.closeOnTapBeside();
    panel.setNumber("priceText", kTrucePrice);
    panel.setNumber("countText", global().cardItemsInfo.getMianZhanCMDCount());
    panel.onTap("btn_1", [&screen, &panel, buy] {
        // Gold, like the item count below, is read at the tap and not when the panel opened. A
        // refusal leaves the panel open, so the other way to pay can still be chosen.
        if (global().playerInfo.gold < kTrucePrice) return autoDialog(screen, "对不起，您的金币不足");
        panel.close();
        buy(endpoint::updateNowarByGold);
    });
    panel.onTap("btn_2", [&screen, &panel, buy] {
        if (global().cardItemsInfo.getMianZhanCMDCount() < 1) return autoDialog(screen, "对不起，您的免战牌不足");
        panel.close();
        buy(endpoint::updateNowarByItem);
    });
}

void showPiecesInfo(PopupOwner owner, Tid pieceTid, int held, Callback rob) {
    Node& screen = owner.parent;
    // Colour and description are those of the whole treasure; the icon and the name are the
    // piece's own.
    const TidInfo treasure = global().iconManager().getInfoByTid(treasureOf(pieceTid));
    Popup& popup = screen.add<Popup>("pvp/ui_p4_02_8", kMenuPriority);
    showIcon(popup.node("myIconParent"), pieceTid);
    popup.label("nameText").setText(pieceName(pieceTid)).setColor(treasure.color);
    popup.setText("infoText", treasure.desc);
    popup.show("ifnotnil", held > 0);
    popup.show("ifnil", held == 0);
    popup.onTimelineEnd([&popup](const std::string&) { tutorial::spotlightAt({8, 4}, popup, popup.button("atkBtn")); });

    if (held > 0) {
        // The number is added to the text the layout already has in this label, so the label must
        // be written only once per popup.
        popup.setText("pieceCount", popup.label("pieceCount").text() + std::to_string(held));
        return popup.closeOnTapBeside();
    }
    // From here on the player has no such piece. This form is left by its buttons, and the one for
    // robbing closes it before `rob` runs.
    blackBg(popup, kMenuPriority);
    popup.onTap("fanhui", [&popup] { popup.close(); });
    popup.onTap("atkBtn", [&popup, rob = owner.bind(std::move(rob))] {
        popup.close();
        rob();
    });
}

void createQiang10cijiesuan(PopupOwner owner, const Json::Array& rewards, Callback collected) {
    Node& screen = owner.parent;
    constexpr Color kTakenColor{255, 128, 0}, kMissedColor{51, 51, 51};
    Popup& popup = screen.add<Popup>("pvp/qiangshicijiesuan", kMenuPriority);
    blackBg(popup, kMenuPriority);

    // The last robbery alone decides, since taking the piece ends the series. back() needs at
    // least one entry, which is why callers must not pass an empty array.
    const bool tookPiece = rewards.back()["success"].integer() == 1;
    const std::string outcome =
        tookPiece ? fmt::format("抢到了 {}\n连续抢夺终止", pieceName(grabState().currentSelectPieceId)) : "没抢到";
    popup.label("titlettf")
        .setText(fmt::format("抢夺{}次 {}", rewards.size(), outcome))
        .setColor(tookPiece ? kTakenColor : kMissedColor);

    // Has to match the height of the row layout used below, or fitToRows trims too much or too
    // little.
    constexpr float kRowHeight = 50;
    // Comes before showRows, so that the rows are laid out in the list's final height.
    fitToRows(popup.node("frame"), popup.tableView("ScrollView"), static_cast<int>(rewards.size()), kRowHeight);
    showRows(popup.tableView("ScrollView"), "pvp/qiangshicijiangli", static_cast<int>(rewards.size()),
             [rewards, level = std::int64_t{global().playerInfo.getLevel()}](View& row, int index) {
                 row.setText("title", fmt::format("抢第{}次奖励", index + 1));
                 row.setNumber("rewardexp", rewards[index]["exp"].smallInteger() * level);
                 row.setNumber("rewardMoney", rewards[index]["money"].integer());
             });

    std::string boxes;
    // Joins the rewards into one string for a single panel. Each is followed by a comma, the last
    // one too, and a robbery without a reward adds just its comma.
    for (const Json& robbery : rewards) boxes += robbery["reward"].text() + ",";
    popup.setText("chouqujiangli", fmt::format("自动抽取{}次", rewards.size()));
    popup.onTap("chouqujiangli", [&screen, &popup, boxes, collected = owner.bind(std::move(collected))] {
        collected();
        // If no robbery brought anything, the string holds nothing but commas, and the popup
        // closes without a reward panel.
        if (!parseRewards(boxes).empty()) showRewardPanel(screen, boxes);
        popup.close();
    });
}

}  // namespace vesk::pvp

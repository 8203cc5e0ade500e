/*
 * Shows the candidates for feeding as a list and edits the caller's selection directly as rows are
 * tapped. The candidates are fixed when the popup is built; each tap adds or removes a card by id,
 * then updates that row's tick and the two counters. Both buttons do the same thing, so there is
 * no way to cancel: what was tapped stays in the selection.
 */
#include "screens/hero/FeedPicker.h"

#include "screens/hero/Levels.h"
#include "ui/ObjectRow.h"
#include "ui/RowList.h"

namespace vesk::hero {
namespace {

constexpr int kPickerPriority = -255;

class FeedPicker : public Popup {
public:
    FeedPicker(InstanceId fedHero, std::vector<RoleInfo>& selection, const Callback& closed)
        : Popup("panels/ui_p902_01", kPickerPriority),
          offered_(feedCandidates(global(), fedHero)),
          selection_(selection) {
        // `closed` is captured by value because the parameter is only a reference, while the
        // buttons are tapped long after the constructor has returned.
        const auto leave = [this, closed] {
            close();
            closed();
        };
        setText("title", "选择镖师");
        onTap("sureBtn", leave);
        onTap("backBtn", leave, sound::kClose);
        showRows(list(), kObjectRowLayout, offered_, [this](View& row, const RoleInfo& card) { fillRow(row, card); },
                 {.firstAtBottom = true, .tapped = [this](int index) { toggle(index); }});
        fitPickerToRows(*this);
        show("nothing", offered_.empty());
        showCounters();
    }

private:
    TableView& list() const { return tableView("cardParent"); }

    // Cards are matched by id, since the selection holds copies and not the objects in `offered_`.
    bool isChosen(const RoleInfo& card) const {
        return std::ranges::count(selection_, card.getId(), &RoleInfo::getId) > 0;
    }

    void fillRow(View& row, const RoleInfo& card) const {
        ObjectRow entry(card, "资质  ");
        entry.price = card.getAddtionalExp();
        showObjectRow(row, entry, isChosen(card));
        row.sprite("priceMark").setPicture("theme/mark_exp");
    }

    void toggle(int index) {
        // This refers into `offered_`, which never changes, so it stays valid while the selection
        // is being erased from or grown.
        const RoleInfo& card = offered_[index];
        if (isChosen(card)) {
            std::erase_if(selection_, [&card](const RoleInfo& chosen) { return chosen.getId() == card.getId(); });
        } else if (selection_.size() < kMostFed) {
            selection_.push_back(card);
        } else {
            return autoDialog(*parent(), "最多只能选择5个角色");
        }
        // The row can be null. Nothing is lost then, as `fillRow` works out the tick from the
        // selection when it draws a row.
        if (View* row = rowAt(list(), index)) row->show("tick", isChosen(card));
        showCounters();
    }

    void showCounters() {
        setText("roleNumText", fmt::format("已选择:{}", selection_.size()));
        setText("expText", fmt::format("经验:{}", feedValue(selection_)));
    }

    const std::vector<RoleInfo> offered_;
    std::vector<RoleInfo>& selection_;
};

}  // namespace

void showRoleSelectPanel(PopupOwner owner, InstanceId fedHero, std::vector<RoleInfo>& selection, Callback closed) {
    owner.parent.add<FeedPicker>(fedHero, selection, owner.bind(std::move(closed)));
}

}  // namespace vesk::hero

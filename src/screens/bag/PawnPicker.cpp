/*
 * Lets the player tick objects for the pawnshop and hands the result to a callback. Candidates are
 * read from the player's data for each page, turned into rows, and matched to the running choice
 * by id. The choice holds one kind at a time, with up to five objects for a pawn and one for a
 * trade-in. Either button closes the popup and passes the choice on.
 */
#include "screens/bag/PawnPicker.h"

#include "ui/RowList.h"
#include "ui/Widgets.h"

namespace vesk::bag {
namespace {

template <class Object>
std::vector<Candidate> candidatesOf(const std::vector<Object>& objects, std::string_view talentCaption) {
    std::vector<Candidate> candidates;
    for (const Object& object : objects) {
        Candidate& added = candidates.emplace_back(Candidate{{object, talentCaption}, 0});
        // Resolved at compile time: a type without `getGrowGold()` keeps a gold value of 0.
        if constexpr (requires { object.getGrowGold(); }) added.tradeInGold = object.getGrowGold();
    }
    return candidates;
}

class PawnPicker : public Popup {
public:
    PawnPicker(Deal deal, PawnChoice choice, std::function<void(PawnChoice)> closed)
        : Popup("bag/ui_p13_04", kMenuPriority), deal_(deal), choice_(std::move(choice)) {
        const auto finish = [this, closed = std::move(closed)] {
            close();
            closed(choice_);
        };
        onTap("sureBtn", finish);
        onTap("fanhui", finish, sound::kClose);
        // Treasures can only be pawned, so a trade-in hides their tab.
        show("baowu", deal == Deal::Pawn);
        tabs_.allows = [this](int tab) {
            playSound(sound::kTab);
            // A trade-in forgets its object on a change of tab. A pawn keeps its ticks until an
            // object of another kind is tapped.
            if (deal_ == Deal::TradeIn) choice_ = {static_cast<PawnKind>(tab)};
            return true;
        };
        tabs_.select(static_cast<int>(choice_.kind));
    }

private:
    PawnKind shownKind() const { return static_cast<PawnKind>(tabs_.selected()); }
    std::size_t limit() const { return deal_ == Deal::Pawn ? kPawnSlots : 1; }

    // Compares ids and not positions, so ticks survive a page that was listed anew.
    static auto isSame(const Candidate& one) {
        return [id = one.row.object.getId()](const Candidate& other) { return other.row.object.getId() == id; };
    }

    void showPage() {
        page_ = candidatesFor(deal_, shownKind());
        const auto fill = [this](View& row, int index) {
            // The kind is checked first, so ids are only ever compared within one kind.
            const bool ticked =
                choice_.kind == shownKind() && std::ranges::any_of(choice_.objects, isSame(page_[index]));
            showObjectRow(row, page_[index].row, ticked);
        };
        showRows(tableView("listParent"), kObjectRowLayout, std::ssize(page_), fill,
                 {.tapped = [this](int index) { toggle(page_[index]); }});
        showCounter();
    }

    // `tapped` refers to `page_`, so it stays valid while `choice_.objects` is changed below.
    void toggle(const Candidate& tapped) {
        if (choice_.kind != shownKind()) choice_ = {shownKind()};
        // Erasing nothing means that the object was not ticked, so it is added. With five ticked
        // for a pawn, tapping one of them removes it, and tapping a sixth only shows the toast.
        if (std::erase_if(choice_.objects, isSame(tapped)) == 0) {
            // Emptied before the limit is tested, so a second tap swaps the object instead of
            // being refused.
            if (deal_ == Deal::TradeIn) choice_.objects.clear();
            if (choice_.objects.size() == limit()) return autoDialog(*this, "选择数量已到上限");
            choice_.objects.push_back(tapped);
        }
        tableView("listParent").reloadInPlace();
        showCounter();
    }

    void showCounter() {
        // On a tab of another kind the count reads 0, although the choice still holds its objects.
        setText("number",
                fmt::format("已选择  {}/{}", choice_.kind == shownKind() ? choice_.objects.size() : 0, limit()));
    }

    Deal deal_;
    PawnChoice choice_;
    std::vector<Candidate> page_;
    TabStrip tabs_{*this, {"biaoshi", "zhuangbei", "baowu"}, [this](int) { showPage(); }};
};

}  // namespace

std::vector<Candidate> candidatesFor(Deal deal, PawnKind kind) {
    const bool pawning = deal == Deal::Pawn;
    const PlayerRolesInfo& heroes = global().playerRolesInfo;
    const PlayerEquipInfo& equipment = global().playerEquipInfo;
    switch (kind) {
        case PawnKind::Heroes: return candidatesOf(pawning ? heroes.getcanResolve() : heroes.getcanGrow(), "资质  ");
        case PawnKind::Equipment:
            return candidatesOf(pawning ? equipment.getcanResolve() : equipment.getcanGrow(), "品级: ");
        // Reached for treasures, which have one list whatever the deal is.
        default: return candidatesOf(global().playerTreasuresInfo.getcanResolve(), "品级: ");
    }
}

void showPawnPicker(PopupOwner owner, Deal deal, PawnChoice choice, std::function<void(PawnChoice)> closed) {
    owner.parent.add<PawnPicker>(deal, std::move(choice), owner.bind(std::move(closed)));
}

}  // namespace vesk::bag

/*
 * Opens a popup with a list of gear or heroes and hands the chosen entry to the caller's callback.
 * The three public functions take the same path: add a `Picker`, fill its rows, then shrink the
 * panel to them. The shrinking has to follow the filling, because it measures the content. The
 * treasure and hero lists may then set up a tutorial spotlight, which waits for the opening
 * animation. The entries come from the global player state and are read once, when the picker
 * opens.
 */
#include "screens/camp/Pickers.h"

#include "ui/GearRow.h"
#include "ui/Icons.h"
#include "ui/RowList.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

// Lower numbers are served first, so a gear row's button at -257 gets a touch before the popup at
// -255.
constexpr int kPickerPriority = -255, kChoicePriority = -257;
constexpr std::string_view kTalentCaption = "资质:";

constexpr tutorial::Step kPickFirstCompanion{1, 4}, kPickRecruit{4, 11}, kPickMount{8, 12};
constexpr std::string_view kFirstCompanion = "桂花婶";
constexpr Tid kFirstMount = 62310;

class Picker : public Popup {
public:
    explicit Picker(std::string title) : Popup("panels/ui_08_zhuangbei", kPickerPriority) {
        setText("title", std::move(title));
        onTap(
            "backBtn", [this] { close(); }, sound::kClose);
    }

    TableView& list() const { return tableView("cardParent"); }

    // A short list lowers the panel from above and below, so that no empty room stands under its last row.
    void fitToRows() {
        TableView& table = list();
        // With a table 400 high and 250 of rows, 150 is spare: the frame loses 150, the title
        // moves down by 150 and the table becomes 250 high. A list that fills the table leaves the
        // panel as it is.
        const float spare = table.size().height - table.contentLength();
        if (spare <= 0) return;
        Node& frame = node("frame");
        const Size lowered{frame.size().width, frame.size().height - spare};
        frame.setSize(lowered);
        node("frameGround").setSize(lowered).setPosition(lowered.width / 2, lowered.height / 2);
        Node& title = node("titleNode");
        title.setPosition(title.position().x, title.position().y - spare);
        table.setSize({table.size().width, table.contentLength()});
        // The rows were laid out for the old height.
        table.reload();
    }

    // At that step, once the panel has opened, points at a button in the row of the first entry that is wanted.
    template <class Entry, class Test>
    void guideTo(tutorial::Step step, const std::vector<Entry>& entries, Test isWanted, std::string buttonName) {
        if (!tutorial::at(step)) return;
        // Searched now, because `entries` is only borrowed and may be gone when the timeline ends;
        // the lambda keeps just the index. Without a match the index equals the number of entries,
        // one past the last row.
        const int index = static_cast<int>(std::ranges::find_if(entries, isWanted) - entries.begin());
        onTimelineEnd([=, this](const std::string&) {
            const View* row = rowAt(list(), index);
            // A row that cannot be had leads to a spotlight call with a null button, not to a
            // dereference.
            tutorial::spotlightAt(step, *parent(), row ? &row->button(buttonName) : nullptr);
        });
    }
};

// Turns a filled row into one with "装备" as its only button.
template <class Gear>
void offerGear(Picker& picker, View& row, const Gear& gear, const std::function<void(const Gear&)>& callBack) {
    row.hide("iconbtn");
    row.hide("qianghua");
    // The tap comes after the call that fills the row has returned, so the button keeps copies of
    // the gear and the callback. The picker may be held by reference, as the row lives inside it.
    // The old spotlight is cleared first, so that one set up by the callback stays.
    Button& wear = row.onTap("xilian", [&picker, gear, callBack] {
        clearHelpResource();
        picker.close();
        if (callBack) callBack(gear);
    });
    // With the other two buttons hidden, this one moves to the middle of the row's height.
    wear.setText("装备").setPosition(wear.position().x, row.size().height / 2).setTouchPriority(kChoicePriority);
}

void fillHeroRow(View& row, const RoleInfo& hero) {
    showIcon(row.node("icon"), hero.getTid());
    row.sprite("school").setPicture(hero.getSchool() > 0 ? "ui_3/Text_Camp_" + hero.getTypeNum() : "");
    row.label("name").setText(hero.getName()).setColor(hero.getNameColor());
    showStars(row.node("stars"), hero.getStar(), {.pitch = 11, .anchor = anchor::kRight});
    row.setText("level", fmt::format("Lv.{}", hero.getLevel()));
    row.setText("rank", fmt::format("+{}", hero.getRank()));
    row.setText("talent", fmt::format("资质  {}", hero.getTalent()));
}

// Compares the template id and not the instance, so a second copy of a placed hero counts as
// placed too. Both the positions and the buddy slots are searched.
bool isPlaced(Tid tid) {
    const PlayerTeamInfo& team = global().playerTeamInfo;
    return std::ranges::count(team.getTeamRoles(), tid, &RoleInfo::getTid) > 0 ||
           std::ranges::count(team.getBuddyRoles(), tid, &RoleInfo::getTid) > 0;
}

}  // namespace

void showEquipSelectPanel(PopupOwner owner, WearSlot type, std::function<void(const Equip&)> callBack,
                          InstanceId excluded) {
    Picker& picker = owner.parent.add<Picker>("选择装备");
    // The filler outlives this call, so the bound callback is moved into it and then copied into
    // each button.
    showRows(picker.list(), kGearRow, global().equipManager().getEquipByType(type, excluded),
             [&picker, callBack = owner.bind(std::move(callBack))](View& row, const Equip& equip) {
                 fillGearRow(row, equip, kTalentCaption);
                 offerGear(picker, row, equip, callBack);
             });
    picker.fitToRows();
}

void showTreasureSelectPanel(PopupOwner owner, WearSlot type, std::function<void(const Treasure&)> callBack,
                             InstanceId excluded) {
    Picker& picker = owner.parent.add<Picker>("选择宝物");
    const std::vector<Treasure> treasures = global().playerTreasuresInfo.getTreasuresByType(type, excluded);
    showRows(picker.list(), kGearRow, treasures,
             [&picker, callBack = owner.bind(std::move(callBack))](View& row, const Treasure& treasure) {
                 fillGearRow(row, treasure, kTalentCaption);
                 // Written for treasures only; the equipment list leaves this text to
                 // `fillGearRow`.
                 row.setText("rank", fmt::format("+{}", treasure.getRank()));
                 offerGear(picker, row, treasure, callBack);
             });
    picker.fitToRows();
    const auto isFirstMount = [](const Treasure& treasure) { return treasure.getTid() == kFirstMount; };
    picker.guideTo(kPickMount, treasures, isFirstMount, "xilian");
}

void showBuddySelectPanel(PopupOwner owner, HeroPlace place, std::function<void(const RoleInfo&)> callBack) {
    Picker& picker = owner.parent.add<Picker>(place == HeroPlace::Position ? "选择镖师" : "选择小伙伴");
    // The test for a double is made at the tap and before closing, so a refusal leaves the picker
    // open for another choice. `getRolesNotInTeam` may still list such doubles, which is why the
    // list alone is not enough.
    const auto choose = [&picker, callBack = owner.bind(std::move(callBack))](const RoleInfo& hero) {
        clearHelpResource();
        if (isPlaced(hero.getTid())) return autoDialog("该镖师已在阵上");
        picker.close();
        callBack(hero);
    };
    const std::vector<RoleInfo> heroes = global().rolesManager().getRolesNotInTeam();
    showRows(picker.list(), "panels/ui_p9_01_1", heroes, [choose](View& row, const RoleInfo& hero) {
        fillHeroRow(row, hero);
        row.onTap("shengji", [choose, hero] { choose(hero); });
    });
    picker.fitToRows();

    // Recognised by name, whereas the first mount is recognised by its template id.
    const auto isFirstCompanion = [](const RoleInfo& hero) { return hero.getName() == kFirstCompanion; };
    const auto isAnyone = [](const RoleInfo&) { return true; };
    // Both calls can stand side by side, since each returns at once unless the tutorial is at its
    // own step. `isAnyone` accepts the first hero, so the second points at the top row.
    picker.guideTo(kPickFirstCompanion, heroes, isFirstCompanion, "shengji");
    picker.guideTo(kPickRecruit, heroes, isAnyone, "shengji");
}

}  // namespace vesk

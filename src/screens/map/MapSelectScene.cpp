// The world list: the normal worlds, the elite stages and the special stages, each on a tab.
#include "screens/map/Campaign.h"
#include "screens/map/Map.h"
#include "screens/map/SideFights.h"
#include "ui/BagPlaces.h"
#include "ui/Bars.h"
#include "ui/RowList.h"
#include "ui/Tutorial.h"
#include "ui/Widgets.h"

namespace vesk {
namespace campaign {
namespace {

constexpr std::size_t kShortList = 6;  // a list of normal worlds up to this long always opens at its top
constexpr float kStatusMargin = 7;
constexpr float kVistaLeast = 80;  // a lower room under the special stages is left to the screen's ground

struct TabButton {
    const char* name;
    Tab opens;
};

// The normal worlds have two buttons in one place: "btn_2" shows on the special tab and "btn_4" on the elite one.
constexpr TabButton kTabButtons[] = {
    {"btn_1", Tab::Elite}, {"btn_2", Tab::Normal}, {"btn_3", Tab::Special}, {"btn_4", Tab::Normal}};

// Gives a reference into the campaign state, so the offset outlasts this scene. paint() stores it
// when a banner is pressed, and showPanel() reads it when the tab opens.
std::optional<float>& rememberedOffset(Tab tab) {
    return campaignState().listOffsets[static_cast<int>(tab)];
}

// The switch takes no world, so the choice is left in the global state before it.
void goMapDetail(std::int64_t worldId) {
    global().selectWorldId = worldId;
    global().winBackFromBattle.reset();
    switchScene(scene::kWorldMap);
}

// One list serves the three tabs: showPanel() refills it, and tab_ tells paint() and open() how to
// treat a row.
class MapSelectScene : public Screen {
public:
    MapSelectScene() : Screen("map/ui_p3") {
        BottomInit(*this, [this] { showPanel(Tab::Normal); });
        for (const auto& [name, tab] : kTabButtons) {
            onTap(name, [this, tab = tab] {
                playSound(sound::kTab);
                showPanel(tab);
            });
            setRedDot(button(name), hasFightsLeft(tab));
        }
        // A side fight leaves its tab here before it starts. Taking it resets it, so a later visit
        // opens on the normal worlds unless another fight sets it again.
        showPanel(std::exchange(campaignState().nextTab, Tab::Normal));
        playMusic("main.mp3");
        guide();
    }

private:
    TableView& list() const { return tableView("mapviewParent"); }

    void showPanel(Tab tab) {
        // Set first, because markTab() and the row painter read it.
        tab_ = tab;
        markTab();
        const int level = global().playerInfo.getLevel();
        // A level that is too low brings a notice but does not stop the switch: the rows are still
        // listed, and open() deals with their refusals.
        if (tab == Tab::Elite && level < kEliteFromLevel) autoDialog(*this, kEliteLocked);
        if (tab == Tab::Special && level < kSpecialFromLevel) autoDialog(*this, "25级开启");
        // Drops a side tab that a refused fight may have left behind, so that going back to the
        // normal worlds by hand counts.
        if (tab == Tab::Normal) campaignState().nextTab = Tab::Normal;

        const auto rows = rowsOf(tab);
        showRows(list(), "map/ui_p3_01", rows, [this](View& view, const WorldRow& row) { paint(view, row); },
                 {.firstAtBottom = true});
        const auto offset = rememberedOffset(tab);
        // Six normal worlds ignore the remembered offset and seven restore it; the side tabs
        // restore it at any length.
        if (offset && (tab != Tab::Normal || rows.size() > kShortList)) list().setOffset(*offset);
        if (!offset && tab != Tab::Normal && global().helpChapter < 1) slideRowsIn(list());

        // Comes after showRows(), since the spotlight needs the button of the lowest elite row.
        if (tab == Tab::Elite && tutorial::at({12, 3})) {
            tutorial::markDone("help12");
            tutorial::spotlightAt({12, 3}, *this, rowButton(1));
        }
    }

    void markTab() {
        show("title1", tab_ == Tab::Elite);
        show("title2", tab_ == Tab::Normal);
        show("title3", tab_ == Tab::Special);
        show("btn_1", tab_ != Tab::Elite);
        show("btn_2", tab_ == Tab::Special);
        show("btn_3", tab_ != Tab::Special);
        show("btn_4", tab_ == Tab::Elite);
        show("heroS", tab_ == Tab::Elite);
        show("vista", tab_ == Tab::Special && node("vista").size().height >= kVistaLeast);
        setNumber("heroCount", eliteFightsLeft());
    }

    void paint(View& view, const WorldRow& row) {
        // A reused row may still be sliding in.
        view.stopAllActions();
        // The slide may have been cut off halfway, so the row is put back in the middle of its
        // parent.
        view.setPosition(view.parent()->size().centre());

        // The row is copied into the handler, because the list of rows is local to showPanel() and
        // the tap comes later.
        Button& banner = view.onTap("iconBtn", [this, row] { open(row); });
        // Stored on the press, before the tap can leave the scene through open().
        banner.on(Button::Event::Down, [this] { rememberedOffset(tab_) = list().offset(); });
        // Elite and special rows take their pictures from this table too, so their ids need a row
        // in it.
        banner.setPicture(tables()["normalWorlds_config"].at(row.id).text("iconBgImage"));
        setbtnBlack(banner, row.isDark);

        view.show("statusNode", !row.status.empty());
        view.setText("status", row.status);
        // The plaque is measured from the label, so the text must be set before. A label 60 wide
        // gives 60 + 2 * 7 = 74.
        Node& plaque = view.node("statusPlaque");
        plaque.setSize({view.node("status").size().width + 2 * kStatusMargin, plaque.size().height});
        view.show("Ambilight_02", row.mark == WorldRow::Mark::InProgress);
        view.show("passMark", tab_ == Tab::Normal);
        view.show("starNode", tab_ == Tab::Normal);
        if (tab_ != Tab::Normal) return;
        const LevelInfos& progress = global().levelInfos;
        // The mark's number is the last digit of the picture's name, so renumbering the marks
        // changes the pictures.
        view.sprite("passMark").setPicture(fmt::format("ui_3/Icon_CheckpointState_0{}", static_cast<int>(row.mark)));
        view.setText("starText", fmt::format("获得星数  {}/{}", progress.getWorldStarNum(row.id),
                                             progress.getWorldTotalStarNum(row.id)));
    }

    // A refusal is shown in place of opening, except on the normal tab at two steps of the guide,
    // which let the player in regardless. After that the tab decides what a row's id means: a
    // world, an elite stage or a special one.
    void open(const WorldRow& row) {
        const bool isGuided = tab_ == Tab::Normal && tutorial::atAny({{1, 7}, {2, 7}});
        if (!row.refusal.empty() && !isGuided) return autoDialog(*this, row.refusal);
        if (tab_ == Tab::Normal) return goMapDetail(row.id);
        if (tab_ == Tab::Elite) return showHeroWordDetail(row.id, *this);
        row.id == kMoneyTreeId ? showMoneyDetail(*this) : startActivityFight(row.id, *this);
    }

    // Rows count from 1, at the bottom.
    Node* rowButton(int number) const {
        const View* row = rowAt(list(), number - 1);
        return row ? &row->button("iconBtn") : nullptr;
    }

    // Null on the side tabs and for a world not yet reached: with currentPlayingWorld at 2, world
    // 3 has no button to point at.
    Node* worldButton(int world) const {
        return tab_ == Tab::Normal && world <= global().levelInfos.currentPlayingWorld ? rowButton(world) : nullptr;
    }

    // Must follow showPanel() in the constructor, as it looks for buttons in rows that are already
    // filled.
    void guide() {
        for (const tutorial::Step step : {tutorial::Step{1, 6}, {2, 6}, {4, 18}}) {
            tutorial::spotlightAt(step, *this, worldButton(1));
        }
        tutorial::spotlightAt({7, 8}, *this, worldButton(3));
        // The guide ends here only if the spotlight was really set.
        if (tutorial::spotlightAt({6, 5}, *this, worldButton(2))) tutorial::finish();
        if (tutorial::at({12, 2})) {
            tutorial::advance();
            highLight(*this, button("btn_1"));
        }
    }

    Tab tab_ = Tab::Normal;
};

}  // namespace
}  // namespace campaign

void mapSelectSceneInit(Node& parent) {
    parent.add<campaign::MapSelectScene>();
}

// Pairs the scene's key with its initialiser while the program's statics are built.
const SceneEntry entry{scene::kWorldList, mapSelectSceneInit};

}  // namespace vesk

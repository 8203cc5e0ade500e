// The hero screen: owned heroes on one tab, hero pieces on the other.
#include "screens/hero/Hero.h"
#include "screens/hero/HeroViews.h"
#include "ui/BagPlaces.h"
#include "ui/Effects.h"
#include "ui/Icons.h"
#include "ui/ObjectRow.h"
#include "ui/PieceRows.h"
#include "ui/SellKinds.h"
#include "ui/Tutorial.h"
#include "ui/Widgets.h"

namespace vesk {
namespace {

using namespace hero;

constexpr HandleKey kCompose = replyKey("HeroScene", 1), kBuyPlaces = replyKey("HeroScene", 2);
constexpr tutorial::Step kPointAtRankUp{2, 2}, kPointAtCampaign{2, 5};

class HeroScene : public Screen {
public:
    explicit HeroScene(bool piecesWait) : Screen("hero/ui_p9") {
        createLayer(*this);
        onEntered([this] { clearLayer(*this); });
        onTap("kuochong", [this] { buyPlaces(); });
        onTap("chushou", [] {
            global().sellType = sellKind::kHeroes;
            switchScene(scene::kSell);
        });

        // The guide needs the leader's row, even while pieces wait.
        const bool onPieces = piecesWait && !tutorial::at(kPointAtRankUp);
        // Selecting a tab fills its list, so this must come before the row lookup below.
        tabs_.select(onPieces ? kPiecesTab : kHeroesTab);

        // The leader is expected in the first row. There may be no row, for instance when the
        // pieces tab was opened and the hero list was never filled; the spotlight then gets a null
        // button.
        const View* leaderRow = rowAt(heroList(), 0);
        tutorial::spotlightAt(kPointAtRankUp, *this, leaderRow ? &leaderRow->button("jinjie") : nullptr);
        tutorial::spotlightAt(kPointAtCampaign, *this, button("mainfubenbg"));
    }

private:
    // The values are the tab indexes, so they must keep the order of the names given to `tabs_`.
    enum Tab { kHeroesTab, kPiecesTab };

    TableView& heroList() const { return tableView("listParent"); }
    TableView& pieceList() const { return tableView("pieceList"); }

    void selectIndex(int tab) {
        playSound(sound::kTab);
        show("countNode", tab == kHeroesTab);
        heroList().setVisible(tab == kHeroesTab);
        pieceList().setVisible(tab == kPiecesTab);
        // The notice belongs to the pieces tab alone; it is hidden on the heroes tab even if that
        // list is empty.
        show("nothing", tab == kPiecesTab && global().cardRolePieces.getPiecesInfo().empty());
        if (tab == kHeroesTab) return listHeroes();
        listPieces();
        slideRowsIn(pieceList());
    }

    void listHeroes() {
        // The rows follow the order that `setRolesSort` gives, and it is asked again each time the
        // tab is opened.
        showRows(heroList(), "hero/ui_p9_01_1", global().rolesManager().setRolesSort(),
                 [this](View& row, const RoleInfo& hero) { fillRow(row, hero); });
        // In the guide's chapter the list is left where it is, so that the row to be pointed at
        // does not slide; only a saved offset overrides this. In other chapters the list is
        // restored or slid in each time.
        if (global().mapViewOffset || !tutorial::inChapter(kPointAtRankUp.chapter)) restoreOrSlideIn(heroList());
        showCount();
    }

    void fillRow(View& row, const RoleInfo& hero) {
        showIcon(row.node("icon"), hero.getTid());
        showKindLabel(row.sprite("school"), hero.getSchool() > 0 ? hero.getTypeNum() : "");
        showStars(row.node("stars"), hero.getStar(), {.pitch = 11});
        showHeroName(row.label("heroName"), hero);
        row.setText("talent", fmt::format("资质  {}", hero.getTalent()));
        row.setText("heroLevel", levelText(hero.getLevel()));
        row.label("rank").setText(fmt::format("+{}", hero.getRank())).setVisible(hero.getRank() > 0);
        row.show("inLineup", hero.isInTeam() || hero.isBuddie());

        // The handlers keep just the id, not the card, so a tap looks the hero up as it is by
        // then.
        const InstanceId id = hero.getId();
        // The 0 is ignored because an id is given, and the default mode shows the details without
        // buttons.
        row.onTap("iconbtn", [this, id] { showHeroInfo(*this, 0, id); });
        row.onTap("jinjie", [id] { openRankUp(id, scene::kHero); });
        row.onTap("shengji", [id] { openLevelUp(id, scene::kHero); })
            .setEnabled(hero.getLevel() < global().playerInfo.getLevel())
            .setVisible(!hero.isNecessaryHero());
    }

    // Composing calls this again with `keepPlace`, so the list is rebuilt without losing the
    // player's place. The slide-in is left to `selectIndex` and so does not replay.
    void listPieces(RowOptions options = {}) {
        showPieceRows(*this, pieceList(), global().cardRolePieces,
                      {.bag = BagType::Heroes,
                       .path = endpoint::deleteRolePieces,
                       .key = kCompose,
                       .talentCaption = "资质 ",
                       .composed = [this] { listPieces({.keepPlace = true}); }},
                      std::move(options));
    }

    // Kept apart from `listHeroes` because buying places changes the limit but not the heroes, so
    // the count alone needs redrawing.
    void showCount() {
        const std::size_t owned = global().playerRolesInfo.getRoles().size();
        setText("bagCount", global().rolesManager().getBagCount(owned, BagType::Heroes));
    }

    void buyPlaces() {
        offerBagPlaces(*this, {.bag = BagType::Heroes,
                               .key = kBuyPlaces,
                               .question = "购买5个武将背包携带上限，需要花费{}金币",
                               .success = "成功购买5个包裹上限",
                               .bought = [this] { showCount(); }});
    }

    TabStrip tabs_{*this, {"biaoshi", "wuhun"}, [this](int tab) { selectIndex(tab); }};
};

}  // namespace

void HeroSceneInit(Node& parent) {
    parent.add<HeroScene>(global().checkInfo.rolespricesFlag);
}

const SceneEntry entry{scene::kHero, HeroSceneInit};

}  // namespace vesk

// Ranking a hero up: the hero before and after, the price, and the panel that announces the new rank.
#include "data/Cells.h"
#include "engine/ScrollView.h"
#include "screens/hero/Hero.h"
#include "screens/hero/HeroViews.h"
#include "ui/Bars.h"
#include "ui/Effects.h"
#include "ui/Format.h"
#include "ui/Icons.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

using namespace hero;

constexpr HandleKey kRankUp = replyKey("AddRankScene", 1);
constexpr tutorial::Step kPointAtRankUp{2, 3}, kRankingUp{2, 4};
// Treasures with this id go into the first list of the query, the others into the second.
constexpr Tid kFirstKindOfTreasure = 62310;
constexpr Color kLacking{255, 0, 0};

// As built by default it asks for nothing and allows no rank, which is what a hero without a next
// rank gets.
struct RankPrice {
    bool canRank = false;
    int needLevel = 0;
    std::int64_t silver = 0;
    std::vector<IdCount> materials;
};

// The row is that of the hero's present rank, not of the one to be reached.
RankPrice priceOfNextRank(const RoleInfo& hero) {
    const ConfigRow* costs = tables()["roleRankCosts_config"].find(hero.getRank());
    if (!costs || !hero.getRole()) return {};

    RankPrice price{.needLevel = static_cast<int>(costs->integer("needLevel"))};
    // The role names its own price list: a `rankTable` of "2" leads to the column "cost2".
    const std::string column = "cost" + hero.getRole()->text("rankTable");
    // Without the column the needed level is kept, but `canRank` stays false.
    if (!costs->has(column)) return price;
    for (const IdCount& cost : parseCost(costs->text(column), hero.getTid())) {
        // Set inside the loop, so a price that lists nothing also means that there is no further
        // rank.
        price.canRank = true;
        if (cost.id == CurrencyTid::kMoney) {
            price.silver = cost.count;
        } else {
            price.materials.push_back(cost);
        }
    }
    return price;
}

// Used by both the check and the strip of materials, so a count shown in white is one that passes.
std::int64_t ownedCount(const IdCount& material, const RoleInfo& hero) {
    return global().rolesManager().getCountByTid(material.id, true, hero.getId());
}

// The gravest obstacle; empty when there is none.
std::string refusalOf(const RoleInfo& hero, const RankPrice& price) {
    const auto isShort = [&hero](const IdCount& material) { return ownedCount(material, hero) < material.count; };
    // The limit on ranks is tested last. Without a next rank there are no materials and no silver
    // to be short of, so the needed level is all that can be reported ahead of it.
    if (hero.getLevel() < price.needLevel) return fmt::format("等级必须达到{}才能进阶", price.needLevel);
    if (std::ranges::any_of(price.materials, isShort)) return "你所需要的物品不足";
    if (global().playerInfo.money < price.silver) return "你的银币不够";
    return price.canRank ? "" : "该镖师进阶次数已达上限";
}

// Names the treasures and the copy of the hero that are handed in. The server takes silver and items by itself.
Query rankUpQuery(const RoleInfo& hero, const RankPrice& price) {
    std::vector<InstanceId> treasures1, treasures2;
    InstanceId copy = kNoId;
    for (const IdCount& material : price.materials) {
        std::int64_t wanted = material.count;
        for (const Treasure& treasure : global().playerTreasuresInfo.getAllTreasures()) {
            if (treasure.getTid() != material.id) continue;
            // A treasure in use by the team is passed over before `wanted` is touched, so it does
            // not use up the count. With a count of 2 and three free treasures, the first two see
            // 2 and 1 and are taken; the third sees 0 and is left.
            if (global().cardTeamEquipmentsInfo.positionOfTreasure(treasure.getId()) || wanted-- <= 0) continue;
            (material.id == kFirstKindOfTreasure ? treasures1 : treasures2).push_back(treasure.getId());
        }
        for (const RoleInfo& other : global().playerRolesInfo.getRoles()) {
            // A copy in the team or serving as a buddy is not given up, and the hero being ranked
            // must not pay for itself. If several are free, the last one found is named.
            const bool isFree = !other.isInTeam() && !other.isBuddie() && other.getId() != hero.getId();
            if (other.getTid() == material.id && isFree) copy = other.getId();
        }
    }
    Query query{{"id", hero.getId()}};
    query.addEach("treasures1", treasures1).addEach("treasures2", treasures2);
    if (copy != kNoId) query.add("roleId", copy);
    return query;
}

// The player's own hero takes a new form, with one more star, at its first rank.
int formsGained(const RoleInfo& hero) {
    // The result is added to the stars and also to the tid for the picture, so the tid of the new
    // form has to follow directly on the old one.
    return hero.isNecessaryHero() && hero.getRank() == 0 ? 1 : 0;
}

// Adds the role's gain per rank to the present totals. The columns are in hundredths, and the
// division drops the rest: a `rankHp` of 1250 adds 12. Their order must be that of `Figures`.
Figures figuresAtNextRank(const RoleInfo& hero) {
    constexpr std::array kColumns{"rankHp", "rankAtk", "rankPdef", "rankMdef"};
    constexpr int kHundredths = 100;
    Figures figures = totalsOf(Battler(hero));
    for (std::size_t i = 0; i < figures.size(); ++i) figures[i] += hero.getRole()->integer(kColumns[i]) / kHundredths;
    return figures;
}

// Shows the figures from before and after side by side. Both are handed in ready-made, because by
// the time it opens the player's data already holds the new rank.
class SuccessPanel : public Popup {
public:
    SuccessPanel(Tid tid, const Figures& before, const Figures& after, Callback closed)
        : Popup("hero/ui_p904", kPriority, kAlpha) {
        fitHeroAboveSheet();
        showBodyFitted(node("roleParent"), tid);
        showFigures(*this, "_1", before);
        showFigures(*this, "_2", after);
        // A touch closes the panel first and then runs `closed`, which directs the player to a
        // button on the scene beneath.
        setTouchHandler({.priority = kPriority, .began = [this, closed = std::move(closed)](const Touch&) {
                             close();
                             closed();
                             return true;
                         }});
    }

private:
    static constexpr int kPriority = -2000;
    static constexpr std::uint8_t kAlpha = 200;

    // The sheet keeps over the bottom bar; the hero stands on it and keeps under the top bar, a little smaller on the
    // shortest windows.
    void fitHeroAboveSheet() {
        constexpr float kTopBar = 64, kMargin = 4;
        const Node& figure = node("roleParent");
        Node& fit = node("heroFit");
        // In a window 960 high with the node at 500, 392 is left: 960 - 64 - 4 - 500. A figure 490
        // high is scaled to 0.8; one of 300 would fit enlarged, but is held at 1.
        const float room = size().height - kTopBar - kMargin - fit.position().y;
        fit.setScale(std::min(1.f, room / figure.size().height));
    }
};

// Holds just the hero's id and looks the hero up whenever it draws or ranks up. A rank-up runs
// from the check through the request to `ranked`, which stores the reply and draws everything
// anew, so several ranks can follow one another on the same screen.
class AddRankScene : public Screen {
public:
    AddRankScene(InstanceId heroId, std::string backScene)
        : Screen("hero/ui_p903"), heroId_(heroId), backScene_(std::move(backScene)) {
        createLayer(*this);
        onTap(
            "backBtn", [this] { leaveGrowthScreen(backScene_); }, sound::kClose);
        onTap("rankBtn", [this] { rankUp(); });

        const RoleInfo shown = hero();
        showBodyFitted(node("rankBeforeHeadParent"), shown.getTid());
        showBodyFitted(node("rankAfterHeadParent"), shown.getTid() + formsGained(shown));
        redraw();
        // The layer made above is cleared when the entrance has played, and the tutorial points at
        // the button after that, not while things still move.
        play("in", [this] {
            clearLayer(*this);
            layout("arrow").play("Default Timeline");
            tutorial::spotlightAt(kPointAtRankUp, *this, button("rankBtn"));
        });
    }

private:
    RoleInfo hero() const { return ownedHero(heroId_); }

    void redraw() {
        const RoleInfo shown = hero();
        const RankPrice price = priceOfNextRank(shown);
        displayNeedItem(shown, price);
        showColumn(1, shown, shown.getRank(), shown.getStar());
        showFigures(*this, "Text_1", totalsOf(Battler(shown)));

        for (const char* name : {"afterColumn", "rankAfterHeadParent", "arrow"}) show(name, price.canRank);
        show("topRank", !price.canRank);
        // Leaves the second column alone at the top rank: it is hidden, and there are no next
        // figures to fill it with.
        if (!price.canRank) return;
        showColumn(2, shown, shown.getRank() + 1, shown.getStar() + formsGained(shown));
        showFigures(*this, "Text_2", figuresAtNextRank(shown));
    }

    // The column number is the ending of the labels' names, so 1 fills `nameText_1` and 2 fills
    // `nameText_2`. Name, level and talent are the same in both; rank and stars are what the
    // caller varies.
    void showColumn(int column, const RoleInfo& shown, int rank, int stars) {
        showHeroName(label(fmt::format("nameText_{}", column)), shown);
        showStarsCentred(node(fmt::format("starParent{}", column)), stars);
        setText(fmt::format("rankText_{}", column), fmt::format(" +{}", rank));
        setText(fmt::format("levelText_{}", column), levelText(shown.getLevel()));
        setText(fmt::format("talentText_{}", column), talentText(shown));
    }

    void displayNeedItem(const RoleInfo& shown, const RankPrice& price) {
        setText("needMoneyText", std::to_string(price.silver));
        label("needLevelText")
            .setText(price.canRank ? "等级:" + outOf(shown.getLevel(), price.needLevel) : "")
            .setColor(shown.getLevel() < price.needLevel ? kLacking : kWhite);

        ScrollView& strip = scrollView("needItemParent");
        // The strip is filled again after a rank-up, so the cells of the former price have to go
        // first.
        strip.content().removeAllChildren();
        float length = 0;
        for (const IdCount& material : price.materials) {
            const std::int64_t owned = ownedCount(material, shown);
            View& cell = strip.content().add<View>("hero/ui_p903_item");
            showIcon(cell.node("icon_parent"), material.id);
            cell.label("numText")
                .setText(outOf(owned, material.count))
                .setColor(owned < material.count ? kLacking : kWhite);
            // The id is copied into the handler, since `material` belongs to a price that is gone
            // once `redraw` returns.
            cell.onTap("itemBtn", [this, tid = material.id] { getObjDetailByTid(tid, *this); });
            // Places the cell at the end of the row and moves the end on by its width: cells 100
            // wide stand at 0, 100 and 200, and the content becomes 300 long.
            length += cell.setPosition(length, 0).size().width;
        }
        strip.setContentLength(length);
    }

    // The hero and the price are read afresh at the tap, so the check uses what the player owns
    // now, not what was last drawn.
    void rankUp() {
        const RoleInfo shown = hero();
        const RankPrice price = priceOfNextRank(shown);
        clearHelpResource();
        if (const std::string refusal = refusalOf(shown, price); !refusal.empty()) return refuse(refusal);

        // Both sets of figures are worked out here and travel with the handler. Taken after the
        // reply, "before" would already include the new rank.
        request(
            *this, endpoint::updateRank, rankUpQuery(shown, price), kRankUp,
            [this, before = totalsOf(Battler(shown)), after = figuresAtNextRank(shown)](const ReplyEnvelope& reply) {
                if (reply.data.isObject()) ranked(reply.data, before, after);
            });
    }

    // During the tutorial's step for ranking up, a refusal also ends the tutorial, as the rank-up
    // it waits for has not taken place.
    void refuse(const std::string& reason) {
        autoDialog(*this, reason);
        if (!tutorial::at(kRankingUp)) return;
        tutorial::markDone("help2");
        tutorial::finish();
    }

    void ranked(const Json& data, const Figures& before, const Figures& after) {
        playSound("common_wupin_shengji");
        // Must come before the panel, the top bar and the redraw: the lines below look the hero up
        // again and need its new rank and, where it has changed, its new form.
        setGlobalData(data);
        add<SuccessPanel>(hero().getTid(), before, after,
                          [this] { tutorial::spotlightAt(kRankingUp, *this, button("backBtn")); });
        TopInit();
        redraw();
        if (tutorial::at(kRankingUp)) tutorial::markDone("help2");
    }

    const InstanceId heroId_;
    const std::string backScene_;
};

}  // namespace

// The hero and the scene to go back to are read from the global state, so whoever opens this scene
// must set both beforehand.
void addRankSceneInit(Node& parent) {
    parent.add<AddRankScene>(global().rankRoleId, global().backScene);
}

// Ties the scene's name to its initializer, which nothing else here calls.
const SceneEntry entry{scene::kHeroRankUp, addRankSceneInit};

}  // namespace vesk

// The famous-soldier prototype: two carousels, and the list of the soldiers by school.
#include "base/Text.h"
#include "data/Tables.h"
#include "dormant/Carousel.h"
#include "dormant/Screens.h"
#include "ui/Icons.h"
#include "ui/RowList.h"
#include "ui/Widgets.h"

namespace vesk::dormant {
namespace {

constexpr int kLevels = 50;

// "生命" and "120"; both empty when the tables say nothing.
std::pair<std::string, std::string> propertyAt(const SoldierTables& properties, Tid soldier, int level) {
    constexpr std::pair<const char*, const char*> kColumns[] = {
        {"hp", "生命"}, {"atk", "攻击"}, {"mdef", "法防"}, {"pdef", "物防"}};
    // Two lookups: the soldier's row lists status ids, one a level, and the id for this level
    // names the row with the numbers. With "7,8,9", level 2 reads row 8 and level 4 finds nothing.
    // Levels count from 1, as `ids[level - 1]` needs.
    const ConfigRow* list = properties.List_config.find(soldier);
    const std::vector<std::string> ids = split_string(list ? list->text("status") : "", ",");
    const ConfigRow* status = level <= std::ssize(ids) ? properties.status_config.find(ids[level - 1]) : nullptr;
    // The first column that is not zero wins, so a status with both hp and atk shows just "生命".
    for (const auto& [column, caption] : kColumns) {
        if (status && status->number(column) != 0) return {caption, status->text(column)};
    }
    return {};
}

// The card strip of both versions: used bare for the player's heroes, and as the base of the scene
// that adds the status panel.
class CardScreen : public Screen {
public:
    CardScreen() : Screen("dormant/ui_p8") {}

    // A placeholder card for each name.
    void showCards(std::vector<std::string> names, std::function<void(int index)> shown = {}) {
        const auto makeCard = [](int) { return std::make_unique<Sprite>("role"); };
        // Holds copies of the names and the callback, as the carousel still calls it after
        // showCards returns. The first call comes while the carousel is built, so the first name
        // shows at once.
        const auto showName = [this, names, shown](int index) {
            setText("nameText", names[index]);
            if (shown) shown(index);
        };
        // While the panel is out, touches on it are left to it, so that scrolling its list does
        // not turn the cards.
        node("cardParent")
            .add<Carousel>(Carousel::Source{
                .count = static_cast<int>(names.size()),
                .swipeTravel = kDesignWidth / 6,
                .makeCard = makeCard,
                .shown = showName,
                .ignores = [this](Vec2 touch) { return statusShown_ && node("statusParent").hits(touch); }});
    }

protected:
    bool statusShown_ = false;
};

class FamousSoldierScene : public CardScreen {
public:
    explicit FamousSoldierScene(const SoldierTables& properties) : properties_(properties) {
        show("controls");
        const auto closePanel = [this] { slidePanel(false); };
        onTap("showStatus", [this] { slidePanel(true); });
        onTap("hideStatus", closePanel, sound::kClose);
        onTap("famousSoliderBtn", [] { switchScene(kFamousSoldierCampScene, famousSoldierCampSceneInit); });

        const std::vector<SoliderInfo> soldiers = global().famousSoliderInfo.soliders;
        std::vector<std::string> names;
        for (const SoliderInfo& soldier : soldiers) {
            const ConfigRow* hero = tables()["roles_config"].find(soldier.tid);
            // A soldier without a row still gets an empty name: the carousel's index picks from
            // both lists, so they must keep the same length and order.
            names.push_back(hero ? hero->text("name") : "");
        }
        showCards(std::move(names), [this, soldiers](int index) { showProperties(soldiers[index]); });
    }

private:
    void slidePanel(bool in) {
        // Set before the slide plays, so the carousel leaves the panel's touches alone from the
        // start.
        statusShown_ = in;
        play(in ? "in" : "out");
    }

    void showProperties(const SoliderInfo& soldier) {
        TableView& list = tableView("statusParent");
        showRows(list, "dormant/ui_p8_03", kLevels, [this, soldier](View& row, int index) {
            const int level = index + 1;
            const auto [caption, value] = propertyAt(properties_, soldier.tid, level);
            const Color color = level <= soldier.level ? kWhite : kBlack;
            row.show("stripe", index % 2 == 0);
            row.label("step").setText(std::to_string(level)).setColor(color);
            row.label("property").setText(caption).setColor(color);
            row.label("amount").setText(value).setColor(color);
        });
        // Moves on by one row for each level reached: with a content 1500 long a row is 30, and
        // level 10 moves the list by 300.
        list.setOffset(list.startOffset() + list.contentLength() / kLevels * static_cast<float>(soldier.level));
    }

    SoldierTables properties_;
};

class FamousSoldierCampScene : public Screen {
public:
    FamousSoldierCampScene() : Screen("dormant/ui_p8_01") {
        const auto back = [] {
            // Picks the overload without tables, so the way back leads to the cards of the
            // player's heroes.
            switchScene(kFamousSoldierScene, [](Node& parent) { famousSoldierSceneInit(parent); });
        };
        onTap("backBtn", back, sound::kClose);
        tabs_.select(0);
    }

private:
    void showSchool(int school) {
        constexpr int kPerRow = 5;
        const std::vector<SoliderInfo> soldiers = global().famousSoliderInfo.getSoliderByCamp(school);
        const int count = static_cast<int>(soldiers.size());
        const auto fill = [soldiers, count](View& row, int index) {
            for (int place = 0; place < kPerRow; ++place) {
                // Emptied even past the last soldier, so that a short last row keeps no old heads.
                Node& head = row.emptied(fmt::format("head{}", place + 1));
                if (const int soldier = index * kPerRow + place; soldier < count) showIcon(head, soldiers[soldier].tid);
            }
        };
        // Rounds up: 12 soldiers take (12 + 4) / 5 = 3 rows, the last with two heads, and no
        // soldiers take no row.
        showRows(tableView("scrollParent"), "dormant/soldier_row", (count + kPerRow - 1) / kPerRow, fill);
    }

    // Tabs count from 0 and schools from 1.
    TabStrip tabs_{*this, {"camp1", "camp2", "camp3", "camp4"}, [this](int tab) { showSchool(tab + 1); }};
};

}  // namespace

void famousSoldierSceneInit(Node& parent, const SoldierTables& properties) {
    parent.add<FamousSoldierScene>(properties);
}

void famousSoldierSceneInit(Node& parent) {
    std::vector<std::string> names;
    for (const RoleInfo& hero : global().playerRolesInfo.getRoles()) names.push_back(hero.getName());
    parent.add<CardScreen>().showCards(std::move(names));
}

void famousSoldierCampSceneInit(Node& parent) {
    parent.add<FamousSoldierCampScene>();
}

}  // namespace vesk::dormant

// The activities screen: a strip of icons, and under it the page of the chosen one.
#include "data/Tables.h"
#include "screens/activities/Activities.h"
#include "screens/activities/Pages.h"
#include "ui/PurchaseChecks.h"
#include "ui/RowList.h"
#include "ui/Widgets.h"

namespace vesk {
namespace {

using namespace activities;

// These ids link three places: the page table below, the rows of `activity_config`, and the page
// that another scene asks for through `activitiesIndex`.
constexpr std::int64_t kFirstPay = 101, kGrowPlan = 102, kMeal = 103, kMysteryShop = 104;
constexpr int kMysteryShopLevel = 16;
constexpr int kIconsInView = 5;
constexpr float kIconPitch = 58;
constexpr double kPageSeconds = 0.25;
constexpr Color kUnchosenTint{170, 160, 150};

// `build` makes the page for the middle of the screen, and is given the screen itself so that the
// page can open its popups there.
struct Activity {
    std::int64_t id;
    Page (*build)(Node& screen);
};

constexpr Activity kActivities[] = {
    {kFirstPay, createActivitieFirstPay},
    {kGrowPlan, createActivitieGrow},
    {kMeal, createActivitieEat},
    {kMysteryShop, createActivitieMystery},
    {201, createActivitieConsume},
    {202, createActivitiePay},
    {203, createActivitieDig},
};

// The standing ones, then those of the server's events that this client has a page for.
std::vector<Activity> listActivities(const Json& events) {
    // With the first reward still open and events 201 and 999 from the server, the ids are 101,
    // 102, 103, 104, 201, 999. The loop below then drops 999, which has no entry in `kActivities`.
    std::vector<std::int64_t> ids{kGrowPlan, kMeal, kMysteryShop};
    if (!checkFirstReward()) ids.insert(ids.begin(), kFirstPay);
    for (const Json& event : events.items()) ids.push_back(event["id"].integer());

    std::vector<Activity> listed;
    for (const std::int64_t id : ids) {
        const Activity* known = std::ranges::find(kActivities, id, &Activity::id);
        // Both lookups must succeed: the page comes from `kActivities`, and `fillIcon` later reads
        // the picture from the same config row with `at`.
        if (known != std::end(kActivities) && tables()["activity_config"].find(id)) listed.push_back(*known);
    }
    return listed;
}

// The icon for the first payment is listed under the same condition, so while it is in the strip
// it has its dot.
bool deservesRedDot(std::int64_t id) {
    return (id == kFirstPay && !checkFirstReward()) || (id == kMeal && isMealWaiting());
}

class ActivitiesScene : public Screen {
public:
    // `wantedPage` is an activity's id, or 0 for the first page.
    explicit ActivitiesScene(std::int64_t wantedPage) : Screen("activities/ui_p16new"), wantedPage_(wantedPage) {
        onTap("prevBtn", [this] { page(1); });
        onTap("nextBtn", [this] { page(-1); });
        tableView("headParent1").onScroll([this] { showArrows(); });
        onEntered([this] {
            request(*this, endpoint::queryActivities, {}, [this](const ReplyEnvelope& reply) { listed(reply.data); });
        });
    }

private:
    void listed(const Json& data) {
        setGlobalData(data);
        activities_ = listActivities(data["list"]);
        const auto wanted = std::ranges::find(activities_, wantedPage_, &Activity::id);
        // Cleared so that the next visit opens on the first page. This visit still has its own
        // copy in `wantedPage_`.
        global().activitiesIndex = 0;  // used up
        // A wanted id that is 0 or not listed falls back to index 0.
        select(wanted == activities_.end() ? 0 : wanted - activities_.begin());
        // Brings the chosen icon in as the last of the five in view: index 6 scrolls to cell 2,
        // while any index up to 4 stays at cell 0.
        tableView("headParent1").scrollToCell(std::max(0, selected_ - kIconsInView + 1));
        showArrows();
    }

    // Moves the strip by the icons that it shows but one, towards the left end for 1.
    void page(int towards) {
        TableView& strip = tableView("headParent1");
        // One step is 4 × 58 = 232 units, so one icon of the old view stays visible after the
        // move.
        strip.scrollTo(strip.offset() + static_cast<float>(towards * (kIconsInView - 1)) * kIconPitch, kPageSeconds);
    }

    void showArrows() {
        const TableView& strip = tableView("headParent1");
        constexpr float kSlack = 1;
        // `prevBtn` raises the offset and `nextBtn` lowers it, so each is hidden once its own end
        // is reached, give or take `kSlack`.
        show("prevBtn", strip.offset() < strip.maxOffset() - kSlack);
        show("nextBtn", strip.offset() > strip.minOffset() + kSlack);
    }

    void select(int index) {
        selected_ = index;
        // The strip is drawn again because the chosen mark, the tint and the enabled state all
        // depend on `selected_`.
        showRows(tableView("headParent1"), "activities/icon", std::ssize(activities_),
                 [this](View& cell, int each) { fillIcon(cell, each); }, {.keepPlace = true});

        const Activity& activity = activities_.at(index);
        // Below level 16 the icon is marked as chosen, but the toast takes the place of building
        // the page.
        if (activity.id == kMysteryShop && global().playerInfo.getLevel() < kMysteryShopLevel) {
            return autoDialog(*this, "瑶奁优品16级开启");
        }
        emptied("centre").addChild(activity.build(*this));
    }

    void fillIcon(View& cell, int index) {
        const std::int64_t id = activities_[index].id;
        const bool isChosen = index == selected_;
        Button& icon = cell.button("activityBtn").setPicture(tables()["activity_config"].at(id).text("pic"));
        // The chosen icon takes no taps, so its page isn't built a second time over itself.
        icon.onTap([this, index] { select(index); }).setEnabled(!isChosen);
        icon.sprite(Button::State::Normal).setColor(kUnchosenTint);
        cell.setName(fmt::format("activity{}", id));
        cell.show("chosen", isChosen);
        setRedDot(icon, deservesRedDot(id));
    }

    const std::int64_t wantedPage_;
    std::vector<Activity> activities_;
    int selected_ = 0;
};

}  // namespace

void activitiesSceneInit(Node& parent) {
    parent.add<ActivitiesScene>(global().activitiesIndex);
}

const SceneEntry entry{scene::kActivities, activitiesSceneInit};

}  // namespace vesk

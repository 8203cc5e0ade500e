// The way into the guild screens, and the screen of a player without a guild.
#include "base/Clock.h"
#include "screens/guild/Guild.h"
#include "screens/guild/GuildHall.h"
#include "ui/Format.h"
#include "ui/RowList.h"
#include "ui/Typing.h"
#include "ui/Widgets.h"

namespace vesk {
namespace {

// Shown as the price and checked before the request, so the label and the check cannot drift
// apart.
constexpr int kFoundingGold = 500;
constexpr std::size_t kMostApplications = 5;
// In seconds, as `apply` compares it with a time in seconds.
constexpr std::int64_t kWaitAfterLeaving = kSecondsPerDay;

// The numbers are those of the reply's `inGuild`. Another number matches no case in `enterGuild`,
// and the player stays where they are.
enum class Membership { InGuild = 1, None = 2 };
enum class ApplyResult { Applied = 1, AlreadyApplied = 2, TooMany = 3 };

// Serves both ways into the hall: for a player who has a guild, and for one who has just founded
// one.
void hallInit(Node& parent) {
    parent.add<GuildHall>();
}

class CreationPanel : public GuildPopup {
public:
    CreationPanel() : GuildPopup("guild/shanzhaichuangjian") {
        setNumber("price", kFoundingGold);
        onTap("sureBtn", [this] { create(editBox("input")); });
    }

private:
    // The checks run from the cheapest on, and the first that fails ends the attempt. A name with
    // forbidden words is also wiped from the box, while an empty one or a lack of gold leaves the
    // box as it is.
    void create(EditBox& input) {
        const std::string name = input.text();
        if (name.empty()) return autoDialog(*parent(), "请先输入帮派名称");
        if (refuseForbiddenWords(*parent(), name)) {
            input.setText("");
            return;
        }
        if (global().playerInfo.gold < kFoundingGold) return autoDialog(*parent(), "金币不足无法创建");
        // The hall needs a scene name of its own here, since a switch to the scene on show is ignored.
        askGuild(*this, endpoint::insertGuild, {{"name", name}},
                 [](const Json&) { switchScene(scene::kGuildHall, hallInit); });
    }
};

class GuildBrowser : public Screen {
public:
    GuildBrowser() : Screen("guild/shanzhaiScene") {
        onTap("chuangjianbangpaibtn", [this] { add<CreationPanel>(); });
        onEntered([this] { tabs_.select(kAllGuilds); });
    }

private:
    enum Tab { kAllGuilds, kMyApplications };

    bool isBrowsing() const { return tabs_.selected() == kAllGuilds; }

    // Empties the list and draws it before asking, so rows of the other tab do not stay on show
    // while the reply is on its way. The page goes back to 1, so the next turn asks for page 2.
    void showTab() {
        guilds_.clear();
        page_ = 1;
        hide("nothing");
        redraw();
        askGuild(*this, isBrowsing() ? endpoint::queryGuild : endpoint::querySelfApplies,
                 isBrowsing() ? Query{{"page", page_}} : Query{}, [this](const Json& data) { takeList(data); });
    }

    // Takes a whole reply: the guilds, the time of leaving and the ids applied to are replaced
    // together. The sign for an empty list belongs to the player's own applications; an empty
    // browser still has its cell for turning the page.
    void takeList(const Json& data) {
        guilds_ = data["guilds"].items();
        leftGuildAt_ = data["levelTime"].integer();
        takeApplications(data);
        show("nothing", guilds_.empty() && !isBrowsing());
        redraw();
    }

    void takeApplications(const Json& data) {
        appliedTo_.clear();
        for (const Json& id : data["idArr"].items()) appliedTo_.push_back(id.integer());
    }

    // The browser has one cell more than it has guilds, which turns the page.
    void redraw(bool keepPlace = false) {
        // With 10 guilds the browser gets 11 cells, and index 10 is the one that turns the page.
        // The list of applications gets 10, so there no index equals `count`.
        const int count = static_cast<int>(guilds_.size());
        const auto fill = [this, count](View& row, int index) {
            row.show("more", index == count);
            row.show("guild", index < count);
            // The extra cell has no guild behind it: without this test it would read past the end
            // of `guilds_`.
            if (index < count) showGuild(row, guilds_[index], index + 1);
        };
        const auto tapped = [this, count](int index) {
            if (index == count) turnPage();
        };
        showRows(tableView("listParent"), "guild/shanzhaiTabelView", isBrowsing() ? count + 1 : count, fill,
                 {.keepPlace = keepPlace, .tapped = tapped});
    }

    void showGuild(View& row, const Json& guild, int place) {
        row.setNumber("place", place);
        row.setText("guildName", guild["name"].text());
        row.setText("leaderName", guild["leaderName"].text());
        row.setText("playerAmount", outOf(guild["playerAmount"].integer(), kGuildPlaces));
        row.setText("forcePoint", guild["forcePoint"].text());
        row.setText("declaration", guild["message"].text());

        const std::int64_t id = guild["id"].integer();
        if (isBrowsing()) {
            // The ids come from the last reply that carried them, so a guild already applied to
            // has its button disabled on whichever page it turns up.
            const bool applied = std::ranges::count(appliedTo_, id) > 0;
            row.onTap("shenqingBtn", [this, id] { apply(id); })
                .setText(applied ? "已申请" : "申请")
                .setEnabled(!applied);
        } else {
            row.onTap("shenqingBtn", [this, id] { withdraw(id); }).setText("取消申请");
        }
    }

    // A new page replaces the one on show. If it comes back empty, just the turning cell is left,
    // and a further tap on it ends here with a message instead of a request. `page_` moves on when
    // the reply is handled, not at the tap.
    void turnPage() {
        if (guilds_.empty()) return autoDialog(*this, "没有更多");
        autoDialog(*this, "查看更多");
        askGuild(*this, endpoint::queryGuild, {{"page", page_ + 1}}, [this](const Json& data) {
            ++page_;
            guilds_ = data["guilds"].items();
            redraw();
        });
    }

    void apply(std::int64_t guildId) {
        // The time of leaving is in milliseconds: 1,700,000,000,000 becomes 1,700,000,000 seconds,
        // and applying is refused while the server's time is below that plus one day. At exactly
        // that moment it is allowed. With the initial 0 the wait is long over.
        if (static_cast<double>(leftGuildAt_) / 1000 + kWaitAfterLeaving > static_cast<double>(getServerTime())) {
            return autoDialog(*this, "必须距离离开帮派24小时才能申请");
        }
        if (appliedTo_.size() >= kMostApplications) return autoDialog(*this, "你的申请上线已满");
        askGuild(*this, endpoint::applyGuild, {{"id", guildId}}, [this](const Json& data) {
            switch (ApplyResult{data["result"].smallInteger()}) {
                // Of the three results, this one takes a new set of ids. The rows are drawn again
                // to disable the button, and the list keeps its place under the player's finger.
                case ApplyResult::Applied:
                    takeApplications(data);
                    redraw(true);
                    return autoDialog(*this, "申请成功");
                case ApplyResult::AlreadyApplied: return autoDialog(*this, "已经申请此帮派");
                case ApplyResult::TooMany: return autoDialog(*this, "你的申请上线已满");
            }
        });
    }

    void withdraw(std::int64_t guildId) {
        askGuild(*this, endpoint::deleteSelfApply, {{"id", guildId}}, [this](const Json& data) {
            takeList(data);
            autoDialog(*this, "取消成功");
        });
    }

    // The order of the buttons must match `Tab`, since `isBrowsing` compares the selected index
    // with `kAllGuilds`.
    TabStrip tabs_{*this, {"btnliebiao", "btnqxliebiao"}, [this](int) { showTab(); }};
    Json::Array guilds_;
    std::vector<std::int64_t> appliedTo_;
    std::int64_t leftGuildAt_ = 0;  // milliseconds
    int page_ = 1;
};

}  // namespace

void enterGuild() {
    askGuild(runningScene(), endpoint::inGuild, {}, [](const Json& data) {
        switch (Membership{data["inGuild"].smallInteger()}) {
            case Membership::InGuild: switchScene(scene::kGuildEntry, hallInit); break;
            case Membership::None:
                switchScene(scene::kGuildEntry, [](Node& parent) { parent.add<GuildBrowser>(); });
                break;
        }
    });
}

}  // namespace vesk

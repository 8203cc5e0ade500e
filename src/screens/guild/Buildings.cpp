// The headquarters, where members build the guild up, and the temple, where they spend what that earned them.
#include "data/Tables.h"
#include "screens/guild/GuildHall.h"
#include "ui/GlobalUI.h"
#include "ui/ListFit.h"
#include "ui/RewardCells.h"
#include "ui/RowList.h"

namespace vesk {
namespace {

// Opens the guild's two building popups over the hall, which holds the guild's records and the
// player's own. Both check locally what the player can afford, send the request, and hand the
// reply to the hall before anything is shown from it. The headquarters then updates the hall and
// closes, while the temple stays open and redraws itself. Prices of contributions, level
// requirements and rewards come from configuration tables, but the temple's costs are constants
// here.
class Headquarters : public GuildPopup {
public:
    explicit Headquarters(GuildHall& hall) : GuildPopup("guild/shanzhaizongtan"), hall_(hall) {
        const auto& [guild, own] = hall.records();
        const ConfigRow* level = tables()["guildLevel_config"].find(guild.level);
        setText("bangpaijibeittf", fmt::format("{}级", guild.level));
        setNumber("zongjiansheduttf", guild.exp);
        setText("shengjisuoxuttf", level ? level->text("build") : "");
        showContributions(guild.records);
        for (const ConfigRow& kind : tables()["build_config"].rows()) offer(kind).setEnabled(own.contributeCount <= 0);
    }

private:
    void showContributions(const std::string& records) {
        // The text is set first, because its height becomes the length of the scrolled content,
        // and the label is then placed by that length.
        Label& lines = label("contextttf").setText(contributionLines(records, tables()["build_config"]));
        ScrollView& view = scrollView("scrollView");
        view.setContentLength(lines.size().height);
        lines.setPosition(0, view.contentLength());
        keepLinesWhole(view);
    }

    Button& offer(const ConfigRow& kind) {
        Layout& card = layout("kind" + kind.key());
        // A kind costs either silver, in "cost1", or gold, in "cost2". If "cost1" is above 0 the
        // card shows silver and that price, otherwise gold and "cost2".
        const bool costsSilver = kind.integer("cost1") > 0;
        card.setText("kindName", kind.text("name"));
        card.sprite("emblem").setPicture("guild/contribution_" + kind.key());
        card.sprite("currency").setPicture(costsSilver ? "theme/mark_silver" : "theme/mark_gold");
        card.setText("cost", kind.text(costsSilver ? "cost1" : "cost2"));
        card.setText("gain", "建设+" + kind.text("reward1"));
        card.setText("vip", "VIP" + kind.text("vipLevel"));
        card.show("vip", kind.integer("vipLevel") > 0);
        // The handler keeps a reference to the table's row, not a copy, so the table must outlive
        // this popup.
        return onTap("jianshe" + kind.key() + "btn", [this, &kind] { contribute(kind); });
    }

    // Both currencies are tested without asking which one applies, since a cost of 0 passes for
    // any balance. The VIP level comes last, so a player short of silver hears of that first.
    void contribute(const ConfigRow& kind) {
        const PlayerInfo& player = global().playerInfo;
        if (player.money < kind.integer("cost1")) return autoDialog(hall_, "银币不足");
        if (player.gold < kind.integer("cost2")) return autoDialog(hall_, "金币不足");
        if (player.vip < kind.integer("vipLevel")) return autoDialog(hall_, "VIP等级不足");
        askGuild(*this, endpoint::guildContribute, {{"type", kind.key()}}, [this](const Json& data) {
            hall_.takeRecords(data);
            // The hall redraws from the records just taken, so this has to follow takeRecords().
            // The popup closes without redrawing itself; a new one reads the changed count and
            // disables the offers.
            hall_.updateUI();
            close();
        });
    }

    GuildHall& hall_;
};

void showTempleRewards(GuildHall& hall) {
    std::vector<const ConfigRow*> levels;
    for (const ConfigRow& level : tables()["morvelin_config"].rows()) levels.push_back(&level);
    // Sorts pointers, so the table itself keeps its order, and rows of equal level stay as the
    // table lists them.
    std::ranges::stable_sort(levels, {}, [](const ConfigRow* level) { return level->integer("level"); });

    playSound(sound::kPopup);
    Popup& preview = hall.add<GuildPopup>("guild/temple_rewards");
    showRows(preview.tableView("list"), "guild/temple_reward_row", levels, [&hall](View& row, const ConfigRow* level) {
        row.setText("levelTitle", level->integer("level") == 0 ? "初始奖励" : level->text("level") + "级奖励");
        showRewards(row.node("items"), parseRewards(level->text("reward")), {.centred = true, .detailParent = hall});
    });
}

// Offers up to two visits, each for contribution. The number of visits in the hall's records
// decides the button's text, the price and whether it can be pressed.
class Temple : public GuildPopup {
public:
    explicit Temple(GuildHall& hall) : GuildPopup("guild/shanzhaimorvelin"), hall_(hall) {
        onTap("canbaibtn", [this] { worship(); });
        onTap("baowuyulanbtn", [this] { showTempleRewards(hall_); });
        showRewards(node("blessing"), parseRewards(level_.text("reward")), {.centred = true, .detailParent = hall});
        refresh();
    }

private:
    // With 0 visits the button asks no gold, with 1 it asks 30, and at 2 it is disabled. The
    // amounts 50 and 30 are also written into the texts below, so they must be changed together.
    static constexpr int kContributionCost = 50, kSecondVisitGold = 30, kMostVisits = 2;

    int visits() const { return hall_.records().guildData.visitCount; }

    void refresh() {
        Button& worship = button("canbaibtn").setText(visits() == 1 ? "30金参拜" : "参拜");
        if (visits() >= kMostVisits) worship.setEnabled(false);
        setText("morvelinlevelttf", level_.text("level") + "级");
        setNumber("morvelinzongjianshettf", hall_.records().guild.exp);
        setText("morvelinshengjisuoxuttf", level_.text("build"));
    }

    void worship() {
        // The contribution is needed for either visit, the gold only for the second, when one
        // visit is already recorded.
        if (hall_.records().guildData.curContribution < kContributionCost) return autoDialog(hall_, "你的帮贡不足50");
        if (visits() == 1 && global().playerInfo.gold < kSecondVisitGold) return autoDialog(hall_, "金币不足");
        askGuild(*this, endpoint::guildVisit, {}, [this](const Json& data) {
            // If the hall does not accept the reply, no reward is announced and the button stays
            // as it was.
            if (!hall_.takeRecords(data)) return;
            showRewardPanel(hall_, level_.text("reward"));
            // Reads the visit count again from the records just taken: after the first visit the
            // button names its price, after the second it is disabled.
            refresh();
        });
    }

    GuildHall& hall_;
    const ConfigRow& level_ = tables()["morvelin_config"].at(1);  // no reply tells of a higher one
};

}  // namespace

void showHeadquarters(GuildHall& hall) {
    hall.add<Headquarters>(hall);
}

void showTemple(GuildHall& hall) {
    hall.add<Temple>(hall);
}

}  // namespace vesk

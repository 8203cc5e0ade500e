// Who is in the guild, and who wants to be.
#include "screens/friends/Friends.h"
#include "screens/guild/GuildHall.h"
#include "ui/Icons.h"
#include "ui/RowList.h"

namespace vesk {
namespace {

// The codes of `msg` in the reply to an expulsion. Another code shows no message, but the list is
// still refreshed.
enum class ExpelResult { Done = 1, Refused = 2 };
// There is no code here for an ordinary decision: it shows no message, and the shorter or longer
// list speaks for itself.
enum class ReviewResult { Expired = 1, GuildFull = 2 };

bool isOwn(std::int64_t playerId) {
    return playerId == global().playerInfo.playerId;
}

// Each of these labels is named after the member of the record that it shows.
void showFields(View& row, const Json& player, std::initializer_list<std::string_view> names) {
    showIcon(row.node("head"), player["templateId"].integer());
    for (const std::string_view name : names) row.setText(name, player[name].text());
}

// Keeps no list of its own: the rows are built straight from the member array of a reply, first on
// opening and again after an expulsion.
class MemberPanel : public GuildPopup {
public:
    explicit MemberPanel(GuildHall& hall) : GuildPopup("guild/shanzhaichengyuan"), hall_(hall) {
        askGuild(*this, endpoint::queryGuildPlayer, {}, [this](const Json& data) { showList(data["guildPlayers"]); });
    }

private:
    void showList(const Json& members) {
        // A reply without the array leaves the rows as they are.
        if (!members.isArray()) return;
        showRows(tableView("listParent"), "guild/shanzhaichengyuantv", members.items(),
                 [this](View& row, const Json& member) { fill(row, member); });
    }

    void fill(View& row, const Json& member) {
        const std::int64_t id = member["playerId"].integer();
        const int job = member["job"].smallInteger();
        const bool online = member["online"].integer() == 1;
        showFields(row, member, {"name", "level", "arenaRank", "allContribution", "curContribution", "forcePoint"});
        row.setText("job", jobText(job));
        row.show("online", online);
        row.show("offline", !online);
        // The button is missing on one row alone: the leader's, when the leader is the one
        // looking.
        row.onTap(
               "bangwubtn", [this, id] { showAffairs(id); }, sound::kNone)
            .setVisible(job != GuildJob::kLeader || !isOwn(id));
    }

    // Offers what the viewer may do with this member. The first button has two meanings, chosen by
    // the viewer's own job: a manager expels, a plain member leaves the guild.
    void showAffairs(std::int64_t id) {
        Popup& affairs = hall_.add<GuildPopup>("guild/shanzhaibangwutanchuan");
        const bool mayManage = hall_.records().mayManage();
        if (mayManage) {
            affairs.onTap("btn1", [this, &affairs, id] { expel(affairs, id); }).setText("踢出成员");
        } else {
            affairs.onTap("btn1", [this] { leave(); }).setText("退出帮派");
        }
        affairs.onTap("btn2", [this, &affairs, id] {
            showMessageSend(hall_, id, MessageKind::Invitation);
            affairs.close();
        });
        // A manager sees the first button on the rows of others, a plain member on their own. For
        // a manager's own row both sides are true, so it is hidden, and with the invitation hidden
        // too the popup says that there is nothing to do. A plain member looking at someone else
        // gets the invitation alone.
        affairs.show("btn1", mayManage != isOwn(id));
        affairs.show("btn2", !isOwn(id));
        affairs.show("noAffairs", mayManage && isOwn(id));
    }

    // The popup comes as a handle, not a reference, because a tap beside it may close it before
    // the reply arrives, while the request belongs to the panel.
    void expel(Handle<Node> affairs, std::int64_t id) {
        askGuild(*this, endpoint::deleteGuildPlayer, {{"id", id}}, [this, affairs](const Json& data) mutable {
            switch (ExpelResult{data["msg"].smallInteger()}) {
                case ExpelResult::Done: autoDialog(hall_, "成功"); break;
                case ExpelResult::Refused: autoDialog(hall_, "失败"); break;
            }
            showList(data["guildPlayers"]);
            affairs.remove();
        });
    }

    // Success leads out of the guild's scene altogether, so neither the list nor the popup needs
    // an update here.
    void leave() {
        askGuild(*this, endpoint::quitGuild, {}, [this](const Json& data) {
            if (data["result"].integer() != 1) return autoDialog(hall_, "退出帮派失败");
            hall_.leaveForGood("退出帮派成功");
        });
    }

    // The panel is added to this same hall, and hangs the popup for a member's affairs on it
    // rather than on itself.
    GuildHall& hall_;
};

// Lists the applicants and decides on them one at a time. Like the member list it stores nothing:
// a decision's reply brings the applicants that remain, and the rows are rebuilt from it.
class ReviewPanel : public GuildPopup {
public:
    ReviewPanel() : GuildPopup("guild/shanzhaichengyuanshenhe") {
        askGuild(*this, endpoint::queryGuildApply, {}, [this](const Json& data) { showList(data["applys"]); });
    }

private:
    void showList(const Json& applicants) {
        if (!applicants.isArray()) return;
        show("nothing", applicants.size() == 0);
        showRows(tableView("listParent"), "guild/shanzhaichengyuanshenhetv", applicants.items(),
                 [this](View& row, const Json& applicant) { fill(row, applicant); });
    }

    void fill(View& row, const Json& applicant) {
        const std::int64_t id = applicant["playerId"].integer();
        // The rejection is announced at the tap, before the server has answered.
        const auto reject = [this, id] {
            autoDialog(*parent(), fmt::format("拒绝{}", id));
            decide(endpoint::updateGuildApply2, id);
        };
        showFields(row, applicant, {"playerName", "level", "arenaRank", "forcePoint"});
        row.onTap(
            "tongguobtn", [this, id] { decide(endpoint::updateGuildApply1, id); }, sound::kNone);
        row.onTap("jujuebtn", reject, sound::kNone);
    }

    // Accepting and rejecting differ in the path alone. A reply without the array is dropped
    // before its code is looked at, so it shows no message either.
    void decide(std::string_view path, std::int64_t id) {
        askGuild(*this, path, {{"id", id}}, [this](const Json& data) {
            if (!data["applys"].isArray()) return;
            switch (ReviewResult{data["msg"].smallInteger()}) {
                case ReviewResult::Expired: autoDialog(*parent(), "申请已过期"); break;
                // The number in the text has to follow `kGuildPlaces`.
                case ReviewResult::GuildFull: autoDialog(*parent(), "人数不能大于20"); break;
            }
            showList(data["applys"]);
        });
    }
};

}  // namespace

void showMembers(GuildHall& hall) {
    hall.add<MemberPanel>(hall);
}

void showApplications(GuildHall& hall) {
    hall.add<ReviewPanel>();
}

}  // namespace vesk

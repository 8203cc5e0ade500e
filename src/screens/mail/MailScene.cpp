/*
 * Shows the player's mail in four tabs, fetched page by page and gathered in one vector from which
 * the rows are redrawn. Entering the screen or changing the tab empties that vector and asks for
 * the first page; pulling past the end asks for the next. Replies pass through append, which loads
 * them into the global data and copies the mails from there. Each row takes its text, frame and
 * buttons from the mail's type, and an answered friend request goes through append as well, but
 * without counting as a page.
 */
#include "screens/friends/Friends.h"
#include "screens/mail/Mail.h"
#include "screens/mail/MailText.h"
#include "ui/Paging.h"
#include "ui/RowList.h"
#include "ui/Widgets.h"

namespace vesk {
namespace {

constexpr HandleKey kPage = replyKey("MailScene", 1), kAnswer = replyKey("MailScene", 2);
constexpr float kNextPagePull = 90;
// Indexed by the selected tab, so the order must match the names given to tabs_.
constexpr std::string_view kTabPaths[] = {endpoint::queryAllMails, endpoint::queryBattleMails,
                                          endpoint::queryFriendMails, endpoint::querySystemMails};

// A text that is too long for its holder is set smaller.
void showFitted(Node& holder, const std::vector<TextRun>& runs) {
    constexpr float kLargestFont = 11, kSmallestFont = 7, kFontStep = 0.5f;
    RichTextStyle style{.width = holder.size().width, .fontSize = kLargestFont};
    auto text = createRichText(runs, style);
    // Lays the text out anew at 11, 10.5, 10 and so on until it fits. At 7 it stops, even if the
    // text is still too tall.
    while (text->size().height > holder.size().height && style.fontSize > kSmallestFont) {
        style.fontSize -= kFontStep;
        text = createRichText(runs, style);
    }
    holder.addChild(std::move(text)).setAnchor(anchor::kLeft).setPosition(0, holder.size().height / 2);
}

class MailScene : public Screen {
public:
    MailScene() : Screen("mail/ui_p15"), list_(tableView("listParent")) {
        onTap("backBtn", [] { switchScene(scene::kHome); });
        onPullPastEnd(list_, kNextPagePull, [this] {
            if (mails_.empty()) return;
            // Bouncing stays off while the page is on its way. Both outcomes, showPage and the
            // failure handler, must turn it on again.
            list_.setBounces(false);
            askNextPage();
        });
        onEntered([this] {
            tabs_.mark(0);
            startOver();
        });
    }

private:
    // Clears the page count along with the mails, so that askNextPage begins at page 1 of
    // whichever tab is selected.
    void startOver() {
        mails_.clear();
        pagesShown_ = 0;
        hide("nothing");
        redraw();
        askNextPage();
    }

    void askNextPage() {
        // The count rises only when a page has been shown, so a failed request is followed by one
        // for the same page.
        request(*this, kTabPaths[tabs_.selected()], {{"page", pagesShown_ + 1}}, kPage,
                [this, place = placeIn(list_)](const ReplyEnvelope& reply) { showPage(reply, place); },
                {.failed = [this] { list_.setBounces(true); }});
    }

    void showPage(const ReplyEnvelope& reply, float place) {
        list_.setBounces(true);
        // append runs first and has its effect whatever follows. An empty reply after earlier
        // mails only brings the message and leaves the count alone; an empty first page goes on,
        // so that "nothing" is shown.
        if (!append(reply) && !mails_.empty()) return autoDialog(*this, "已经没有更多邮件");
        ++pagesShown_;
        show("nothing", mails_.empty());
        redraw();
        returnTo(list_, place);
    }

    // False when the reply brought no mail.
    bool append(const ReplyEnvelope& reply) {
        // Must come before the copy, which reads global().mails and not the reply.
        setGlobalData(reply.data);
        // Tests the reply itself, so that a reply without mails adds nothing, whatever
        // global().mails still holds.
        if (reply.data["mails"].items().empty()) return false;
        std::ranges::copy(global().mails, std::back_inserter(mails_));
        return true;
    }

    void redraw() {
        showRows(list_, "mail/ui_p15_00", mails_, [this](View& row, const MailInfo& mail) { fill(row, mail); });
    }

    void fill(View& row, const MailInfo& mail) {
        // The action decides the whole shape of the row: with buttons the text goes into the
        // narrow frame, without them into the wide one.
        const MailAction action = mailAction(mail.type);
        const bool hasButtons = action != MailAction::None;
        const MailText text = mailText(tables(), mail, [this] { autoDialog(*this, "查看战报"); });
        row.label("mailTitle").setText(text.title).setColor(text.titleColor);
        row.setText("age", mailAge(mail.insertTime, getServerTime()));
        row.show("narrowFrame", hasButtons);
        row.show("wideFrame", !hasButtons);
        showFitted(row.emptied(hasButtons ? "narrowText" : "wideText"), text.runs);

        row.show("answers", action == MailAction::AcceptOrDecline);
        // The id is captured by value, because mails_ can grow or lose elements while the row is
        // on screen, and a reference into it would dangle.
        row.onTap("btn_1", [this, id = mail.id] { answer(endpoint::updateFriendRequestAccept, id); });
        row.onTap("btn_2", [this, id = mail.id] { answer(endpoint::updateFriendRequestDecline, id); });
        bindAction(row, action, mail.friendId);
    }

    void bindAction(View& row, MailAction action, std::int64_t senderId) {
        // A null callback makes the button a mere caption, visible but disabled, as for a request
        // already accepted or declined.
        const auto offer = [&row](std::string caption, const Callback& tapped) {
            row.onTap("btn_3", tapped).setText(std::move(caption)).setEnabled(tapped != nullptr).setVisible(true);
        };
        switch (action) {
            case MailAction::Arena: return offer("去擂台", [] { switchScene(scene::kArena); });
            case MailAction::Contest: return offer("去比武", [] { switchScene(scene::kContest); });
            case MailAction::Grab: return offer("去夺宝", [] { switchScene(scene::kGrab); });
            case MailAction::Accepted: return offer("已同意", nullptr);
            case MailAction::Declined: return offer("已拒绝", nullptr);
            case MailAction::Reply:
                return offer("回复", [this, senderId] { showMessageSend(*this, senderId, MessageKind::Message); });
            // An open request is answered with btn_1 and btn_2, so it has no use for the third
            // button.
            case MailAction::AcceptOrDecline:
            case MailAction::None: return row.hide("btn_3");
        }
    }

    // The request leaves the list at once; the server sends it back as answered.
    void answer(std::string_view path, std::int64_t mailId) {
        request(*this, path, {{"id", mailId}}, kAnswer, [this](const ReplyEnvelope& reply) {
            // The answered mail joins the end of the list. pagesShown_ stays as it is, since this
            // reply is not a page.
            append(reply);
            redraw();
        });
        std::erase_if(mails_, [mailId](const MailInfo& mail) { return mail.id == mailId; });
    }

    TableView& list_;
    // The callback uses mails_ and pagesShown_, which are declared later and so constructed later;
    // it must not run before the constructor's body. The first load therefore waits for onEntered.
    TabStrip tabs_{*this, {"quanbu", "zhandou", "haoyou", "xitong"}, [this](int) {
                       playSound(sound::kTab);
                       startOver();
                   }};
    std::vector<MailInfo> mails_;
    int pagesShown_ = 0;
};

}  // namespace

void MailSceneInit(Node& parent) {
    parent.add<MailScene>();
}

const SceneEntry entry{scene::kMail, MailSceneInit};

}  // namespace vesk

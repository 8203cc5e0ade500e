/*
 * Shows three lists of players, one per tab: friends, strangers to invite, and gifts to collect.
 * Each tab is a view of its own that sends its query when built and fills its rows from the reply.
 * Replies are merged into the global friend data, and the listed players are copied out at once,
 * because the tabs share that one place. Friends are gathered page after page, while strangers are
 * replaced with each page. Messages and invitations go through the shared message popup.
 */
#include "base/Text.h"
#include "engine/EditBox.h"
#include "frame/PowerManager.h"
#include "screens/friends/Friends.h"
#include "ui/Bars.h"
#include "ui/Format.h"
#include "ui/Icons.h"
#include "ui/Paging.h"
#include "ui/RowList.h"
#include "ui/Widgets.h"

namespace vesk {
namespace {

constexpr HandleKey kMyFriends = replyKey("FriendScene", 1), kStrangers = replyKey("FriendScene", 2),
                    kGive = replyKey("FriendScene", 5), kDelete = replyKey("FriendScene", 7);
constexpr HandleKey kListGifts = replyKey("FriendScene", 8), kCollectOne = replyKey("FriendScene", 9),
                    kCollectAll = replyKey("FriendScene", 10);
constexpr float kNextPagePull = 60;
constexpr int kDailyCollections = 30;

// Merges a reply and copies the players that it lists. Without that list the merge leaves an older one in place.
std::vector<Friend> mergeAndCopy(const ReplyEnvelope& reply, std::string_view listName) {
    setGlobalData(reply.data);
    // Both "friends" and "gifts" end up in the same global vector after the merge, so the name
    // only tells whether this reply brought a list.
    return reply.data[listName].isArray() ? global().friendsInfo.friends : std::vector<Friend>{};
}

void showPlayer(View& row, const Friend& player) {
    // A `tid` of 0 means there is no portrait to look up. The head is hidden explicitly, so that
    // the row does not show a picture it held before.
    row.show("head", player.tid != 0);
    if (player.tid != 0) showIcon(row.node("head"), player.tid);
    row.setText("playerName", player.name);
    row.setText("playerLevel", fmt::format("Lv.{}", player.level));
    showDigitsIn(row, "fightNode", player.force);
}

// Keeps the pages loaded so far in friends_ and redraws the whole list from it after each page or
// gift.
class MyFriendsTab : public View {
public:
    explicit MyFriendsTab(Node& screen) : View("friends/ui_p14_01"), screen_(screen), list_(tableView("list")) {
        onPullPastEnd(list_, kNextPagePull, [this] {
            // With 45 friends in all and 40 loaded, a pull asks for more; at 45 it does not.
            // total_ starts at 0, so pulls before the first reply ask for nothing.
            if (total_ > std::ssize(friends_)) askNextPage();
        });
        askNextPage();
    }

private:
    // The page counts as asked from the moment it is sent; a request that fails asks for it again next time.
    void askNextPage() {
        ++page_;
        // The place is recorded when the request is made and put back after the redraw, so the
        // player stays at the same rows while the list grows below.
        const auto append = [this, place = placeIn(list_)](const ReplyEnvelope& reply) {
            // A reply without a list also leaves the known total alone, so it cannot end the
            // paging early.
            if (reply.data["friends"].isArray()) total_ = reply.data["count"].integer();
            std::ranges::copy(mergeAndCopy(reply, "friends"), std::back_inserter(friends_));
            show("nothing", friends_.empty());
            redraw();
            returnTo(list_, place);
        };
        // If page 3 fails, the counter falls back to 2 and the next pull asks for 3 again.
        request(*this, endpoint::queryFriends, {{"page", page_}}, kMyFriends, append, {.failed = [this] { --page_; }});
    }

    void redraw() {
        const auto fill = [this](View& row, const Friend& player) {
            const bool gifted = global().friendsInfo.getGift(player.id);
            showPlayer(row, player);
            row.show("online", player.isOnline());
            row.onTap("zengsong", [this, id = player.id] { give(id); })
                .setText(gifted ? "已赠送" : "赠送")
                .setEnabled(!gifted);
            // The row keeps its own copy of the player, because friends_ may move its elements
            // when a page is appended and is emptied after a deletion.
            row.onTap("jiaoliu", [this, player] { talkTo(player); });
        };
        showRows(list_, "friends/ui_p14_01_1", friends_, fill, {.keepPlace = true});
    }

    void give(std::int64_t friendId) {
        request(*this, endpoint::insertGift, {{"id", friendId}}, kGive, [this](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            // Recorded before the redraw, which reads it through getGift() to relabel and disable
            // the button in that row.
            global().friendsInfo.setGifted(reply.data["gifted"]);
            autoDialog(screen_, "成功赠送武力");
            redraw();
        });
    }

    void talkTo(const Friend& player) {
        // While a menu is open, a tap on another friend does nothing. Each way out calls
        // popup_.remove(), which frees the slot again.
        if (popup_) return;
        popup_ = screen_.add<Popup>("friends/ui_p14_04", kMenuPriority);
        popup_->setText("name", player.name);
        showIcon(popup_->node("head"), player.tid);
        popup_->onTap(
            "fanhui", [this] { popup_.remove(); }, sound::kClose);
        popup_->onTap("chakanhaoyou", [this] { autoDialog(screen_, "查看好友信息暂时没有"); });
        popup_->onTap("liuyan", [this, id = player.id] {
            showMessageSend(screen_, id, MessageKind::Message);
            popup_.remove();
        });
        popup_->onTap("shanchuhaoyou", [this, id = player.id] {
            breakWith(id);
            popup_.remove();
        });
    }

    void breakWith(std::int64_t friendId) {
        // A deletion moves later friends up by one, so the next page would skip somebody. The list
        // is emptied and loaded again from page 1 instead.
        const auto startOver = [this](const ReplyEnvelope&) {
            page_ = 0;
            friends_.clear();
            redraw();
            askNextPage();
        };
        request(*this, endpoint::deleteFriend, {{"id", friendId}}, kDelete, startOver, {.whenGone = nullptr});
    }

    Node& screen_;
    TableView& list_;
    Handle<Popup> popup_;
    std::vector<Friend> friends_;
    std::int64_t total_ = 0;
    int page_ = 0;  // the last one asked
};

// Recommended players, or those found by name. Each page replaces the one before.
class StrangersTab : public View {
public:
    explicit StrangersTab(Node& screen) : View("friends/ui_p14_03"), screen_(screen) {
        onTap("search", [this] { search(); });
        onPullPastEnd(tableView("tuijianParent"), kNextPagePull, [this] { askNextPage(); });
        askNextPage();
    }

private:
    void search() {
        // Inner spaces go too: "ab cd" is searched as "abcd", and a text of nothing but spaces
        // counts as empty.
        searched_ = replaceAll(editBox("searchBox").text(), " ", "");
        if (searched_.empty()) return autoDialog(screen_, "请输入内容");
        // A new search begins at page 1, since askNextPage() counts up before it sends.
        page_ = 0;
        askNextPage();
    }

    void askNextPage() {
        Query query{{"page", ++page_}};
        if (!searched_.empty()) query.add("name", searched_);
        // The stored name selects the query, so pulling past the end continues the search while a
        // name is set and the recommendations otherwise.
        request(*this, searched_.empty() ? endpoint::queryNewFriends : endpoint::queryNewFriendsByName, query,
                kStrangers, [this](const ReplyEnvelope& reply) { showPage(reply); }, {.failed = [this] { --page_; }});
    }

    void showPage(const ReplyEnvelope& reply) {
        // An empty page is reported before the merge and the redraw, so the players shown last
        // stay in the list.
        if (reply.data["friends"].items().empty()) {
            return autoDialog(screen_, searched_.empty() ? "没有更多推荐好友" : "没有更多搜索好友");
        }
        const auto fill = [this](View& row, const Friend& player) {
            showPlayer(row, player);
            row.onTap("yaoqing", [this, id = player.id] { showMessageSend(screen_, id, MessageKind::Invitation); });
        };
        showRows(tableView("tuijianParent"), "friends/ui_p14_03_1", mergeAndCopy(reply, "friends"), fill);
    }

    Node& screen_;
    std::string searched_;
    int page_ = 0;  // the last one asked
};

class GiftsTab : public View {
public:
    explicit GiftsTab(Node& screen) : View("friends/ui_p14_06"), screen_(screen) {
        onTap("getall", [this] { collect(endpoint::updateGift1, {}, kCollectAll, "领取全部武力，并回赠"); });
        request(*this, endpoint::queryGift, {}, kListGifts, [this](const ReplyEnvelope& reply) { showGifts(reply); });
    }

private:
    // Shared by the single and the collective button. Full energy and a used-up daily number are
    // refused here without a request; otherwise the reply redraws the list just as the first query
    // does.
    void collect(std::string_view path, const Query& query, HandleKey key, std::string thanks) {
        if (global().playerInfo.energy2 >= PowerManager::energyCap()) return autoDialog(screen_, "武力已满，无法领取");
        if (collectedToday_ >= kDailyCollections) return autoDialog(screen_, "今日领取次数已用完");
        request(*this, path, query, key, [this, thanks = std::move(thanks)](const ReplyEnvelope& reply) {
            showGifts(reply);
            autoDialog(screen_, thanks);
        });
    }

    void showGifts(const ReplyEnvelope& reply) {
        std::vector<Friend> gifts = mergeAndCopy(reply, "gifts");
        TopInit();
        // This must be asked before the vector is moved into the rows.
        show("nothing", gifts.empty());
        // Uses the row layout of the strangers tab, so its "yaoqing" button gets a new label and
        // collects the gift here.
        showRows(tableView("listParent"), "friends/ui_p14_03_1", std::move(gifts),
                 [this](View& row, const Friend& gift) {
                     showPlayer(row, gift);
                     row.setText("playerName", gift.name + "     \t\t" + getFormatDate(gift.giftTime / 1000));
                     row.setText("yaoqing", "领取武力");
                     row.onTap("yaoqing", [this, id = gift.id] {
                         collect(endpoint::updateGift, {{"id", id}}, kCollectOne, "成功领取1点武力，并回赠！");
                     });
                 });
        // The present count is handed over as the fallback for a reply that does not bring one.
        // After 12 collections the line below shows 18 left.
        collectedToday_ = reply.data["useGiftCount"].smallInteger(collectedToday_);
        setText("todyFood", fmt::format("今日剩余领取次数:{}", kDailyCollections - collectedToday_));
    }

    Node& screen_;
    int collectedToday_ = 0;
};

class FriendScene : public Screen {
public:
    FriendScene() : Screen("friends/ui_p14") {
        onTap("backBtn", [] { switchScene(scene::kHome); });
        // The first tab is selected on entering and not in the constructor, so its query goes out
        // only then.
        onEntered([this] { tabs_.select(kMine); });
    }

private:
    enum Tab { kMine, kRecommended, kGifts };

    void showTab(int tab) {
        playSound(sound::kTab);
        // The page is emptied before each tab is built. Loaded pages, the searched name and the
        // page counters live in the tab views, so they start anew with every switch.
        Node& page = emptied("page");
        switch (tab) {
            case kMine: page.add<MyFriendsTab>(*this); break;
            case kRecommended: page.add<StrangersTab>(*this); break;
            case kGifts: page.add<GiftsTab>(*this); break;
        }
    }

    // The names stand in the order of the Tab values, since the index passed on picks the case in
    // showTab().
    TabStrip tabs_{*this, {"wodehaoyou", "tuijianhaoyou", "lingqunaili"}, [this](int tab) { showTab(tab); }};
};

}  // namespace

void FriendSceneInit(Node& parent) {
    parent.add<FriendScene>();
}

const SceneEntry entry{scene::kFriends, FriendSceneInit};

}  // namespace vesk

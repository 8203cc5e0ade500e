// The sign-in, level and login-day gifts: three lists of one-time gifts in the same frame.
#include "base/Clock.h"
#include "base/Log.h"
#include "data/Tables.h"
#include "screens/reward/Reward.h"
#include "ui/BagCheck.h"
#include "ui/Bars.h"
#include "ui/ClaimList.h"
#include "ui/Effects.h"
#include "ui/GlobalUI.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

// Both chapters that pass through here do so at the same steps.
constexpr int kStepOpened = 2, kStepClaimed = 3, kStepConfirmed = 4, kStepClosed = 5;

// Checked before a claim unless a popup overrides isBagFull with bags of its own.
const std::vector<BagType> kGiftBags{BagType::Heroes, BagType::Equipment, BagType::Items, BagType::Treasures};

// What sets one gift popup apart from the next. Table keys must run on without a gap from firstKey
// for rowCount rows, because a row's index is simply added to firstKey.
struct GiftKind {
    std::string_view title, table;
    int firstKey, rowCount;
    std::string_view endpoint;
    HandleKey key;
    int tutorialChapter;  // 0 for none
    std::string_view backSound = sound::kClose;
    std::string_view titlePicture;  // in place of the title's text
};

// The base draws the list, sends claims and leads the tutorial, while a subclass supplies the
// titles, the states and, where it differs, the bag check, the query and the handling of the
// reply.
class GiftPopup : public Popup {
public:
    GiftPopup(const GiftKind& kind, Node* shopButton)
        : Popup("reward/ui_tc_kaifulibao", kMenuPriority), kind_(kind), shopButton_(shopButton) {
        setText("title", kind.titlePicture.empty() ? std::string(kind.title) : "");
        if (!kind.titlePicture.empty()) sprite("titlePicture").setPicture(kind.titlePicture).setVisible(true);
        closeOnTapBeside();
        onTap(
            "fanhui", [this] { close(); }, kind.backSound);
    }

    // Not part of the constructor: reload calls titleOf and stateOf, which are pure virtual here
    // and reach the subclass only once it is fully built. The guide waits for the end of the
    // timeline, when the layer is cleared.
    void open() {
        createLayer(*this);
        reload({});
        slideRowsIn(list_);
        onTimelineEnd([this](const std::string&) {
            clearLayer(*this);
            guideToFirstGift();
        });
    }

    // The step is checked and the shop button lit before Popup::close, while the popup still hangs
    // on the parent that the spotlight needs.
    void close() override {
        if (kind_.tutorialChapter != 0) clearHelpResource();
        if (isGuideAt(kStepClosed)) tutorial::spotlightAt(tutorial::current(), *parent(), shopButton_.get());
        Popup::close();
    }

protected:
    virtual std::string titleOf(const ConfigRow& gift) const = 0;
    virtual ClaimState stateOf(const ConfigRow& gift) const = 0;

    virtual bool isBagFull() { return checkBags(kGiftBags); }
    virtual Query queryFor(const ConfigRow& gift) const { return {{"rewardId", gift.key()}}; }
    // After the merge.
    virtual void claimed(const ConfigRow& /*gift*/, const Json& data) {
        showGranted(data["reward"].text());
        reload({.keepPlace = true});
    }

    bool checkBags(const std::vector<BagType>& bags) {
        return checkBagIsFull({*this, *parent()}, bags, [this] { close(); });
    }

    // Chapter 0 is ruled out first, so a popup without a tutorial never matches a step and every
    // guide branch below stays off.
    bool isGuideAt(int step) const { return kind_.tutorialChapter != 0 && tutorial::at({kind_.tutorialChapter, step}); }

    // Titles and states are worked out from the tables and the global data on each call, so a
    // reload after a merge is what turns a claimed row over.
    void reload(RowOptions options) {
        const auto describe = [this](int index) {
            const ConfigRow& gift = giftAt(index);
            return ClaimRow{titleOf(gift), gift.text("reward"), stateOf(gift)};
        };
        showClaimRows(
            list_, kind_.rowCount, describe, [this](int index) { claim(giftAt(index)); }, std::move(options));
    }

    // With a panel, the guide moves on from the panel's callback, and only if the tutorial has
    // reached kStepConfirmed by then. With an empty reward that callback would never come, so the
    // guide is moved from here.
    void showGranted(const std::string& reward) {
        if (reward.empty()) {
            if (isGuideAt(kStepClaimed)) guideToBack();  // there is no panel to lead the guide on
            return;
        }
        showRewardPanel({*this, *parent()}, reward, [this] {
            if (isGuideAt(kStepConfirmed)) guideToBack();
        });
    }

private:
    // Row 0 is firstKey itself: the level gifts start at 2001, so their twentieth row, index 19,
    // reads key 2020.
    const ConfigRow& giftAt(int index) const { return tables()[kind_.table].at(kind_.firstKey + index); }

    // The bags are checked before anything is sent. The reply is merged before claimed() runs,
    // because the reload in there reads the new claim state from the global data.
    void claim(const ConfigRow& gift) {
        if (isBagFull()) return;
        request(*this, kind_.endpoint, queryFor(gift), kind_.key, [this, &gift](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            TopInit();
            claimed(gift, reply.data);
        });
    }

    // When the first row is out of view or its gift can't be claimed, there is nothing to tap, so
    // the guide skips the claim and points to the back button.
    void guideToFirstGift() {
        if (!isGuideAt(kStepOpened)) return;
        const View* row = rowAt(list_, 0);
        if (!row || stateOf(giftAt(0)) != ClaimState::Claimable) return guideToBack();
        tutorial::spotlightAt(tutorial::current(), *parent(), row->button("lingqu"));
    }

    void guideToBack() {
        // Must come before the spotlight, which is placed for whatever step is current.
        tutorial::moveTo({kind_.tutorialChapter, kStepConfirmed});
        tutorial::spotlightAt(tutorial::current(), *parent(), button("fanhui"));
    }

    // A reference, so the GiftKind has to outlive the popup; the constants below last as long as
    // the program.
    const GiftKind& kind_;
    TableView& list_ = tableView("listparent");
    Handle<Node> shopButton_;
};

// Reaching the goal is tested first, so a gift not yet reached shows as Later whatever the claimed
// list holds.
ClaimState stateOnceReached(bool reached, const VariableBuyInfo& claimedGifts, const ConfigRow& gift) {
    if (!reached) return ClaimState::Later;
    return claimedGifts.contains(gift.integer("id")) ? ClaimState::Claimed : ClaimState::Claimable;
}

// signTime is divided by 1000 to bring it to the unit of the server time. Calendar days are
// compared, not elapsed hours: a sign-in at 23:50 no longer counts twenty minutes later.
bool hasSignedToday() {
    const Clock& clock = client().services.clock;
    return clock.localDay(global().loginInfo["signTime"].integer() / 1000) == clock.localDay(getServerTime());
}

constexpr GiftKind kSignIn{
    "每日签到", "rewardSignIn_config", 6001, 7, endpoint::updateSignReward, replyKey("SignReward", 1), 10};

class SignReward : public GiftPopup {
public:
    explicit SignReward(Node* shopButton) : GiftPopup(kSignIn, shopButton) {}

private:
    std::string titleOf(const ConfigRow& gift) const override { return "签到第" + gift.text("day") + "天"; }

    // With a streak of 3, days 1 and 2 are Claimed, days 4 to 7 are Later, and day 3 is Claimable
    // until today's sign-in is recorded, then Claimed.
    ClaimState stateOf(const ConfigRow& gift) const override {
        const std::int64_t day = gift.integer("day");
        if (day > streakDay_) return ClaimState::Later;
        return day < streakDay_ || hasSignedToday() ? ClaimState::Claimed : ClaimState::Claimable;
    }

    // Unlike checkBags, this passes the parent alone and no callback that closes the popup.
    bool isBagFull() override { return checkBagIsFull(*parent(), kGiftBags); }
    Query queryFor(const ConfigRow& gift) const override { return GiftPopup::queryFor(gift).withLeadingAmpersand(); }

    // The panel shows the reward from the table, not from the reply. Since streakDay_ is fixed,
    // the row turns to Claimed only through the signTime that the merge brought in.
    void claimed(const ConfigRow& gift, const Json&) override {
        tutorial::markDone("help10_1");
        showGranted(gift.text("reward"));
        reload({});
    }

    // Read once when the popup is built; a later change of the global value shows up only in a
    // newly opened popup.
    const std::int64_t streakDay_ = global().loginInfo["continuousCount"].integer();
};

constexpr GiftKind kLevels{
    "等级礼包", "rewardLevels_config", 2001, 20, endpoint::updateLevelRewardUrl, replyKey("LevelReward", 1), 4};

class LevelReward : public GiftPopup {
public:
    explicit LevelReward(Node* shopButton) : GiftPopup(kLevels, shopButton) {}

private:
    std::string titleOf(const ConfigRow& gift) const override { return "第" + gift.text("level") + "级奖励"; }

    // The level is read afresh at each redraw, so a level gained while the popup is open counts at
    // the next reload.
    ClaimState stateOf(const ConfigRow& gift) const override {
        return stateOnceReached(gift.integer("level") <= global().playerInfo.getLevel(), global().variableLevel, gift);
    }

    bool isBagFull() override { return checkBags({BagType::Heroes, BagType::Items, BagType::Treasures}); }

    // The step is tested before the base runs, because an empty reward makes the base move the
    // tutorial on to kStepConfirmed, and the test would then fail.
    void claimed(const ConfigRow& gift, const Json& data) override {
        if (isGuideAt(kStepClaimed)) tutorial::markDone("help4_1");
        GiftPopup::claimed(gift, data);
    }
};

// Chapter 0 switches the guide off. As a picture is given, the constructor leaves the title text
// blank and shows the picture instead.
constexpr GiftKind kLoginDays{
    "开服礼包", "rewardLogins_config", 1001,           30, endpoint::updateLoginRewardUrl, replyKey("KaifuReward", 1),
    0,          sound::kButton,        "Text_Award_01"};

class KaifuReward : public GiftPopup {
public:
    explicit KaifuReward(Node* shopButton) : GiftPopup(kLoginDays, shopButton) {}

private:
    std::string titleOf(const ConfigRow& gift) const override { return "登录第" + gift.text("day") + "天"; }

    ClaimState stateOf(const ConfigRow& gift) const override {
        return stateOnceReached(gift.integer("day") <= loginDays_, global().variableLogin, gift);
    }

    const std::int64_t loginDays_ = global().loginInfo["loginCount"].integer();
};

// The client's state holds one handle per popup type, so different gift popups don't block each
// other. A call while the same type is open still plays the sound, but its callback is dropped.
// The popup is added to its parent before open(), which builds the rows.
template <class Gifts>
void openOnce(PopupOwner owner, Node* shopButton, Callback callback) {
    playSound(sound::kPopup);
    auto& popup = client().state<Handle<Gifts>>();
    if (popup) return log::info("this gift popup is already open");
    popup = owner.parent.add<Gifts>(shopButton);
    popup->open();
    if (callback) popup->onExit(owner.bind(std::move(callback)));
}

}  // namespace

void showSignReward(PopupOwner owner, Node* shopButton, Callback callback) {
    openOnce<SignReward>(owner, shopButton, std::move(callback));
}

void showLevelReward(PopupOwner owner, Node* shopButton, Callback callback) {
    openOnce<LevelReward>(owner, shopButton, std::move(callback));
}

// Takes no shop button: with chapter 0 the popup never reaches the step that would light it.
void showKaifuReward(PopupOwner owner, Callback callback) {
    openOnce<KaifuReward>(owner, nullptr, std::move(callback));
}

}  // namespace vesk

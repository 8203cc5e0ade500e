// The home screen: the way to every feature, the rewards that wait, and the first step of most tutorial chapters.
#include <algorithm>

#include "base/Clock.h"
#include "screens/activities/Activities.h"
#include "screens/chat/Chat.h"
#include "screens/guild/Guild.h"
#include "screens/home/Home.h"
#include "screens/home/HomeRules.h"
#include "screens/reward/Reward.h"
#include "ui/Bars.h"
#include "ui/Format.h"
#include "ui/GlobalUI.h"
#include "ui/NoticeBoard.h"
#include "ui/PurchaseChecks.h"
#include "ui/Tutorial.h"
#include "ui/Widgets.h"

namespace vesk {
namespace {

constexpr HandleKey kStargazing = replyKey("mainMenuScene", 4), kPendingRewards = replyKey("mainMenuScene", 5),
                    kOnlineReward = replyKey("mainMenuScene", 6);
constexpr int kGuildLevel = 20;
constexpr double kLongestWait = 1e9;  // seconds; keeps an absurd time from the server within an integer
constexpr int kFirstRechargePage = 101, kMealPage = 103;

constexpr std::pair<std::string_view, std::string_view> kDestinations[] = {
    {"huodong", scene::kActivities}, {"shangcheng", scene::kSettings}, {"haoyou", scene::kFriends},
    {"youjian", scene::kMail},       {"jingmai", scene::kMeridian},    {"dangpu", scene::kPawn},
    {"yingxiong", scene::kHero},     {"zhuangbei", scene::kEquip},
};

// How a chapter begins: with a popup about the feature, if it has a title, and then a spotlight on a button.
struct ChapterOpening {
    int chapter;
    std::string_view button;
    const char *icon = nullptr, *title = nullptr, *text = nullptr;
};

// Chapters 9 and 13 have no popup and go straight to the spotlight. guide looks for the row whose
// chapter stands at step 1.
constexpr ChapterOpening kChapterOpenings[] = {
    {1, "mainzhenrongbg", "menu/lineup", "阵容", "上阵武将可大大提高战力"},
    {2, "yingxiong", "menu/hero", "镖师进阶", "进阶武将可大幅提高武将战斗力"},
    {4, "dengjilibao", "menu/level_gift", "等级礼包", "等级越多更多好礼等你来拿!"},
    {7, "mainzhenrongbg", "menu/equip", "装备强化", "强化装备可大幅提升战力"},
    {8, "mainpvpbg", "menu/grab", "夺宝", "切磋可获得宝物碎片合成宝物"},
    {9, "mainzhenrongbg"},
    {10, "qiaodaojiangli", "menu/sign_in", "签到", "每日登陆签到不同好礼等你来拿! "},
    {11, "mainpvpbg", "menu/arena", "擂台", "参加擂台可获得大量声望!"},
    {12, "mainfubenbg", "menu/elite", "精英副本", "通关精英副本可获得武将装备!"},
    {13, "mainxitongbg"},
};

int level() {
    return global().playerInfo.getLevel();
}
std::int64_t onlineRewardsTaken() {
    return global().loginInfo["onlineCount"].integer();
}

// Three things keep the screen current: a one-second tick for glows and waiting rewards, a
// one-second countdown for the online reward, and checkGifts, which runs at the start and again
// when a reward panel calls back.
class MainMenuScene : public Screen {
public:
    MainMenuScene() : Screen("home/MainMenu") {
        sprite("leader").setPicture(global().iconManager().describeIcon(global().playerInfo.playerTid).body);
        // The red dots belong to this screen's buttons, so a new screen must forget that an
        // earlier one set them; markComposable skips a button whose flag is still true. This has
        // to come before the first tick.
        global().checkInfo = {};
        tick();
        every(1, [this] { tick(); });
        startOnlineReward();
        bindFeatures();
        bindRewards();
        checkGifts();
        guide();
        // The flag is exchanged only when the tutorial step is 0, so a notice held back by the
        // tutorial can still appear on a later visit.
        if (tutorial::current().step == 0 && !std::exchange(global().hasShowNotify, true)) showNotice(*this);

        onEntered([this] {
            askForPendingRewards();
            playMusic("main.mp3");
        });
        // Dropped on leaving; the next visit asks the server again once it is entered.
        onExit([] { global().tempRewards = Json::array(); });
    }

private:
    void bindFeatures() {
        for (const auto& [name, destination] : kDestinations) onTap(name, [to = destination] { switchScene(to); });
        onTap("liaotian", [this] { showChat(*this); });
        onTap("gonghui", [this] {
            if (level() < kGuildLevel) return autoDialog(*this, "帮派20级开启");
            enterGuild();
        });
        onTap("guanxing", [this] { request(*this, endpoint::updateConstellation, {}, kStargazing, openStargazing); });
    }

    void bindRewards() {
        const Callback recheck = [this] { checkGifts(); };
        onTap("dengjilibao", [this, recheck] { showLevelReward(*this, find("mainxitongbg"), recheck); });
        onTap("denglulibao", [this, recheck] { showKaifuReward(*this, recheck); });
        // The sound is played by hand, after the level test, so a refused tap does not play it.
        button("qiaodaojiangli").onTap([this, recheck] {
            if (level() < kSignInLevel) return autoDialog("签到13级开启");
            playSound(sound::kButton);
            showSignReward(*this, find("mainxitongbg"), recheck);
        });
        onTap("huodongjiangli", [this] {
            if (!global().tempRewards.items().empty()) showtempRewards(*this);
        });
    }

    void checkGifts() {
        show("qiandaojianglieffect", canSignIn(global(), client().services.clock, getServerTime()));
        show("dengjilibaoeffect", hasLevelGift(global()));
        show("kaifulibaoeffect", hasLoginGift(global()));
    }

    // The dots and the activities' glow stay for the screen's life once they are on.
    void tick() {
        markComposable("yingxiong", global().cardRolePieces, global().checkInfo.rolespricesFlag);
        markComposable("zhuangbei", global().cardEquipmentPieces, global().checkInfo.equippricesFlag);

        // Both write the same page index, so the first recharge, coming second, wins over a meal
        // when both apply.
        if (isMealWaiting()) suggestActivity(kMealPage);
        if (global().playerInfo.pay > 0 && !checkFirstReward()) suggestActivity(kFirstRechargePage);
        showPendingRewards();
    }

    void askForPendingRewards() {
        request(*this, endpoint::queryTempRewards, {}, kPendingRewards, [this](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            global().tempRewards = reply.data["tempRewards"];
            TopInit();
            showPendingRewards();
        });
    }

    void showPendingRewards() {
        const bool rewardsWait = !global().tempRewards.items().empty();
        show("huodongjiangli", rewardsWait);
        show("huodongjianglieffect", rewardsWait);
    }

    void markComposable(std::string_view buttonName, const PiecesInfo& pieces, bool& marked) {
        // `marked` is a flag in checkInfo, so once a dot is set the pieces are not searched again
        // at each tick. With no pieces at all, none_of is true and no dot appears.
        if (marked || std::ranges::none_of(pieces.getPiecesInfo(), &PieceInfo::isComposable)) return;
        setRedDot(button(buttonName));
        marked = true;
    }

    void suggestActivity(int page) {
        global().activitiesIndex = page;
        show("huodongeffect");
    }

    void startOnlineReward() {
        onTap("zaixianjiangli", [this] { claimOnlineReward(); });
        // The offer sets the seconds that countDown reads, so it comes first; countDown then fills
        // in the label without waiting for the timer.
        offerOnlineReward();
        countDown();
        every(1, [this] { countDown(); });
    }

    void offerOnlineReward() {
        const ConfigRow* offer = offeredOnlineReward(global());
        show("zaixianjiangliNode", offer != nullptr);
        if (!offer) return;
        const double wait = onlineRewardDueTime(global(), *offer) - static_cast<double>(getServerTime());
        onlineRewardDue_ = wait <= 0;
        // A negative number stands for a reward that is due, which is what countDown tests; a wait
        // that still runs is above zero at this point.
        onlineSecondsLeft_ = onlineRewardDue_ ? -1 : std::min(wait, kLongestWait);
    }

    void countDown() {
        // A wait of 2 shows 2, 1 and 0 on successive calls and leaves -1, so the next call offers
        // the reward.
        onlineRewardDue_ = onlineSecondsLeft_ < 0;
        show("zaixianeffect", onlineRewardDue_);
        if (onlineRewardDue_) return setText("zaixianjiangliTTF", "点击领取");
        setText("zaixianjiangliTTF", getTimeString(static_cast<std::int64_t>(onlineSecondsLeft_)));
        --onlineSecondsLeft_;
    }

    void claimOnlineReward() {
        if (!onlineRewardDue_) return autoDialog(*this, "领取时间还没到");
        request(*this, endpoint::updateOnlineReward, {}, kOnlineReward, [this](const ReplyEnvelope& reply) {
            // Row and count are read before setGlobalData, because the reply moves the count on:
            // with 2 taken the claimed row is 4003, and after a successful claim the same call
            // looks for 4004. The panel opens only if the count has risen.
            const ConfigRow* claimed = offeredOnlineReward(global());
            const std::int64_t takenBefore = onlineRewardsTaken();
            setGlobalData(reply.data);
            if (claimed && onlineRewardsTaken() > takenBefore) showRewardPanel(*this, claimed->text("reward"));
            TopInit();
            offerOnlineReward();
            // Stays until the next beat, when countDown writes its own text.
            if (onlineRewardDue_) setText("zaixianjiangliTTF", "领取在线奖励");
        });
    }

    void guide() {
        if (tutorial::atAny({{4, 6}, {10, 6}})) highLight(*this, button("mainxitongbg"));
        if (tutorial::at({4, 9})) highLight(*this, button("mainzhenrongbg"));

        for (const ChapterOpening& opening : kChapterOpenings) {
            if (!tutorial::at({opening.chapter, 1})) continue;
            // The row can be captured by reference, as the table lives as long as the program; the
            // popup may run this after guide has returned.
            const auto point = [this, &opening] {
                tutorial::spotlightAt({opening.chapter, 1}, *this, button(opening.button));
            };
            // Returns on the first match, so at most one chapter opens.
            return opening.title ? showHelpTitle(*this, opening.icon, opening.title, point, opening.text) : point();
        }
    }

    bool onlineRewardDue_ = false;
    double onlineSecondsLeft_ = 0;
};

}  // namespace

void mainMenuSceneInit(Node& parent) {
    parent.add<MainMenuScene>();
}

const SceneEntry entry{scene::kHome, mainMenuSceneInit};

}  // namespace vesk

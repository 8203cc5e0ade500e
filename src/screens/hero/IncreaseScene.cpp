// Levelling a hero up: by feeding it other heroes on one tab, with experience points on the other.
#include "engine/Action.h"
#include "screens/hero/FeedPicker.h"
#include "screens/hero/Hero.h"
#include "screens/hero/HeroViews.h"
#include "screens/hero/Levels.h"
#include "ui/Bars.h"
#include "ui/Effects.h"
#include "ui/Format.h"
#include "ui/Icons.h"
#include "ui/Tutorial.h"
#include "ui/Widgets.h"

namespace vesk {
namespace {

using namespace hero;

constexpr HandleKey kFeed = replyKey("IncreaseScene", 1), kSpendPoints = replyKey("IncreaseScene", 2);
constexpr tutorial::Step kPointAtAutoAdd{4, 14}, kPointAtFeed{4, 15}, kPointAtBack{4, 16};
constexpr double kFlightSeconds = 1, kFadeSeconds = 1;
constexpr float kOpaque = 255;

constexpr const char* kShortOfSilver = "你的银币不足";
constexpr const char* kShortOfPoints = "修为不足了";
constexpr const char* kAtPlayerLevel = "要升级的卡牌等级不能超过主角卡牌等级";

// Multiplies before calling wholeStat, so that fractions of a level's growth add up: a growth of
// 2.5 over 3 levels hands it 7.5. The order of the four figures must match kCaptions in celebrate,
// which pairs them by index.
Figures growthOver(const RoleInfo& hero, int levels) {
    const auto total = [levels](double growth) { return wholeStat(levels * growth); };
    return {total(hero.getGrowHp()), total(hero.getGrowAtk()), total(hero.getGrowPDef()), total(hero.growMdef())};
}

// In from where it stands, so that the level, shown whole while nothing is chosen, stays in view until it changes.
Action pulse() {
    return act::sequence({act::fadeTo(kFadeSeconds, kOpaque), act::fadeOut(kFadeSeconds)});
}

// Holds the hero's id rather than the hero, because replies change the data that hero() reads.
// Both tabs work alike: a button checks level and funds, a request goes out, and the reply is
// written with setGlobalData before celebrate and showPanel redraw from it.
class IncreaseScene : public Screen {
public:
    IncreaseScene(InstanceId heroId, std::string backScene)
        : Screen("hero/ui_p901"), heroId_(heroId), backScene_(std::move(backScene)) {
        createLayer(*this);
        // The scene has its own copy in heroId_, so the global choice can be reset on leaving.
        onExit([] { global().strengthRoleId = -1; });
        onTap(
            "backBtn", [this] { leaveGrowthScreen(backScene_); }, sound::kClose);
        onTap("autoAdd_1", [this] { autoAdd(); });
        onTap("strengthBtn_1", [this] { feed(); });
        onTap("strengthBtn_2", [this] { buyOneLevel(); });
        onTap("autoStrength_2", [this] { buySeveralLevels(); });
        // Slots count from 1 to 5. Whichever is tapped, the picker is opened for the whole
        // selection, and showSelectRole then redraws the five slots together.
        for (std::size_t slot = 1; slot <= kMostFed; ++slot) {
            onTap(fmt::format("itemBtn{}", slot),
                  [this] { showRoleSelectPanel(*this, heroId_, selection_, [this] { showSelectRole(); }); });
        }

        showBodyFitted(node("cardParent"), hero().getTid());
        refreshPanel();
        tabs_.select(kFeedTab);
        play("in", [this] {
            clearLayer(*this);
            tutorial::spotlightAt(kPointAtAutoAdd, *this, button("autoAdd_1"));
        });
    }

private:
    enum Tab { kFeedTab, kPointsTab };

    // Looks the hero up again at each call, so that a call after setGlobalData sees the new level
    // and experience; spendPoints depends on this to measure what was gained.
    RoleInfo hero() const { return ownedHero(heroId_); }
    bool isAtPlayerLevel() const { return hero().getLevel() >= global().playerInfo.getLevel(); }
    void toast(const char* text) { autoDialog(*this, text); }

    void refreshPanel() {
        const RoleInfo shown = hero();
        showFigures(*this, "Text", {shown.getHp(), shown.getAtk(), shown.getPDef(), shown.getMDef()});
        showHeroName(label("nameText"), shown);
        showStarsCentred(node("starParent"), shown.getStar());
        setText("talentText", talentText(shown));
        bar("currentExp").setPercent(percentOf(shown.getExp(), shown.getUpdateExpByLevel(shown.getLevel())));
    }

    // Serves both a change of tab and the redraw after a success. Opening the feeding tab clears
    // the choice, so cards that were just fed, or picked before visiting the other tab, do not
    // linger.
    void showPanel(int tab) {
        show("cardStrengthPanel", tab == kFeedTab);
        show("deadStrengthPanel", tab == kPointsTab);
        if (tab == kPointsTab) return refreshDeadPanel();
        selection_.clear();
        showSelectRole();
    }

    // Feeding

    void showSelectRole() {
        for (std::size_t i = 0; i < kMostFed; ++i) {
            Node& head = emptied(fmt::format("head{}", i + 1));
            if (i < selection_.size()) showIcon(head, selection_[i].getTid());
            show(fmt::format("tips_{}", i + 1), i >= selection_.size());
        }
        // One number is both the experience gained and the silver to pay: cards worth 120 and 80
        // show 200 twice, and feed compares that same sum with the player's money.
        const std::int64_t amount = feedValue(selection_);
        setText("getExpText", std::to_string(amount));
        setText("payText", std::to_string(amount));
        playFadeExpBar(amount);
    }

    void autoAdd() {
        std::vector<RoleInfo> cards = cheapestFeed(global(), heroId_);
        if (cards.empty()) return toast("没有更多的卡牌进行升级");
        selection_ = std::move(cards);
        showSelectRole();
        tutorial::spotlightAt(kPointAtFeed, *this, button("strengthBtn_1"));
    }

    void feed() {
        const std::int64_t amount = feedValue(selection_);
        if (selection_.empty()) return toast("你还没有选择卡牌");
        if (isAtPlayerLevel()) return toast(kAtPlayerLevel);
        if (amount > global().playerInfo.money) return toast(kShortOfSilver);

        Query query{{"id", heroId_}};
        for (const RoleInfo& card : selection_) query.add("ids", card.getId());
        // Counted before the request, while hero() still has its old level and experience; after
        // the reply the same call would count from the new ones.
        const int gain = getTotalAddLevel(global(), hero(), amount).gain;
        flyCards([this, query, gain] {
            request(*this, endpoint::updateLevelByCard, query, kFeed, [this, gain](const ReplyEnvelope& reply) {
                if (reply.data.isObject()) fed(reply.data, gain);
            });
        });
    }

    // The screen takes no touch meanwhile, so that what is sent is what was checked.
    void flyCards(Callback arrived) {
        button("strengthBtn_1").setEnabled(false);
        createLayer(*this);
        const Vec2 heart = node("cardParent").toWorld(node("cardParent").size().centre());
        for (std::size_t slot = 1; slot <= selection_.size(); ++slot) {
            Node& spark = node(fmt::format("shanguang{}", slot));
            // The last move takes no time and returns the hidden spark to the position read here,
            // before the flight, so that the next feeding starts from the same place.
            spark.run(act::sequence({act::show(), act::moveTo(kFlightSeconds, spark.parent()->toLocal(heart)),
                                     act::hide(), act::moveTo(0, spark.position())}));
        }
        after(kFlightSeconds, [this, arrived = std::move(arrived)] {
            clearLayer(*this);
            button("strengthBtn_1").setEnabled(true);
            arrived();
        });
    }

    // The new data must be in place first, since celebrate and showPanel read the hero from it. A
    // gain of 1 gets the plain message; from 2 up the number is named.
    void fed(const Json& data, int gain) {
        setGlobalData(data);
        celebrate(gain, gain > 1);
        selection_.clear();
        showPanel(tabs_.selected());
        tutorial::spotlightAt(kPointAtBack, *this, button("backBtn"));
    }

    // Experience points

    void refreshDeadPanel() {
        // One figure is shown as points and as silver to pay. With 30 of 100 experience it is 70,
        // and the preview reaches the next level with 0 left over.
        const std::int64_t missing = missingExp(hero());
        for (const char* name : {"nextLevelDeadPointText", "deadMustPayText", "deadNeedExpText"})
            setText(name, std::to_string(missing));
        setText("deadPointText", std::to_string(global().playerInfo.expPoint));
        playFadeExpBar(missing);
    }

    void buyOneLevel() {
        const std::int64_t missing = missingExp(hero());
        if (missing > global().playerInfo.money) return toast(kShortOfSilver);
        if (missing > global().playerInfo.expPoint) return toast(kShortOfPoints);
        if (isAtPlayerLevel()) return toast(kAtPlayerLevel);
        spendPoints(endpoint::updateLevelByExpPoint, {{"id", heroId_}}, false);
    }

    // The checks ask whether the first level is affordable; levelsForAllPoints then works out how
    // many levels the points reach, at most five. The order of the checks decides which message
    // appears when several fail.
    void buySeveralLevels() {
        const std::int64_t missing = missingExp(hero());
        if (missing > global().playerInfo.expPoint) return toast(kShortOfPoints);
        if (isAtPlayerLevel()) return toast(kAtPlayerLevel);
        if (missing > global().playerInfo.money) return toast(kShortOfSilver);
        const int count = levelsForAllPoints(global(), hero());
        spendPoints(endpoint::updateLevelByExpPoint5, {{"id", heroId_}, {"count", count}}, true);
    }

    void spendPoints(std::string_view path, const Query& query, bool several) {
        request(*this, path, query, kSpendPoints, [this, several](const ReplyEnvelope& reply) {
            if (!reply.data.isObject()) return;
            // Read just before the data is replaced, so the difference is what the reply granted:
            // level 12 before and 15 after celebrates 3. A single purchase is taken as 1.
            const int levelBefore = hero().getLevel();
            setGlobalData(reply.data);
            celebrate(several ? hero().getLevel() - levelBefore : 1, several);
            showPanel(tabs_.selected());
        });
    }

    // The preview and the result

    // Shows the hero as it is and as the amount would leave it, in turn.
    void playFadeExpBar(std::int64_t amount) {
        // Take 30 of 100 experience and an amount of 170. `now` keeps the level with 200 against
        // 100; `then` is one level up with 100 against that level's need, if that need is above
        // 100.
        const RoleInfo shown = hero();
        const std::int64_t need = shown.getUpdateExpByLevel(shown.getLevel());
        const LevelsBought now{0, shown.getLevel(), shown.getExp() + amount, need};
        const LevelsBought then = amount > 0 ? getTotalAddLevel(global(), shown, amount) : now;

        const Figures growth = growthOver(shown, then.gain);
        for (std::size_t i = 0; i < growth.size(); ++i)
            setText(fmt::format("{}TextAdd", kStatNodes[i]), then.gain > 0 ? fmt::format("+{}", growth[i]) : "");
        // Ends the endless loops of an earlier call, which would otherwise run on beside the new
        // ones, and resets the opacities from which pulse starts.
        for (const char* name : {"previewExp", "gains"}) node(name).setOpacity(0).stopAllActions();
        node("levelText").setOpacity(kOpaque).stopAllActions();
        showPreviewState(now);
        show("previewExp", amount > 0);
        if (amount <= 0) return;

        // While the amount buys a level, the gains and the level fade with the bar, pass for pass: loops of the same
        // length started together, so that the level turns while it is faded out and nothing waits for them to end.
        if (then.gain > 0) {
            for (const char* name : {"gains", "levelText"}) node(name).run(act::forever(pulse()));
        }
        // The state is captured by value because the action runs after this method has returned
        // and its locals are gone.
        const auto turnTo = [this](LevelsBought state) {
            return act::call([this, state] { showPreviewState(state); });
        };
        node("previewExp").run(act::forever(act::sequence({pulse(), turnTo(then), pulse(), turnTo(now)})));
    }

    void showPreviewState(const LevelsBought& state) {
        setText("levelText", levelText(state.level));
        bar("previewExp").setPercent(percentOf(state.exp, state.need));
        // The bar of current experience belongs to the hero's present level, so it is hidden while
        // a later level is shown.
        show("currentExp", state.gain == 0);
    }

    void celebrate(int gain, bool namesGain) {
        constexpr std::array kCaptions{"生命", "攻击", "外防", "内防"};
        const Figures growth = growthOver(hero(), gain);
        riseLine(0, namesGain ? fmt::format("强化成功，提升{}级", gain) : "强化成功");
        for (int i = 0; i < std::ssize(growth); ++i)
            riseLine(i + 1, gain > 0 ? fmt::format("{} +{}", kCaptions[i], growth[i]) : "");
        refreshPanel();
        TopInit();
        layout("texiao").play("02");
        playSound("qianghuachenggong");
    }

    void riseLine(int index, std::string text) {
        constexpr float kPitch = 30, kSpeed = 40 / 1.4f, kFirstSeconds = 1.4f, kSecondsPerLine = 0.4f;
        const float seconds = kFirstSeconds + kSecondsPerLine * index;
        Label& line = label(fmt::format("levelupTTF{}", index));
        line.setText(std::move(text)).setPosition(0, -kPitch * index).setVisible(true).stopAllActions();
        line.run(act::sequence({act::moveBy(seconds, {0, kSpeed * seconds}), act::hide()}).passing());
    }

    const InstanceId heroId_;
    const std::string backScene_;
    std::vector<RoleInfo> selection_;
    TabStrip tabs_{*this, {"cardStrength", "deadStrength"}, [this](int tab) { showPanel(tab); }};
};

}  // namespace

// The caller has to set strengthRoleId and backScene before switching here, as both are read once,
// when the scene is built.
void increaseSceneInit(Node& parent) {
    parent.add<IncreaseScene>(global().strengthRoleId, global().backScene);
}

const SceneEntry entry{scene::kHeroLevelUp, increaseSceneInit};

}  // namespace vesk

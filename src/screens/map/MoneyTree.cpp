// The money tree: its table of tiers, and the fight in which every hit shakes coins from it.
#include "data/MoneyTree.h"

#include <numbers>

#include "base/Random.h"
#include "engine/Action.h"
#include "screens/battle/Battle.h"
#include "screens/map/Campaign.h"
#include "screens/map/SideFights.h"
#include "ui/BagCheck.h"

namespace vesk::campaign {
namespace {

constexpr HandleKey kMoneyTreeStart = replyKey("mapSelectScene", 2);

// A coin. Its speeds are points a step.
class Ball : public Sprite {
public:
    // Coins take turns between the two sides: 90 to 135 degrees leans left, 55 to 90 leans right.
    // The turn is kept in the campaign state, so it carries over from one coin to the next.
    Ball() : Sprite("Icon_List_08") {
        Random& random = director().effectsRandom();
        bool& fliesLeft = campaignState().nextCoinFliesLeft;
        const int degrees = std::exchange(fliesLeft, !fliesLeft) ? random.between(90, 135) : random.between(55, 90);
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        speed_ = Vec2{std::cos(angle), std::sin(angle)} * random.between(7, 14);
        // Taken off the upward speed at each step. A coin that starts upward at 10 with a pull of
        // 1.25 climbs for 8 steps and then falls.
        gravity_ = random.real(1.1f, 1.6f);
    }

    void update() {
        constexpr float kGround = -100;
        if (isStop_) return;
        // Tests the place before the move, so a coin found below the ground moves once more and
        // then fades. The flag keeps the fade from being started again.
        isStop_ = position().y < kGround;
        setPosition(position() + speed_);
        speed_.y -= gravity_;
        if (isStop_) run(act::sequence({act::fadeOut(1), act::remove()}));
    }

private:
    Vec2 speed_;
    float gravity_;
    bool isStop_ = false;
};

// The running counters and the coins, over the battle.
class Harvest : public Layout {
public:
    Harvest() : Layout("map/war_yaoqianshu") {
        constexpr double kStepSeconds = 0.03;
        // One timer moves the coins together, about 33 steps a second.
        coinTimer_ = every(kStepSeconds, [this] {
            // The cast is unchecked, so "moneyNode" must hold nothing but Balls.
            for (Node* coin : node("moneyNode").children()) static_cast<Ball*>(coin)->update();
        });
    }

    void hit(std::int64_t value, const Node& tree, int turn) {
        constexpr std::int64_t kLeastCoins = 4, kMostCoins = 60, kDamageACoin = 1000;
        constexpr std::int64_t kMostCounted = 1'000'000'000;  // so that no replay can overflow the sum
        damage_ += std::clamp<std::int64_t>(value, 0, kMostCounted);
        // The coins start from the tree. Those still in the air hang from the same node and shift
        // with it if the tree has moved.
        Node& coins = node("moneyNode").setPosition(toLocal(tree.worldPosition()));
        // A hit of 5000 gives 4 + 5 = 9 coins, and from 56000 on the number stays at 60. A value
        // negative enough to bring the count to zero or less gives none.
        for (auto n = std::min(kLeastCoins + value / kDamageACoin, kMostCoins); n > 0; --n) coins.add<Ball>();
        // Worked out anew from the whole damage, not added up hit by hit.
        setNumber("waryaoqianshu_money", getHpMoney(tables(), damage_));
        setNumber("waryaoqianshu_hp", damage_);
        setText("waryaoqianshu_round", fmt::format("{}/5", turn));
    }

    // Coins in flight stop where they are; a fade that has begun is an action of its own.
    void freeze() { stop(coinTimer_); }

private:
    TaskId coinTimer_;
    std::int64_t damage_ = 0;
};

// A claim that fails brings the result back, so that it can be made again.
void offerClaim(Node& content, std::int64_t damage) {
    // The callbacks hold `content` by reference, so it must last until the claim is answered.
    showYaoqianshuResult(damage, getHpMoney(tables(), damage), content, [&content, damage] {
        claimFightReward(
            content, [] { switchScene(scene::kWorldList); }, [&content, damage] { offerClaim(content, damage); });
    });
}

void startTreeFight(const BattleReplay& replay) {
    // The callbacks are made before the Harvest exists, so they share a handle that onBegin fills.
    // It must run before the other two, which use the handle unchecked.
    const auto harvest = std::make_shared<Handle<Harvest>>();
    startGivenBattle({
        .replay = replay,
        .onBegin = [harvest](Node& root) { *harvest = root.add<Harvest>(); },
        .onDamage = [harvest](std::int64_t value, Node& card, int turn) { (*harvest)->hit(value, card, turn); },
        .onEnd =
            [harvest, damage = replay.totalDamage()](Node& content) {
                (*harvest)->freeze();
                // This is the replay's own total, not the counters' sum, in which single hits are
                // clamped.
                offerClaim(content, damage);
            },
    });
}

class MoneyTreePopup : public Popup {
public:
    explicit MoneyTreePopup(Node& list) : Popup("map/ui_tc_yaoqianshu", kMenuPriority), list_(list) {
        // The tier's key is part of the node names: key "2" fills "hp2" and "money2".
        for (const ConfigRow& tier : tables()["moneyLevel_config"].rows()) {
            setText("hp" + tier.key(), tier.text("hp"));
            setText("money" + tier.key(), tier.text("money"));
        }
        onTap("sureBtn", [this] { fight(); });
        closeOnTapBeside();
    }

private:
    void fight() {
        if (checkBagIsFull({*this, list_}, kEveryBag, [this] { close(); })) return;
        // Set before the request, so that the world list reopens on the special tab after the
        // fight.
        campaignState().nextTab = Tab::Special;
        request(*this, endpoint::insertMoneyLevel, {}, kMoneyTreeStart, [this](const ReplyEnvelope& reply) {
            // Keeps the level from before the reply's data is merged on the next line.
            global().playerInfo.tempLevel = global().playerInfo.getLevel();
            setGlobalData(reply.data);
            global().battleLevelId = 0;
            const auto replay = BattleReplay::fromJson(reply.data["replay"]);
            // A refusal or an unreadable replay leaves the popup open and starts no battle, though
            // the data is already merged.
            if (reply.data["mag"].integer() == kFightRefused || !replay) return;
            close();
            startTreeFight(*replay);
        });
    }

    Node& list_;  // the parent
};

}  // namespace

void showMoneyDetail(Node& list) {
    list.add<MoneyTreePopup>(list);
}

}  // namespace vesk::campaign

// The meridian ladder: steps opened one at a time, for stars and silver.
#include "engine/Action.h"
#include "screens/hero/Hero.h"
#include "ui/Bars.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

// Each kind of request has its own key, numbered within "FateScene": opening a step and reading
// the ladder do not share one.
constexpr HandleKey kOpenStep = replyKey("FateScene", 1), kReadLadder = replyKey("FateScene", 2);
constexpr int kTopStep = 154;

// A row of the ladder. Its costs and bonuses are running totals; a step without a row reads as nothing.
class Step {
public:
    // The row is looked up once, here, and a null `row_` stands for a step that has none. Steps 0
    // or beyond the end can therefore be asked for freely.
    explicit Step(std::int64_t number) : row_(tables()["playerEnhancements_config"].find(number)) {}

    bool exists() const { return row_ != nullptr; }
    std::string name() const { return row_ ? row_->text("name") : ""; }
    std::int64_t total(std::string_view column) const { return row_ ? row_->integer(column) : 0; }
    // Integer division drops the remainder, so a stored 250 reads as 2.
    std::int64_t bonus(std::string_view column) const { return total(column) / kHundredths; }

private:
    static constexpr int kHundredths = 100;
    const ConfigRow* row_;
};

struct Ladder {
    std::int64_t fatelevel = 0;  // the steps opened
    std::int64_t fateScore = 0;  // the stars earned, spent ones too

    Step step(int ahead = 0) const { return Step(fatelevel + ahead); }
    // The row's "star" is the sum of every step so far, so one subtraction gives what is unspent:
    // 120 earned with a running total of 90 leaves 30. Before the first step, a missing row makes
    // all earned stars free.
    std::int64_t freeStars() const { return fateScore - step().total("star"); }
    // The price of the next step alone is the difference of two running totals, as 100 - 90 = 10.
    // Without the check for a next row, the end of the ladder would give a negative price.
    std::int64_t need(std::string_view column) const {
        return step(1).exists() ? step(1).total(column) - step().total(column) : 0;
    }
    // Counts from the next step to the first whose flag is 1: with 10 steps opened and the flag on
    // row 13 it gives 3. If no flagged row is left, the count stops at the first missing row, so
    // it still ends.
    int stepsToPromotion() const {
        int ahead = 1;
        while (step(ahead).exists() && step(ahead).total("updateTemplateId") != 1) ++ahead;
        return ahead;
    }
};

// Kept between visits; absent until the server has first told it.
std::optional<Ladder>& knownLadder() {
    // The ladder lives in the client's state and not in the screen, so a new visit can draw it
    // before the reply comes.
    return client().state<std::optional<Ladder>>();
}

// Touches no screen, which lets it serve both as the first half of a normal answer and as the
// `whenGone` handler of both requests.
void mergeLadder(const ReplyEnvelope& reply) {
    setGlobalData(reply.data);
    // The fallback of -1 keeps a reply without a level apart from level 0, which is valid. Such a
    // reply leaves the known ladder as it was.
    const int level = reply.data["level"].smallInteger(-1);
    if (level >= 0) knownLadder() = Ladder{level, reply.data["score"].smallInteger()};
}

struct Bonus {
    std::string_view column, totalSign, gainCaption;
};
// `column` names both the config column and the label that shows it, so the two must be renamed
// together. The order here is also the order of the captions in the line of gains.
constexpr Bonus kBonuses[] = {{"hp", "+", "生命＋"},     {"commande", "+", " 筋骨＋"}, {"atk", "+", " 攻击＋"},
                              {"force", "+", " 体格＋"}, {"inte", "+", " 心法＋"},     {"pdef", "+", " 外防:＋"},
                              {"mdef", "＋", " 内防:＋"}};

class FateScene : public Screen {
public:
    FateScene() : Screen("hero/ui_p12") {
        onTap("fanhui", [] { switchScene(scene::kHome); });
        // The three places show neighbouring steps: node3 the last opened, node2 the next one,
        // which can be tapped, and node1 the one after that.
        later_ = &node("node1").add<Layout>("hero/ui_p12_01");
        next_ = &node("node2").add<View>("hero/ui_p12_00");
        opened_ = &node("node3").add<Layout>("hero/ui_p12_03");
        next_->onTap("addtianming", [this] { openStep(); });
        play("start");
        onEntered([this] { readLadder(); });
    }

private:
    static constexpr int kFirstBall = 2, kBalls = 4;

    void readLadder() {
        const auto read = [this](const ReplyEnvelope& reply) {
            mergeLadder(reply);
            refresh();
        };
        request(*this, endpoint::getTianmingData, {}, kReadLadder, read, {.whenGone = mergeLadder});
    }

    void refresh() {
        TopInit();
        // Until a first reply is merged there is nothing to draw, and the labels keep what the
        // layout gave them.
        if (!knownLadder()) return;
        const Ladder& ladder = *knownLadder();
        opened_->setText("namettf", ladder.step().name());
        next_->setText("namettf", ladder.step(1).name());
        later_->setText("namettf", ladder.step(2).name());

        Label& hint = label("updateTemplateIdttf");
        hint.setText(fmt::format("还需要打通{}个经脉,即可晋升为紫卡", ladder.stepsToPromotion()));
        hint.parent()->setVisible(ladder.step().total("rank") < 1);
        setText("showStar", fmt::format("总星数:{}", ladder.freeStars()));
        setText("xuyaotongqian", fmt::format("需要星数:{} 需要银币{}", ladder.need("star"), ladder.need("money")));

        std::string gains;
        for (const Bonus& bonus : kBonuses) {
            const std::int64_t total = ladder.step().bonus(bonus.column);
            setText(bonus.column, fmt::format("{}{}", bonus.totalSign, total));
            // Both sides are cut to whole numbers before they are subtracted, so the gain matches
            // the totals on show: raw 199 and 201 read as 1 and 2 and give a gain of 1. Past the
            // last row the next bonus is 0, so no gain is listed.
            const std::int64_t gain = ladder.step(1).bonus(bonus.column) - total;
            if (gain > 0) gains += fmt::format("{}{}", bonus.gainCaption, gain);
        }
        setText("addShuxing", gains);
    }

    void openStep() {
        // A tap before the ladder is known asks for it again instead of opening a step on unknown
        // costs.
        if (!knownLadder()) return readLadder();
        const Ladder ladder = *knownLadder();
        // The checks end at the first one that fails, so the player is told one reason at a time:
        // top reached, stars, silver, then rank.
        if (ladder.fatelevel >= kTopStep) return autoDialog(*this, "天命已经到顶级了");
        if (ladder.freeStars() < ladder.need("star")) return autoDialog(*this, "星数不够！");
        if (global().playerInfo.money <= ladder.need("money")) return autoDialog(*this, "银币不够！");
        // "rank" is compared as it stands in the next row, and not as a difference as the costs
        // are, because it is a level to have reached and not a price.
        const std::int64_t rank = ladder.step(1).total("rank");
        if (global().getRank() < rank) return autoDialog(fmt::format("主角进阶需要:{}", rank));

        layout("bang").play("baozha");
        // The level is captured by value because `mergeLadder` overwrites the shared ladder before
        // the comparison. The ball moves just when the level has really risen; otherwise the
        // screen is simply redrawn.
        const auto answered = [this, levelBefore = ladder.fatelevel](const ReplyEnvelope& reply) {
            mergeLadder(reply);
            if (knownLadder()->fatelevel <= levelBefore) return refresh();
            move();
        };
        request(*this, endpoint::updateTianmingData, {}, kOpenStep, answered, {.whenGone = mergeLadder});
    }

    // A lit ball rises from the middle place and takes that of the last opened step.
    void move() {
        constexpr double kSeconds = 0.5;
        later_->setText("namettf", "");
        next_->setText("namettf", "");
        // The real middle place is hidden while the new ball travels in its stead. The final call
        // shows it again and lets `refresh` restore the names blanked here.
        next_->setVisible(false);

        Node& place = node("node3");
        // Four layouts take turns: 02, 03, 04, 05, then 02 again, counted over the life of the
        // screen.
        Layout& ball = place.add<Layout>(fmt::format("hero/ui_p12_0{}", kFirstBall + ballsBrought_++ % kBalls));
        ball.setText("namettf", knownLadder()->step().name());
        // The ball is a child of node3, so the world position of the middle place is converted to
        // node3's own space. The later move to {} then ends at node3's origin.
        ball.setPosition(place.toLocal(next_->worldPosition()));
        // `opened_` turns to the new ball before the old one shrinks and removes itself, so the
        // `refresh` at the end writes to the ball that stays.
        std::exchange(opened_, &ball)->run(act::sequence({act::scaleTo(kSeconds, 0), act::remove()}));
        ball.run(act::sequence({act::moveTo(kSeconds, {}), act::call([this] {
                                    next_->setVisible(true);
                                    refresh();
                                })}));
    }

    Handle<Layout> opened_, later_;
    Handle<View> next_;
    int ballsBrought_ = 0;
};

}  // namespace

void FateSceneInit(Node& parent) {
    parent.add<FateScene>();
}

const SceneEntry entry{scene::kMeridian, FateSceneInit};

}  // namespace vesk

#include "screens/battle/BattleRole.h"

#include "base/Random.h"
#include "base/Text.h"
#include "data/Tables.h"
#include "engine/Action.h"
#include "frame/Client.h"
#include "ui/MusicManager.h"

namespace vesk::battle {
namespace {

constexpr int kMarkZ = 80, kAnimationZ = 100;                                           // on the card
constexpr int kBlockZ = 200, kNoticeZ = 10000, kWordZ = 30000, kDamageNumberZ = 50000;  // on the field

constexpr int kRageForAttack = 2, kFullRage = 4;
constexpr double kHpRunSeconds = 0.1, kHpTrailSeconds = 0.6, kStatusSeconds = 1.5;
constexpr float kFeetDrop = 80 * kArtScale, kScatter = 30 * kArtScale, kTickRise = 90 * kArtScale;
constexpr float kTickIconLeft = 80 * kArtScale;  // the icon's middle, from the first digit
constexpr float kFullFigureRise = 62, kCriticalScale = 1.1f;

// Shares of a whole number may add up to a hair below it.
std::int64_t floored(double value) {
    constexpr double kSlack = 1e-6, kLargest = 1e15;
    return static_cast<std::int64_t>(std::floor(std::clamp(value + kSlack, 0.0, kLargest)));
}

constexpr std::string_view kNumberLayout = "battle/war_text/war_num";

// Where a number stands on the field at the height of its pop, with its lift or without: its digits, and its
// critical word and tick icon when shown.
Rect numberBox(const Layout& number, bool lifted) {
    constexpr float kPopPeak = 1.2f;  // the number's timeline
    float left = 0, right = 0, bottom = 0, top = 0;
    bool first = true;
    for (const Node* part : number.node("ttfNode").children()) {
        if (!part->isVisible() || part->size().width <= 0) continue;
        const Rect box = part->boxInParent();
        left = first ? box.x : std::min(left, box.x);
        right = first ? box.right() : std::max(right, box.right());
        bottom = first ? box.y : std::min(bottom, box.y);
        top = first ? box.top() : std::max(top, box.top());
        first = false;
    }
    const float scale = number.scale().x * kPopPeak;
    const Vec2 at = number.position() + (lifted ? number.node("lift").position() * number.scale().x : Vec2{});
    return {at.x + left * scale, at.y + bottom * scale, (right - left) * scale, (top - bottom) * scale};
}

const ConfigRow* statusRow(std::int64_t statusId) {
    return tables()["roleStatuses_config"].find(statusId);
}

// One of the hero's three shouts, by their weights; empty for a silent hero.
std::string drawVoice(Tid tid) {
    const ConfigRow* row = tables()["voice_config"].find(tid);
    if (!row || row->isNull("dead")) return "";

    const auto weight = [row](int n) {
        return static_cast<int>(parseInteger(row->text(fmt::format("chance0{}", n))).value_or(0));
    };
    int left = director().effectsRandom().between(1, weight(1) + weight(2) + weight(3));
    for (const int n : {1, 2, 3}) {
        left -= weight(n);
        if (left <= 0) return "voice/" + row->text(fmt::format("skill0{}", n));
    }
    return "common/nuqitouxiang.mp3";
}

}  // namespace

BattleRole::BattleRole(const ReplayCard& card, CardLook look, Vec2 home)
    : card_(card),
      look_(std::move(look)),
      home_(home),
      layout_(add<Layout>("battle/roleAdv")),
      curhp_(static_cast<double>(card.curhp)),
      rage_(card.rage) {
    setName(fmt::format("card{}", card.id)).setPosition(home).setScale(look_.scale);
    setTemplateId();
}

void BattleRole::setTemplateId() {
    const ConfigRow* row = tables()["roles_config"].find(card_.tid);
    if (!row) return;

    const int star = static_cast<int>(row->integer("star"));
    layout_.sprite("backGround").setPicture(cardFrameOf(star));
    layout_.sprite("rolePng").setPicture(row->text("pic") + (look_.full ? "" : "_zd"));
    if (look_.full) {
        for (const auto* part : {"shadow", "backGround", "angry", "hp"}) layout_.hide(part);
        layout_.node("rolePng").setPosition(0, kFullFigureRise);
    }

    const bool isPlayer = row->text("isLeader") == "1" && !look_.playerName.empty();
    layout_.label("nameText").setText(isPlayer ? look_.playerName : row->text("name")).setColor(starColor(star));
}

void BattleRole::takeOver(const ReplayCard& card) {
    card_.maxhp = card.maxhp;
    card_.curhp = card.curhp;
    card_.rage = card.rage;
    curhp_ = static_cast<double>(card.curhp);
    rage_ = card.rage;
    lossShown_ = 0;
    setTemplateId();
    showRage(false);
}

void BattleRole::continueFrom(const BattleRole& other) {
    curhp_ = other.curhp_;
    lossShown_ = other.lossShown_;
    rage_ = other.rage_;
    showRage(false);
}

bool BattleRole::isBusy() const {
    return holds_ > 0 || (!fallen_ && !layout_.playingTimeline().empty());
}

bool BattleRole::isDying() const {
    return fallen_ && isVisible();
}

// Keeps the card busy until the callback is called.
Callback BattleRole::hold() {
    ++holds_;
    return bound([this] { --holds_; });
}

// Nothing interrupts a fall.
void BattleRole::play(const std::string& timeline, Callback done) {
    if (fallen_) return;
    const std::string facingDown = timeline + "d";
    layout_.play(isEnemy() && layout_.hasTimeline(facingDown) ? facingDown : timeline, std::move(done));
}

Layout& BattleRole::throwOnField(std::string_view layout, int z) {
    Layout& thrown = parent()->add<Layout>(layout).removeWhenDone();
    thrown.setPosition(position()).setZ(z);
    return thrown;
}

void BattleRole::move(double seconds, Vec2 position) {
    run(act::sequence({act::moveTo(seconds, position).eased(Ease::SineInOut), act::call(hold())}));
}

bool BattleRole::back(double seconds) {
    if (position() == home_) return false;
    move(seconds, home_);
    return true;
}

void BattleRole::outline() {
    play("friends");
}

void BattleRole::attack(const Skill& skill) {
    if (!skill.ownAnimation.empty()) {
        const bool turned = isEnemy() && skill.ownAnimationTurns;
        Layout& animation = add<Layout>(skill.ownAnimation).removeWhenDone();
        animation.setPosition(0, turned ? kFeetDrop : -kFeetDrop).setScale(1, turned ? -1 : 1).setZ(kAnimationZ);
    }
    if (!dead) play(fmt::format("atk{}", skill.actionType));
    playSound(skill.sound);
}

void BattleRole::applyRageRule(RageRule rule) {
    if (rule == RageRule::None) return;
    if (rule == RageRule::Gain) rageUp(kRageForAttack);
    showRage(false);
    if (rule == RageRule::Spend) {
        rageDown(rage_);
        showRage(false);
    }
}

std::string BattleRole::getAngryHead() const {
    playSound(drawVoice(card_.tid));
    const ConfigRow* row = tables()["roles_config"].find(card_.tid);
    return row ? row->text("pic") + "_angry" : "";
}

void BattleRole::damage(const Hit& hit) {
    const std::int64_t value = floored(hit.value);
    if (damageCallFunc) damageCallFunc(value, *this);
    showNumber(std::max<std::int64_t>(value, 1), hit);
    if (!hit.animation.empty()) add<Layout>(hit.animation).removeWhenDone(hold()).setZ(kAnimationZ);
    runHpProgress(hit.value);
    if (std::exchange(block, false)) throwOnField("battle/heffect_10", kBlockZ);
    play(fmt::format("def{}", hit.reaction), [this] { runDead(); });
}

void BattleRole::showNumber(std::int64_t value, const Hit& hit) {
    Layout& number = throwOnField(kNumberLayout, kDamageNumberZ);
    if (criticle) {
        number.sprite("number").setPicture("Text_WarNumber_01");
        number.show("critical");
        number.setScale(kCriticalScale);
    }
    number.setText("number", fmt::format("/{}", value));

    if (hit.skillId == kBurnTickSkill || hit.skillId == kPoisonTickSkill) {
        Sprite& icon = number.sprite("tick");
        icon.setPicture(hit.skillId == kBurnTickSkill ? "Text/Text_War_03" : "Text/Text_War_02");
        icon.setPosition(-number.node("number").size().width / 2 - kTickIconLeft, 0);
        number.setPosition(position() + Vec2{0, kTickRise});
    } else if (hit.scattered) {
        const auto aside = [] { return kScatter * static_cast<float>(director().effectsRandom().between(-1, 1)); };
        number.setPosition(position() + Vec2{aside(), aside()});
    }
    numbers_.emplace_back(number);
    stackNumbers();
}

// The hits of one skill come faster than their numbers fade, a few points apart. So the newest number stands where
// it lands, and the earlier ones still on show stand clear of it: above it where the window has room and no other
// card's number stands, else below it. None leaves the window; one that has no such place goes early, and so do the
// oldest when more are on show than that.
void BattleRole::stackNumbers() {
    constexpr std::size_t kMostOnShow = 3;
    constexpr float kGap = 2;
    constexpr float kEdge = 12;  // window points: a shake of the field moves it 10 either way

    std::erase_if(numbers_, [](const Handle<Layout>& number) { return !number || !number->isVisible(); });
    while (numbers_.size() > kMostOnShow) {
        numbers_.front()->setVisible(false);
        numbers_.erase(numbers_.begin());
    }

    // The field stands at rest in window points, whatever shakes it.
    const Node& field = *parent();
    const float toField = 1 / field.scale().x;
    const Vec2 low = (Vec2{kEdge, kEdge} - field.position()) * toField;
    const Vec2 high = (Vec2{windowSize().width - kEdge, windowSize().height - kEdge} - field.position()) * toField;

    std::vector<Rect> taken;  // by the numbers of other cards
    for (const Node* other : field.children()) {
        const auto* number = dynamic_cast<const Layout*>(other);
        if (!number || number->name() != kNumberLayout || !number->isVisible()) continue;
        if (std::ranges::find(numbers_, number, &Handle<Layout>::get) == numbers_.end()) {
            Rect box = numberBox(*number, true);
            box.x -= kGap, box.width += 2 * kGap;  // digits that touch read as one number
            taken.push_back(box);
        }
    }
    const auto isFree = [&](const Rect& box) {
        if (box.y < low.y || box.top() > high.y) return false;
        return std::ranges::none_of(taken, [&](const Rect& other) { return !box.intersection(other).empty(); });
    };

    // A neighbour's number of the same moment may stand so close that the two read as one: the newest moves aside
    // by a little, within the window, when that clears it.
    const auto besideOthers = [&](const Rect& box) {
        constexpr int kSteps = 8;
        constexpr float kStep = 6;
        if (isFree(box)) return box;
        for (int step = 1; step <= kSteps; ++step) {
            for (const float way : {kStep * static_cast<float>(step), -kStep * static_cast<float>(step)}) {
                Rect moved = box;
                moved.x += way;
                if (moved.x >= low.x && moved.right() <= high.x && isFree(moved)) return moved;
            }
        }
        return box;
    };

    float top = 0, bottom = 0;
    for (auto newer = numbers_.rbegin(); newer != numbers_.rend(); ++newer) {
        Layout& number = **newer;
        const Rect resting = numberBox(number, false);
        Rect box = resting;
        box.x += std::max(0.0f, low.x - box.x) - std::max(0.0f, box.right() - high.x);
        if (newer == numbers_.rbegin()) {
            box.y += std::max(0.0f, low.y - box.y) - std::max(0.0f, box.top() - high.y);
            box = besideOthers(box);
            top = box.top(), bottom = box.y;
        } else {
            Rect above = box, below = box;
            above.y = top + kGap;
            below.y = bottom - kGap - box.height;
            if (isFree(above)) {
                box = above, top = above.top();
            } else if (isFree(below)) {
                box = below, bottom = below.y;
            } else {
                number.setVisible(false);
                continue;
            }
        }
        number.node("lift").setPosition(Vec2{box.x - resting.x, box.y - resting.y} * (1 / number.scale().x));
    }
    std::erase_if(numbers_, [](const Handle<Layout>& number) { return !number->isVisible(); });
}

void BattleRole::heal(double value) {
    Layout& number = throwOnField(kNumberLayout, kNoticeZ);
    number.sprite("number").setPicture("Text_WarNumber_02");
    number.setText("number", fmt::format("/{}", floored(value)));
    runHpProgress(-value);
    play("atk3", [this] { runDead(); });
}

void BattleRole::runHpProgress(double loss) {
    const auto maxhp = static_cast<double>(card_.maxhp);
    lossShown_ += loss;
    curhp_ = std::clamp(curhp_ - loss, 0.0, maxhp);
    layout_.bar("hpBar").runTo(kHpRunSeconds, curhp_ / maxhp * 100);
    layout_.bar("hpLost").runTo(kHpTrailSeconds, curhp_ / maxhp * 100);
}

void BattleRole::runDead() {
    if (!dead) return;
    play("dead", [this] { setVisible(false); });
    fallen_ = true;
}

void BattleRole::runDodge() {
    throwOnField("battle/war_text/war_text_shanbi", kWordZ);
    play("dodge");
}

void BattleRole::showImmunity() {
    throwOnField("battle/war_text/war_text_mianyi", kWordZ).removeWhenDone(hold());
}

void BattleRole::statusShow() {
    if (statusesOn_.empty() && statusesOff_.empty()) return;
    after(kStatusSeconds, hold());
    if (!statusesOff_.empty()) showLostStatuses();

    for (const std::int64_t statusId : std::exchange(statusesOn_, {})) {
        const ConfigRow* row = statusRow(statusId);
        if (!row) continue;
        statuses_.push_back(statusId);
        Layout& gained = add<Layout>(animationLayout(row->text("addAnimation")));
        gained.removeWhenDone([this, statusId] { showMark(statusId); }).setZ(kAnimationZ);
    }
}

void BattleRole::showLostStatuses() {
    for (const std::int64_t statusId : std::exchange(statusesOff_, {})) {
        const ConfigRow* row = statusRow(statusId);
        if (!row) continue;
        if (const auto active = std::ranges::find(statuses_, statusId); active != statuses_.end())
            statuses_.erase(active);
        throwOnField("battle/war_text/war_text_status", kNoticeZ).setText("text", "失去状态:" + row->text("name"));
    }
    layout_.emptied("effects");
    for (const std::int64_t statusId : statuses_) showMark(statusId);
}

void BattleRole::showMark(std::int64_t statusId) {
    layout_.node("effects").add<Layout>(animationLayout(statusRow(statusId)->text("durationAnimation"))).setZ(kMarkZ);
}

void BattleRole::showRage(bool withText) {
    if (withText && incRage_ == 0 && decRage_ == 0) return;
    if (withText && incRage_ > 0) throwOnField("battle/war_text/war_text_nuqijia", kWordZ);
    if (withText && decRage_ > 0) throwOnField("battle/war_text/war_text_nuqijian", kWordZ);

    const std::int64_t changed = std::int64_t{rage_} + std::exchange(incRage_, 0) - std::exchange(decRage_, 0);
    rage_ = static_cast<int>(std::clamp<std::int64_t>(changed, 0, std::numeric_limits<int>::max()));
    layout_.layout("angry").play(fmt::format("0{}", std::min(rage_, kFullRage)));
}

}  // namespace vesk::battle

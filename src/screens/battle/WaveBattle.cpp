#include "screens/battle/WaveBattle.h"

#include "base/Text.h"
#include "data/Cells.h"
#include "data/Tables.h"
#include "engine/Action.h"
#include "ui/DialogManager.h"

namespace vesk::battle {
namespace {

constexpr std::int64_t kLeaderUnit = 1;
constexpr float kMapStripPitch = 1199;  // the strips overlap by one unit, so that no seam shows
constexpr int kCartZ = 100;
constexpr float kCartHeight = 100, kFogDrop = 100;
constexpr double kOutlineSeconds = 1.1;

// How far the map scrolls for one wave.
float scrollDistance() {
    // A window 600 high scrolls 100 for each wave, 300 in three.
    return (900 - windowSize().height) / 3;
}

// An unknown unit gives 0, which the formation treats as an empty place.
Tid tidOfUnit(std::int64_t unit) {
    if (unit == kLeaderUnit) return global().playerInfo.playerTid;
    const ConfigRow* row = tables()["gameUnits_config"].find(unit);
    return row ? row->integer("tid") : 0;
}

std::vector<std::int64_t> unitsOf(const ConfigRow* troop, std::string_view column) {
    return troop ? parseIdList(troop->text(column)) : std::vector<std::int64_t>{};
}

// What stands on the field until the wave's replay has come.
ReplayCard placeholder(CardSlotId id, Tid tid) {
    return {.id = id, .tid = tid, .maxhp = 100, .curhp = 100, .rage = 2};
}

// "3|11002;5|11003"
BattlePlayer::FightingTalks parseFightingTalks(std::string_view cell) {
    // The separators are rewritten to suit `parseEffects`, which yields pairs: the example maps 3
    // to 11002 and 5 to 11003. When a key is repeated, the last entry wins.
    BattlePlayer::FightingTalks talks;
    for (const IdCount& talk : parseEffects(replaceAll(cell, "|", "*"))) talks[talk.id] = talk.count;
    return talks;
}

}  // namespace

WaveBattle::WaveBattle(const Setup& setup) : BattleStage(setup.hasControls), formations_(setup.formations) {
    // The first troop list is used only on a first fight, and an empty one falls back to the
    // regular list.
    if (setup.isFirst) troopIds_ = parseIdList(setup.level.text("firstTroop"));
    if (troopIds_.empty()) troopIds_ = parseIdList(setup.level.text("troop"));
    playBattleMusic(setup.level.text("bgMusic"));
    buildMap(setup.level);
    // Put off until the scene is entered, because `nextWave` calls virtual methods, which would
    // not reach the subclass from this constructor.
    onEnter([this] { nextWave(); });
}

// Stacks the strips upwards from the bottom, at 0, 1199, 2398 and so on.
void WaveBattle::buildMap(const ConfigRow& level) {
    float height = 0;
    for (const std::string& strip : split_string(level.text("mapBgImage"), ";")) {
        map().add<Layout>(strip).setAnchor(anchor::kBottom).setPosition(0, height);
        height += kMapStripPitch;
    }
}

// The index is read before it is raised, so from here on `wave_` is the number of the current
// wave, counted from 1. There must be a wave left, as `at` throws past the end.
void WaveBattle::nextWave() {
    // The group has to be set first: the steps below read their columns from it.
    group_ = &tables()["gameTroopGroups_config"].at(troopIds_.at(wave_++));
    showTurn(0);
    createTroopGroup();
    bringOnWave();
}

CardLook WaveBattle::lookOf(CardSlotId id) const {
    return {.playerName = global().playerInfo.name, .scale = isBoss(id) ? kBossScale : 1};
}

BattleRole* WaveBattle::addStandIn(CardSlotId id, Tid tid) {
    return field().addStandIn(placeholder(id, tid), lookOf(id));
}

// Clears what the last wave left, but not `formations_`, so allies taken earlier are set up again.
void WaveBattle::createTroopGroup() {
    field().clear();
    bosses_.clear();
    outlineIds_.clear();

    const ConfigTable& troops = tables()["gameTroops_config"];
    const ConfigRow* enemy = troops.find(group().text("enemy"));
    const auto bossUnits = unitsOf(enemy, "boss");
    auto units = unitsOf(enemy, "units");
    // Pads a short list with 0 and cuts a long one to a side's places. The loop counts empty
    // entries too, so units 0, 7 put 7 on the second place.
    units.resize(slot::kPerSide);
    for (int entry = 1; const std::int64_t unit : units) {
        const CardSlotId id = slot::ofEntry(entry++, true);
        if (unit == 0) continue;
        // Recorded before the card is made, since its look asks `isBoss` for the size.
        if (std::ranges::count(bossUnits, unit) > 0) bosses_.insert(id);
        addStandIn(id, tidOfUnit(unit))->setVisible(false);
    }

    // Comes before the player's side is set up, because it replaces the formation and fills the
    // outlines which that loop reads.
    if (group().integer("npc") != 0) takeAlliedTroop(troops.find(group().text("npc")));
    for (int entry = 1; const Tid tid : formations_) {
        const CardSlotId id = slot::ofEntry(entry++);
        if (tid != 0) addStandIn(id, tid)->setVisible(!outlineIds_.contains(tid));
    }
}

// The allies stay for the rest of the fight.
void WaveBattle::takeAlliedTroop(const ConfigRow* troop) {
    auto units = unitsOf(troop, "units");
    units.resize(slot::kPerSide);
    std::ranges::transform(units, formations_.begin(), tidOfUnit);
    for (const std::int64_t unit : unitsOf(troop, "outlineId")) outlineIds_.insert(tidOfUnit(unit));
}

void WaveBattle::enter(Entrance entrance) {
    group().text("display") == "0" ? rideOn(entrance.scrollSeconds) : ambush(entrance.fogSeconds);
}

// The party rides its wagon up the map, until the enemies have come into view.
void WaveBattle::rideOn(double seconds) {
    const Vec2 scroll{0, -scrollDistance()};
    for (BattleRole* card : field().allCards()) {
        card->setVisible(card->isEnemy());
        if (!card->isEnemy()) continue;
        // The scroll is divided by the field's scale so that cards and map move together on the
        // screen. With a scroll of -100 and a scale of 0.5, an enemy starts 200 above its place
        // and comes down as the map does.
        card->setPosition(card->getZero() - scroll * (1 / field().scale().y));
        card->run(act::spawn({act::moveTo(seconds, card->getZero()), act::fadeIn(seconds / 4)}));
    }

    Layout& cart = add<Layout>("battle/car");
    cart.setPosition(kDesignWidth / 2, kCartHeight).setZ(kCartZ);
    const auto arrive = [this, &cart] {
        cart.removeFromParent();
        showOwnCards();
    };
    // The extra pause applies only when allies are outlined, so that their outlines can be seen
    // before the banner.
    map().run(
        act::sequence({act::moveBy(seconds, scroll), act::call(arrive),
                       act::delay(outlineIds_.empty() ? 0 : kOutlineSeconds), act::call([this] { announce(); })}));
}

void WaveBattle::ambush(double fogSeconds) {
    Layout& fog = add<Layout>("battle/battle_effect_heffect_2");
    fog.setPosition(kDesignWidth / 2, windowSize().height - kFogDrop);
    // The cards appear only when the fog has finished coming in, which hides their sudden arrival.
    fog.play("in", [this, &fog, fogSeconds] {
        showOwnCards();
        for (BattleRole* card : field().allCards()) card->setVisible(true);
        fog.run(act::sequence({act::delay(fogSeconds), act::call([this] { announce(); }), act::remove()}));
    });
}

void WaveBattle::showOwnCards() {
    for (BattleRole* card : field().allCards()) {
        if (card->isEnemy()) continue;
        card->setVisible(true);
        if (outlineIds_.contains(card->card().tid)) card->outline();
    }
}

// `goOn` must run once: either the banner gets it or it is called here, never both.
void WaveBattle::announce(bool waitsForBanner) {
    const Callback goOn = [this] { talkThen("preTalkId", [this] { fetchReplay(); }); };
    showWaveBanner(group().text("name"), wave_, troopIds_.size(), waitsForBanner ? goOn : Callback{});
    if (!waitsForBanner) goOn();
}

void WaveBattle::talkThen(std::string_view column, Callback next) {
    const std::int64_t talkId = group().integer(column);
    // An id of 0 means no talk, and the next step runs at once.
    talkId == 0 ? next() : showDialog(*this, talkId, std::move(next));
}

// When the replay holds exactly the cards on the field, they stay, with their entrance's look and the bosses' size.
bool WaveBattle::keepPlaceholders(const BattleReplay& replay) {
    const std::vector<BattleRole*>& cards = field().allCards();
    if (!keepsPlaceholders() || cards.size() != replay.cards.size()) return false;
    // All matches are collected before any card is changed, so a false result leaves the field as
    // it was for `fight` to rebuild.
    std::vector<const ReplayCard*> matches;
    for (const BattleRole* card : cards) {
        const auto match = std::ranges::find_if(replay.cards, [card](const ReplayCard& each) {
            return each.id == card->id() && each.tid == card->card().tid;
        });
        if (match == replay.cards.end()) return false;
        matches.push_back(&*match);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->takeOver(*matches[i]);
        cards[i]->setPosition(cards[i]->getZero());
    }
    return true;
}

void WaveBattle::fight(BattleReplay replay) {
    if (!keepPlaceholders(replay)) {
        field().clear();
        for (const ReplayCard& card : replay.cards) field().addCard(card, lookOf(card.id));
    }
    // The outcome is copied out here, because the replay is moved into the player on the next
    // line.
    const auto ended = [this, won = replay.win] { talkThen("overTalkId", [this, won] { waveEnded(won); }); };
    add<BattlePlayer>(*this, std::move(replay), ended, parseFightingTalks(group().text("fightingTalkId")));
}

}  // namespace vesk::battle

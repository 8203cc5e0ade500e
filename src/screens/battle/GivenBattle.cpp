// The battle that plays a replay which its caller holds: tower, money tree, arena, contest and grab.
#include "screens/battle/Battle.h"
#include "screens/battle/BattlePlayer.h"
#include "screens/battle/BuiltInReplays.h"

namespace vesk {
namespace battle {
namespace {

constexpr Tid kMoneyTree = 19911;

class GivenStage : public BattleStage {
public:
    GivenStage(Node& content, GivenBattle battle) {
        setZ(-1);  // below a result panel, also when the fight is played again
        playBattleMusic("music1.mp3");
        map().setPosition(windowSize().centre()).add<Layout>("battle/map_08_02");
        ui().hide("spoils");
        if (battle.onBegin) battle.onBegin(*this);

        BattleReplay replay = battle.replay ? std::move(*battle.replay) : builtInReplay(debugBattle(), "replay");
        for (const ReplayCard& card : replay.cards) addCard(card, battle);
        player_ = add<BattlePlayer>(*this, std::move(replay), [this, &content, onEnd = std::move(battle.onEnd)] {
            play = false;
            if (onEnd) onEnd(content);
        });
    }

private:
    void addCard(const ReplayCard& card, const GivenBattle& battle) {
        const bool isEnemy = slot::isEnemy(card.id);
        BattleRole* role = field().addCard(card, {.playerName = isEnemy ? battle.enemyName : global().playerInfo.name,
                                                  .full = card.tid == kMoneyTree});
        if (!role || !isEnemy || !battle.onDamage) return;
        role->damageCallFunc = [this, onDamage = battle.onDamage](std::int64_t value, Node& node) {
            onDamage(value, node, player_->turnNum());
        };
    }

    Handle<BattlePlayer> player_;
};

}  // namespace
}  // namespace battle

void battleSceneInitAdv(Node& parent, GivenBattle battle) {
    if (Node* played = parent.findDescendant("battleRoot")) played->removeFromParent();
    parent.add<battle::GivenStage>(parent, std::move(battle));
}

void startGivenBattle(GivenBattle battle) {
    switchScene(scene::kReplayBattle, [&](Node& parent) { battleSceneInitAdv(parent, std::move(battle)); });
}

// The fight's scene has long finished entering, so only a switch that the way back started is under way.
void leaveFight(const Callback& wayBack) {
    if (wayBack) wayBack();
    if (!isSwitchingScene()) switchScene(scene::kHome);
}

}  // namespace vesk

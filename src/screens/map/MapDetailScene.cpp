// The world map: its head and star chests, the start of fights and sweeps, and the story told on arriving.
#include "base/Text.h"
#include "engine/Assets.h"
#include "frame/PowerManager.h"
#include "screens/battle/Battle.h"
#include "screens/map/Map.h"
#include "screens/map/MapPanels.h"
#include "screens/map/Poems.h"
#include "screens/map/WorldView.h"
#include "ui/BagCheck.h"
#include "ui/Bars.h"
#include "ui/DialogManager.h"
#include "ui/EnergyDialog.h"
#include "ui/Format.h"
#include "ui/GlobalUI.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace campaign {
namespace {

// Each request of this scene has its own number, which keeps the replies apart.
constexpr HandleKey kLevelStart = replyKey("mapDetailScene", 1), kChestClaim = replyKey("mapDetailScene", 2),
                    kSweep = replyKey("mapDetailScene", 3);
constexpr int kStaminaAFight = 5, kSweepFromLevel = 25;
constexpr int kBannerMaskPriority = -300;
constexpr const char* kRefused = "战斗失败请稍后重试";

// Copper, silver and gold.
struct ChestPlace {
    // Names of nodes in the layout, and the picture of the chest.
    const char *box, *threshold, *picture;
};
// The index ties a place to the chest at the same index in `chests_`.
constexpr ChestPlace kChestPlaces[] = {
    {"tongBox", "tongStarNode", "90007"}, {"yinBox", "yinStarNode", "90005"}, {"jinBox", "jinStarNode", "90003"}};

struct GuidedStage {
    tutorial::Step step;
    int number;
};
// At step {1, 7}, for example, the guide points at the icon of stage number 2. The order of the
// entries does not matter.
constexpr GuidedStage kGuidedStages[] = {{{1, 7}, 2}, {{2, 7}, 3}, {{3, 1}, 4}, {{5, 1}, 6}, {{4, 19}, 5}};

// True the first time that this player comes by.
bool claimFirstTime(const std::string& key) {
    // The mark is written as soon as it is asked for, so a caller should test all its other
    // conditions first.
    if (getStringForKey(key) == "1") return false;
    setStringForKey(key, "1");
    return true;
}

const ConfigRow& worldWithId(std::int64_t id) {
    const ConfigTable& worlds = tables()["normalWorlds_config"];
    const ConfigRow* world = worlds.find(id);
    // An id that the table lacks opens the first world, whose row must exist.
    return world ? *world : worlds.at(1);
}

// What the world list or the last fight leaves for the map.
struct Arrival {
    std::int64_t worldId;
    std::optional<bool> won;  // absent when the world list opened the map
    bool wasFirstAttack;      // the fight was on a stage without stars
    std::int64_t stageId;     // of the fight
    std::string drops;        // the extra drops of the fight
};

// Joins the map, the head, the chests and the story for one world. The constructor builds the
// whole scene from the `Arrival`, then starts the story that fits how the player came. Fights,
// sweeps and claims follow one pattern: a check, a request, the reply merged into the global data,
// and a redraw from that data.
class MapDetailScene : public Screen, public TalkBackdrop {
public:
    // The stages, and the world's name under the head.
    InView inView() const override {
        // Starts from an empty view when there is no map, so only the world's name is reported.
        InView inView = map_ ? map_->inView() : InView{};
        inView.texts.push_back(node("worldName").worldBox());
        return inView;
    }

    explicit MapDetailScene(Arrival arrival)
        : Screen("map/ui_p3_02"),
          arrival_(std::move(arrival)),
          world_(worldWithId(arrival_.worldId)),
          isOpenNewLevel_(arrival_.won == true && arrival_.wasFirstAttack) {
        clearHelpResource();
        playMusic("fight.mp3");
        // The map reports a tapped stage here, which leads to its opening talk or its panel.
        map_ = node("mapParent").add<WorldView>(world_, isOpenNewLevel_, [this](const ConfigRow& stage) {
            onReadyGame(stage);
        });
        setText("worldName", world_.text("name"));
        onTap("backBtn", [] {
            clearHelpResource();
            switchScene(scene::kWorldList);
        });
        onTap("paihangbang", [this] {
            clearHelpResource();
            autoDialog(*this, "暂未开启");
        });
        refreshHeadInfo();
        showStarCount();
        // Must run before the story starts, because the guide reads both `map_` and `chests_`.
        setUpChests();

        // `won` has three states. A lost fight is present but false, so it starts neither story
        // nor guide.
        if (!arrival_.won.has_value()) openFromList();
        if (arrival_.won == true) returnFromWin();
    }

private:
    int worldStars() const { return global().levelInfos.getWorldStarNum(worldId_); }

    // Draws from the global data, so call it after a reply has been merged, not before.
    void refreshHeadInfo() {
        const PlayerInfo& player = global().playerInfo;
        fillBarIn(*this, "expParent", player.exp, expForNextLevel());
        fillBarIn(*this, "energyParent", player.energy1, PowerManager::kStaminaCap);
        setText("expText", "经验:" + outOf(player.exp, expForNextLevel()));
        setText("energyText", staminaText());
        setNumber("levelText", player.getLevel());
    }

    void showStarCount() {
        std::int64_t total = 0;
        // A stage's difficulty is its number of tiers, each worth a star, so the sum is the most
        // that the world can give.
        for (const ConfigRow* stage : stages_) total += stage->integer("difficulty");
        setNumber("currentStarNumText", worldStars());
        setText("totalStarNumText", fmt::format("/{}", total));
    }

    // Stages

    void onReadyGame(const ConfigRow& stage) {
        // Removes an older panel first, so only one stage panel is held at a time. It runs
        // directly or as the continuation of the talk.
        const auto open = [this, &stage] {
            levelPanel_.remove();
            levelPanel_ = showSelectPanel(*this, stage,
                                          {.fight = [this, &stage](int tier) { fight(stage, tier); },
                                           .sweep = [this, &stage](int tier) { sweep(stage, tier); }});
        };
        const std::int64_t talk = stage.integer("preTalkId");
        // The opening talk comes back on each tap until the stage has its first star.
        talk != 0 && starsOf(stage) == 0 ? showDialog(*this, talk, open) : open();
    }

    // Tells the player what is lacking.
    bool canAfford(const ConfigRow& stage, int fights) {
        // Stamina is tested before attempts, so just one message appears. Ten fights need 50; a
        // sweep of zero fights passes here and is refused by the attempts below.
        if (global().playerInfo.energy1 < kStaminaAFight * fights) {
            clearHelpResource();
            showPowerOrEnergyNotEnough(true, *this, [this] { refreshHeadInfo(); });
            return false;
        }
        if (attemptsLeft(stage) <= 0) autoDialog(*this, "战斗次数不足");
        return attemptsLeft(stage) > 0;
    }

    Query queryFor(const ConfigRow& stage, int tier) const {
        return {{"worldId", worldId_}, {"levelId", stage.text("levelId")}, {"difficulty", tier}};
    }

    void fight(const ConfigRow& stage, int tier) {
        if (checkBagIsFull(*this) || !canAfford(stage, 1)) return;
        // Recorded before the request, while the stars still show the state before the fight.
        // `mapDetailSceneInit` reads it when the player returns.
        global().recordIsFirstAttack = starsOf(stage) == 0;
        request(*this, endpoint::insertNormalWroldProcess, queryFor(stage, tier), kLevelStart,
                [this, tier](const ReplyEnvelope& reply) {
                    setGlobalData(reply.data);
                    const Json& verdict = reply.data["msg"];
                    // A reply without "msg" counts as accepted, as does 1. `pveResponse` is called
                    // only then, and a false result from it ends in the same refusal as a rejected
                    // fight.
                    if ((!verdict.present() || verdict.integer() == 1) && pveResponse(reply, tier)) return;
                    refreshHeadInfo();
                    autoDialog(*this, kRefused);
                });
    }

    void sweep(const ConfigRow& stage, int tier) {
        // The level is tested before the panel is removed, so a player who is too low keeps it
        // open.
        if (global().playerInfo.getLevel() < kSweepFromLevel) return autoDialog(*this, "25级开启此功能");
        levelPanel_.remove();
        // Taken before the request, so the stamina check and the count sent use the same number.
        const int fights = sweepLength(stage);
        if (!canAfford(stage, fights) || checkBagIsFull(*this)) return;
        request(*this, endpoint::updateNormalWroldProcessCombo, queryFor(stage, tier).add("count", fights), kSweep,
                [this, &stage, tier](const ReplyEnvelope& reply) { swept(stage, tier, reply.data); });
    }

    void swept(const ConfigRow& stage, int tier, const Json& data) {
        const Json& results = data["pveRewards"];
        // Starts a fresh, empty string in the global data, replacing the drops of an earlier fight
        // or sweep; `drops` refers to that string itself.
        std::string& drops = global().bonus.emplace();
        for (const Json& result : results.items()) {
            const std::string drop = result["bonus"].text();
            // "0*0" stands for no drop. The rest are joined with a semicolon after each, as in
            // "a;b;".
            if (!drop.empty() && drop != "0*0") drops += drop + ";";
        }
        // A reply without results is treated as a refusal.
        results.items().empty() ? autoDialog(*this, kRefused) : showNReward(*this, stage, tier, results, drops);
        // Only a level that this sweep brings is news.
        global().playerInfo.resetLevelIsChange();
        setGlobalData(data);
        refreshHeadInfo();
    }

    // Star chests

    void setUpChests() {
        const WorldChests chests = chestsOf(tables()["normalWorldRewards_config"], worldId_);
        // A world with fewer chests than places leaves the later places untouched, and chests
        // beyond the third are not shown.
        const std::size_t shown = std::min(chests.byId.size(), std::size(kChestPlaces));
        chests_.assign(chests.byStar.begin(), chests.byStar.begin() + static_cast<std::ptrdiff_t>(shown));
        for (std::size_t i = 0; i < shown; ++i) {
            const ChestPlace& place = kChestPlaces[i];
            show(place.box);
            show(place.threshold);
            showDigitsIn(*this, place.threshold, chests.byId[i]->integer("star"));
            layout(place.box).sprite("chest").setPicture(place.picture);
            // Captures the config row itself rather than the loop index, which is gone by the time
            // of the tap.
            layout(place.box).button("chestBtn").onTap([this, &chest = *chests_[i]] {
                playSound(sound::kButton);
                // Repeated taps do not stack panels while one is held.
                if (chestPanel_) return;
                chestPanel_ = showBoxRewardPanel(*this, chest, stateOf(chest), [this, &chest] { claim(chest); });
            });
        }
        refreshBox();
    }

    // Stars are tested first, so a chest counts as taken only if its threshold is also met. The
    // claim is looked up by chest id.
    ChestState stateOf(const ConfigRow& chest) const {
        if (worldStars() < chest.integer("star")) return ChestState::Locked;
        const bool isTaken = global().levelInfos.worldRewards.countOf(chest.integer("id")) > 0;
        return isTaken ? ChestState::Taken : ChestState::Claimable;
    }

    void refreshBox() {
        for (std::size_t i = 0; i < chests_.size(); ++i) {
            // The number of the enum value is part of the timeline's name, so reordering
            // `ChestState` would play the wrong one.
            layout(kChestPlaces[i].box).play(fmt::format("0{}", static_cast<int>(stateOf(*chests_[i]))));
        }
    }

    void claim(const ConfigRow& chest) {
        const auto claimed = [this, &chest](const ReplyEnvelope& reply) {
            // Must come before `refreshBox`, which reads the claim from the global data.
            setGlobalData(reply.data);
            clearHelpResource();
            chestPanel_.remove();
            refreshBox();
            // The panel closes and the boxes are redrawn for any reply; the rewards appear only
            // when it carries an object.
            if (!reply.data.isObject()) return;
            showRewardPanel(*this, chest.text("reward"), [this] {
                tutorial::spotlightAt({6, 4}, *this, button("backBtn"));
            });
        };
        request(*this, endpoint::getNormalWorldReward2, {{"id", chest.key()}}, kChestClaim, claimed);
    }

    // The story

    void openFromList() {
        // Until the world has a star, the talk is told on every visit from the list and the poem
        // only on the first.
        if (worldStars() == 0) {
            const auto talk = [this] {
                if (world_.integer("talkId") > 0) showDialog(*this, world_.integer("talkId"));
            };
            // The test for a caption comes first, so a world without one does not store the mark.
            const bool hasIntro = !world_.isNull("preCaption") && claimFirstTime("preCaption" + world_.key());
            // With a poem, the talk is its continuation; otherwise it starts at once.
            hasIntro ? showPoemPre(*this, world_.text("preCaption"), talk) : talk();
        }
        // Does not wait for the poem or the talk.
        guide();
    }

    // The chapter's poem, the extra drops, the stage's last words, the next chapter's banner, and the guide.
    void returnFromWin() {
        // Holds when the last stage has just been won for the first time with one star and the
        // world's stars equal its stages, ten for ten. `claimFirstTime` stands last because it
        // stores its mark, which must not be spent on an unfinished world.
        const bool isComplete = isOpenNewLevel_ && !stages_.empty() && starsOf(*stages_.back()) == 1 &&
                                worldStars() == std::ssize(stages_) && claimFirstTime("startNewLevel" + world_.key());
        // The steps are built from the last to the first, each one holding a copy of the next.
        // They play in the reverse order: poem, drops, last words, then banner or guide.
        const auto banner = [this, isComplete] { isComplete ? announceNextChapter() : guide(); };
        const auto drops = [this, banner] {
            showBonusPanel(*this, arrival_.drops, [this, banner] { playEndDialogue(banner); });
        };
        isComplete && !world_.isNull("overCaption") ? showPoem(*this, world_.text("overCaption"), drops) : drops();
    }

    // Only while nothing beyond the stage has been cleared.
    void playEndDialogue(const Callback& then) {
        // False differs from absent: a map built while the flag stays false takes neither path in
        // the constructor, so the win is not told twice.
        global().winBackFromBattle = false;
        const ConfigRow* stage = tables()["gameLevels_config"].find(arrival_.stageId);
        // Without a stage or last words the chain must still go on, or the banner and guide would
        // not come.
        if (!stage || stage->integer("overTalkId") <= 0) return then();
        const LevelInfos& progress = global().levelInfos;
        const std::int64_t next = stage->integer("levelId") + 1;
        // After the last stage, "beyond" means the next world. In a world of ten, stage 10 gives
        // 11, so the stars of world + 1 are counted; stage 4 looks at stage 5.
        const int starsBeyond = next > std::ssize(stages_) ? progress.getWorldStarNum(worldId_ + 1)
                                                           : progress.getLevelStarNum(worldId_, next);
        starsBeyond == 0 ? showDialog(*this, stage->integer("overTalkId"), then) : then();
    }

    void announceNextChapter() {
        Layout& banner = add<Layout>("map/ui_NewChapter");
        // Nothing may lead away before the guide has pointed at the chest.
        if (isChestLessonDue()) banner.setTouchHandler({.priority = kBannerMaskPriority});
        const ConfigRow* next = tables()["normalWorlds_config"].find(worldId_ + 1);
        // The second part of the next world's caption names the banner's picture. With no next
        // world, no second part or no such asset, the layout's picture stays.
        const auto pictures = split_string(next ? next->text("preCaption") : "", ";");
        if (pictures.size() > 1 && director().assets().hasPicture(pictures[1])) {
            banner.sprite("worldNamePng").setPicture(pictures[1]);
        }
        // The guide starts when the banner is done, so that the two do not overlap.
        banner.removeWhenDone([this] { guide(); });
    }

    // Due in the first world when the player stands at level 6 with no experience yet, and the
    // chest with the lowest threshold can be claimed. Any experience gained ends the condition.
    bool isChestLessonDue() const {
        constexpr int kLessonLevel = 6;
        const PlayerInfo& player = global().playerInfo;
        return worldId_ == 1 && player.getLevel() == kLessonLevel && player.exp == 0 && !chests_.empty() &&
               stateOf(*chests_.front()) == ChestState::Claimable;
    }

    void guide() {
        // Offers every pair in turn and leaves the match with the current step to the tutorial.
        for (const auto& [step, number] : kGuidedStages) tutorial::spotlightAt(step, *this, map_->iconOf(number));
        if (!isChestLessonDue()) return;
        // The step must be set before the spotlight for {6, 1} is asked for. "tongBox" is the
        // first place, hence the chest that `isChestLessonDue` tested.
        tutorial::moveTo({6, 1});
        tutorial::spotlightAt({6, 1}, *this, layout("tongBox").button("chestBtn"));
    }

    // Initialisation follows this order, and the later members read the earlier ones: the world
    // comes from the arrival, the stages from the world's id. Moving them would read unset values.
    const Arrival arrival_;
    const ConfigRow& world_;
    // Taken from the row found, not from the arrival, so it stays right when the first world
    // stands in for an unknown id.
    const std::int64_t worldId_ = world_.integer("id");
    const std::vector<const ConfigRow*> stages_ = stagesOf(worldId_);
    const bool isOpenNewLevel_;  // back from the first clear of a stage
    // By rising star threshold, three at most.
    std::vector<const ConfigRow*> chests_;
    Handle<WorldView> map_;
    Handle<Popup> levelPanel_, chestPanel_;
};

}  // namespace
}  // namespace campaign

void mapDetailSceneInit(Node& parent) {
    const Global& state = global();
    // The arrival keeps its own copies, because this scene later changes the flag and the drops in
    // the global data. Missing drops become an empty string.
    parent.add<campaign::MapDetailScene>(campaign::Arrival{.worldId = state.selectWorldId,
                                                           .won = state.winBackFromBattle,
                                                           .wasFirstAttack = state.recordIsFirstAttack,
                                                           .stageId = state.battleLevelId,
                                                           .drops = state.bonus.value_or("")});
}

// Constructed during static initialisation, which ties the function above to the scene's key.
const SceneEntry entry{scene::kWorldMap, mapDetailSceneInit};

}  // namespace vesk

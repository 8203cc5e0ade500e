/*
 * Derives what the campaign screens show from the config tables and the player's progress in
 * `global()`. A tab's rows come from filtering the world table by id range and passing each row to
 * a describer, which decides whether it is locked and with which texts; the special tab uses a
 * fixed list instead. Ids carry meaning here: normal, elite and special entries live in separate
 * ranges, and the filters depend on that. Nothing is cached, so callers must ask again after
 * progress changes. Stage lists hold pointers into the config tables rather than copies.
 */
#include "screens/map/Campaign.h"

#include "base/Text.h"
#include "engine/Assets.h"

namespace vesk::campaign {
namespace {

// Elite ids lie strictly between `kEliteIds` and this.
constexpr std::int64_t kSpecialIds = 40000;
constexpr int kEliteFightsADay = 3, kSpecialFightsADay = 2;

struct SpecialStage {
    std::int64_t id;
    int fromLevel;

    bool isOpen() const { return global().playerInfo.getLevel() >= fromLevel; }
    // Not clamped at zero, so callers test for more than zero.
    int fightsLeft() const { return kSpecialFightsADay - global().levelInfos.getSpecialCounts(id); }
};

// The order here is the order of the rows, the bottom one first, by rising level.
constexpr SpecialStage kSpecialStages[] = {{kMoneyTreeId, kSpecialFromLevel}, {40002, 30}, {40001, 35}};

std::string nameIn(std::string_view table, std::int64_t id) {
    const ConfigRow* row = tables()[table].find(id);
    return row ? row->text("name") : "";
}

// A row can lack the previous world, the level, or both. When both are missing, the status names
// the world and the toast names the level: with world 4 in progress and a level 15 player, world 5
// at level 20 shows "clear world 4" but refuses with level 20.
WorldRow normalRow(const ConfigRow& world) {
    const std::int64_t id = world.integer("id"), current = global().levelInfos.currentPlayingWorld;
    const std::int64_t level = world.integer("level");
    const bool isNext = id > current, needsLevel = level > global().playerInfo.getLevel();
    if (!isNext && !needsLevel) {
        return {.id = id, .mark = id == current ? WorldRow::Mark::InProgress : WorldRow::Mark::Cleared};
    }
    const std::string clearFirst = "开启条件:通关" + nameIn("normalWorlds_config", id - 1);
    return {.id = id,
            .isDark = true,
            .status = isNext ? clearFirst : fmt::format("开启条件:等级到达{}", level),
            .refusal = needsLevel ? fmt::format("{}级开启", level) : clearFirst,
            .mark = WorldRow::Mark::Locked};
}

// Empty when the stage is open.
std::string eliteLock(const ConfigRow& world) {
    const LevelInfos& progress = global().levelInfos;
    const std::int64_t id = world.integer("id"), level = world.integer("level");
    // An elite row's id is also a stage id in "gameLevels_config", where `worldId` names the
    // normal world that must be cleared first.
    const std::int64_t normalWorld = tables()["gameLevels_config"].at(id).integer("worldId");
    if (level > global().playerInfo.getLevel()) return fmt::format("需要{}级才可开启", level);
    // The current world is still in progress, so equality means that it has not been cleared yet.
    if (progress.currentPlayingWorld <= normalWorld) {
        return "需要通关:" + nameIn("normalWorlds_config", normalWorld) + "才可开启";
    }
    // Elite ids up to the recorded one are open. A later one names its predecessor, id - 1.
    return id > progress.herroPlayingWorld ? "开启条件:通关" + nameIn("gameLevels_config", id - 1) : "";
}

WorldRow eliteRow(const ConfigRow& world) {
    const std::string lock = eliteLock(world);
    return {world.integer("id"), !lock.empty(), lock, lock};
}

WorldRow specialRow(const SpecialStage& stage) {
    const std::string name = nameIn("gameLevels_config", stage.id);
    if (!stage.isOpen()) {
        const auto lock = [&](const char* comma) { return fmt::format("{}级开启{}{}", stage.fromLevel, comma, name); };
        return {stage.id, true, lock(","), lock(stage.id == kMoneyTreeId ? "，" : ",")};
    }
    // An open stage without fights left stays bright, but a tap on it is refused.
    return {stage.id, false, fmt::format("今日剩余次数:{}", stage.fightsLeft()),
            stage.fightsLeft() > 0 ? "" : "今日攻打" + name + "次数用完"};
}

// The worlds between two ids that the player has reached, and the next one.
std::vector<WorldRow> rowsUpTo(std::int64_t reached, std::int64_t above, std::int64_t below,
                               WorldRow (*describe)(const ConfigRow&)) {
    std::vector<WorldRow> rows;
    for (const ConfigRow& world : tables()["normalWorlds_config"].rows()) {
        const std::int64_t id = world.integer("id");
        // Both bounds are exclusive. With 4 reached, worlds 1 to 5 pass, and 5 is the locked one
        // shown as the next goal.
        if (id > above && id < below && id - 1 <= reached) rows.push_back(describe(world));
    }
    // Callers expect the bottom row first, so the order of the table is not relied on.
    std::ranges::sort(rows, {}, &WorldRow::id);
    return rows;
}

}  // namespace

CampaignState& campaignState() {
    return client().state<CampaignState>();
}

std::vector<const ConfigRow*> stagesOf(std::int64_t worldId) {
    std::vector<const ConfigRow*> stages;
    for (const ConfigRow& stage : tables()["gameLevels_config"].rows()) {
        // Elite stages share this table and also carry a normal world's id, so the id test keeps
        // them out of that world's map.
        if (stage.integer("worldId") == worldId && stage.integer("id") < kEliteIds) stages.push_back(&stage);
    }
    std::ranges::stable_sort(stages, {}, [](const ConfigRow* stage) { return stage->integer("levelId"); });
    return stages;
}

int starsOf(const ConfigRow& stage) {
    return global().levelInfos.getLevelStarNum(stage.integer("worldId"), stage.integer("levelId"));
}

// Never negative, even when more fights are recorded than the stage allows.
int attemptsLeft(const ConfigRow& stage) {
    const int used = global().levelInfos.getLevelCountNum(stage.integer("id"));
    return std::max(0, static_cast<int>(stage.integer("maxCount")) - used);
}

std::vector<IdCount> dropsOf(const ConfigRow& stage) {
    std::vector<IdCount> drops;
    for (const std::string& entry : split_string(stage.text("reward"), ";")) {
        // Drops the part before the first comma. Without a comma, `find` gives npos, npos + 1
        // wraps to 0, and the whole entry is parsed.
        const auto drop = parseIdCount(entry.substr(entry.find(',') + 1));
        if (drop && drop->id != 0 && drop->count != 0) drops.push_back(*drop);
    }
    return drops;
}

void showStageHead(Layout& layout, const ConfigRow& stage) {
    const std::string& head = stage.text("iconBgImage");
    // A picture that is not among the assets leaves the one from the layout in place.
    if (director().assets().hasPicture(head)) layout.sprite("head").setPicture(head);
    layout.sprite("headBox").setPicture(stage.text("HeadBox"));
    layout.setText("levelNameText", stage.text("name"));
}

int eliteFightsLeft() {
    return kEliteFightsADay - global().levelInfos.getHeroWordCounts();
}

std::vector<WorldRow> rowsOf(Tab tab) {
    const LevelInfos& progress = global().levelInfos;
    if (tab == Tab::Normal) return rowsUpTo(progress.currentPlayingWorld, 0, kEliteIds, normalRow);
    if (tab == Tab::Elite) {
        // Below the level the tab holds a single dark placeholder row, with a short status and a
        // longer toast.
        if (global().playerInfo.getLevel() < kEliteFromLevel) return {{kEliteIds + 1, true, "15级开启", kEliteLocked}};
        return rowsUpTo(progress.herroPlayingWorld, kEliteIds, kSpecialIds, eliteRow);
    }
    std::vector<WorldRow> rows;
    std::ranges::transform(kSpecialStages, std::back_inserter(rows), specialRow);
    return rows;
}

bool hasFightsLeft(Tab tab) {
    // The level test matters because a player who is too low has used no fights, which alone would
    // light the dot. The normal tab never has one.
    if (tab == Tab::Elite) return global().playerInfo.getLevel() >= kEliteFromLevel && eliteFightsLeft() > 0;
    const auto canBeFought = [](const SpecialStage& stage) { return stage.isOpen() && stage.fightsLeft() > 0; };
    return tab == Tab::Special && std::ranges::any_of(kSpecialStages, canBeFought);
}

}  // namespace vesk::campaign

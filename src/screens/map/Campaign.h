// The campaign's rules, and what its screens keep between visits.
#pragma once

#include <array>
#include <optional>

#include "data/Tables.h"
#include "ui/Screen.h"

namespace vesk::campaign {

constexpr std::int64_t kEliteIds = 30000;  // elite stage k has this id + k; those below are the normal stages
constexpr std::int64_t kMoneyTreeId = 40003;
constexpr int kEliteFromLevel = 15, kSpecialFromLevel = 25;
constexpr const char* kEliteLocked = "15级开启精英副本";
constexpr int kMostTiers = 3;

enum class Tab { Elite, Normal, Special };

struct CampaignState {
    Tab nextTab = Tab::Normal;                        // the one that the world list opens next time
    std::array<std::optional<float>, 3> listOffsets;  // by tab
    std::int64_t lastWorld = 0;
    std::optional<float> mapHeight;  // where the last fling left that world's map
    bool nextCoinFliesLeft = false;
};

CampaignState& campaignState();

// A world's stages, in the order of their numbers.
std::vector<const ConfigRow*> stagesOf(std::int64_t worldId);
int starsOf(const ConfigRow& stage);
int attemptsLeft(const ConfigRow& stage);
// All that a stage may drop, whatever the chances.
std::vector<IdCount> dropsOf(const ConfigRow& stage);

// Fills the layout "map/stage_head" and the label "levelNameText".
void showStageHead(Layout& layout, const ConfigRow& stage);

int eliteFightsLeft();

// What a row of the world list shows, and what a tap on it does.
struct WorldRow {
    enum class Mark { None, Locked, InProgress, Cleared };

    std::int64_t id = 0;
    bool isDark = false;
    std::string status = {};   // empty shows none
    std::string refusal = {};  // the toast of a tap; empty opens the row
    Mark mark = Mark::None;
};

// From the bottom row up.
std::vector<WorldRow> rowsOf(Tab tab);
// Whether the tab deserves a red dot.
bool hasFightsLeft(Tab tab);

}  // namespace vesk::campaign

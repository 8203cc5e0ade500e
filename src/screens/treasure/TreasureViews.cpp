/*
 * Holds the rules and drawing helpers that treasure screens share. They look up the treasure to
 * work on, build the query for a growth request, and write attributes and rank lamps into a layout
 * given by the caller. They keep no state of their own.
 */
#include "screens/treasure/TreasureViews.h"

#include "screens/treasure/Treasures.h"

namespace vesk {

bool canBeStrengthened(const Treasure& treasure) {
    constexpr int kLowestGrowingTalent = 4;
    // Essence is ruled out whatever its talent; other kinds qualify from talent 4 up.
    return treasure.getType() != WearSlot::Essence && treasure.getTalent() >= kLowestGrowingTalent;
}

namespace treasure {

std::optional<Treasure> findTarget(Node& screen, InstanceId id) {
    std::optional<Treasure> target = global().playerTreasuresInfo.getTreasureById(id);
    // The result is still empty after the toast, so callers must test it.
    if (!target) autoDialog(screen, "不存在 宝物强化存在的 id", kReturnToLoginSeconds);
    return target;
}

Query growthQuery(InstanceId id, const std::vector<InstanceId>& consumed) {
    return Query{{"id", id}}.addEach("ids", consumed).withLeadingAmpersand();
}

void showAttributes(Layout& layout, const Treasure& treasure) {
    constexpr std::size_t kOpenLines = 3;
    constexpr Color kUnlocked{115, 253, 253};
    constexpr std::array<const char*, 2> kUnlockHints{"(20级解锁)", "(40级解锁)"};

    std::vector<std::string> lines = treasure.getAttribute();
    // Always three lines: missing ones become empty and clear their labels, extra ones are cut.
    lines.resize(kOpenLines);
    for (std::size_t i = 0; i < lines.size(); ++i) layout.setText(fmt::format("shuxing{}", i + 1), lines[i]);

    const auto texts = treasure.getLockAttribute();
    const auto unlocked = treasure.getLockAttributeFlag();
    // The hints share this index, so there may be at most two locked lines.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Label& line = layout.label(fmt::format("jiesuoshuxing{}", i + 1));
        if (unlocked[i]) {
            line.setText(texts[i]).setColor(kUnlocked);
        } else if (!texts[i].empty()) {
            line.setText(texts[i] + kUnlockHints[i]);
        }
    }
}

void lightLamps(Layout& lamps, int rank) {
    // Rank 0 lights nothing, and a rank above the maximum stops at the last lamp.
    for (int lamp = 1; lamp <= std::min(rank, kMaxTreasureRank); ++lamp) {
        lamps.layout(fmt::format("rank{}", lamp)).play("01");
    }
}

}  // namespace treasure
}  // namespace vesk

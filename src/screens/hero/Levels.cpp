/*
 * Works out what experience is worth to a hero and picks which heroes to feed to it. The count in
 * getTotalAddLevel is a dry run that changes no player data, and levelsForAllPoints builds on it.
 * cheapestFeed narrows down what feedCandidates lets through, and feedValue turns a selection into
 * experience.
 */
#include "screens/hero/Levels.h"

#include <algorithm>

#include "model/PlayerState.h"

namespace vesk::hero {

LevelsBought getTotalAddLevel(const PlayerState& state, const RoleInfo& hero, std::int64_t amount) {
    const ConfigTable& levels = state.tables()["roleLevelExps_config"];
    LevelsBought bought{0, hero.getLevel(), hero.getExp() + amount, hero.getUpdateExpByLevel(hero.getLevel())};
    // Each pass pays for one level: 250 experience against needs of 100, 120 and then 150 gains 2
    // levels and leaves 30. The player's level is tested after the step, so the cap stops a hero
    // that starts below it.
    while (levels.find(bought.level) && bought.exp >= bought.need) {
        bought.exp -= bought.need;
        ++bought.gain;
        ++bought.level;
        if (levels.find(bought.level)) bought.need = hero.getUpdateExpByLevel(bought.level);
        if (bought.level == state.playerInfo.getLevel()) break;
    }
    return bought;
}

std::int64_t missingExp(const RoleInfo& hero) {
    return std::max<std::int64_t>(0, hero.getUpdateExpByLevel(hero.getLevel()) - hero.getExp());
}

int levelsForAllPoints(const PlayerState& state, const RoleInfo& hero) {
    const int gain = getTotalAddLevel(state, hero, state.playerInfo.expPoint).gain;
    // A gain larger than the room below the player's level becomes 0; with hero and player both at
    // 30, a gain of 1 already does.
    return gain > state.playerInfo.getLevel() - hero.getLevel() ? 0 : std::min(gain, kMostLevelsAtOnce);
}

std::vector<RoleInfo> feedCandidates(const PlayerState& state, InstanceId eater) {
    constexpr int kLowestPreciousStar = 4;
    std::vector<RoleInfo> cards = state.rolesManager().getRolesNotInTeam();
    std::erase_if(cards, [eater](const RoleInfo& card) {
        return card.getId() == eater || card.getStar() >= kLowestPreciousStar;
    });
    return cards;
}

std::vector<RoleInfo> cheapestFeed(const PlayerState& state, InstanceId eater) {
    std::vector<RoleInfo> cards = feedCandidates(state, eater);
    // Lowest talent first, then lowest level, so the cut below drops the more valuable cards.
    std::ranges::stable_sort(cards, {},
                             [](const RoleInfo& card) { return std::pair(card.getTalent(), card.getLevel()); });
    if (cards.size() > kMostFed) cards.erase(cards.begin() + kMostFed, cards.end());
    return cards;
}

std::int64_t feedValue(const std::vector<RoleInfo>& cards) {
    std::int64_t sum = 0;
    for (const RoleInfo& card : cards) sum += card.getAddtionalExp();
    return sum;
}

}  // namespace vesk::hero

/*
 * Draws the parts of a hero that several screens show alike, and carries the state for entering
 * and leaving the growth screens. The openers store the hero's id and the scene to return to in
 * the global state before they switch, because the switch itself passes only a scene.
 * `leaveGrowthScreen` turns that stored scene back into a destination.
 */
#include "screens/hero/HeroViews.h"

#include "ui/Icons.h"

namespace vesk::hero {

Figures totalsOf(const Stats& stats) {
    return {stats.getTotalHp(), stats.getTotalAtk(), stats.getTotalPdef(), stats.getTotalMdef()};
}

void showFigures(Layout& layout, std::string_view suffix, const Figures& figures) {
    for (std::size_t i = 0; i < figures.size(); ++i)
        layout.setText(fmt::format("{}{}", kStatNodes[i], suffix), std::to_string(figures[i]));
}

void showBodyFitted(Node& holder, Tid tid) {
    constexpr Size kBody{170, 218};  // without the picture's clear margins
    const Size room = holder.size();
    // The smaller ratio wins so that the body fits both ways: a room of 85 by 218 gives 0.5 and 1,
    // so the scale is 0.5.
    showBody(holder, tid).setScale(std::min(room.width / kBody.width, room.height / kBody.height));
}

void showStarsCentred(Node& holder, int stars) {
    showStars(holder, stars, {.anchor = anchor::kCentre});
}

void showHeroName(Label& label, const RoleInfo& hero) {
    label.setText(hero.getName()).setColor(hero.getNameColor());
}

std::string levelText(int level) {
    return fmt::format("Lv.{}", level);
}

std::string talentText(const RoleInfo& hero) {
    return fmt::format("资质 {}", hero.getTalent());
}

RoleInfo ownedHero(InstanceId id) {
    return global().rolesManager().getRoleById(id).value_or(RoleInfo(global(), 0));
}

void openLevelUp(InstanceId id, std::string_view backScene) {
    global().strengthRoleId = id;
    global().backScene = backScene;
    switchScene(scene::kHeroLevelUp);
}

void openRankUp(InstanceId id, std::string_view backScene) {
    global().rankRoleId = id;
    global().backScene = backScene;
    switchScene(scene::kHeroRankUp);
}

void leaveGrowthScreen(std::string_view backScene) {
    // The destination is settled first and the stored name cleared last, because `backScene` may
    // be a view of that same string.
    const bool toLineup = backScene == "CampScene";
    if (toLineup) global().isCheckPlayer = false;
    switchScene(toLineup ? scene::kLineup : scene::kHero);
    global().backScene.clear();
}

}  // namespace vesk::hero

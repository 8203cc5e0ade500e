/*
 * Reads a row of the skill table into plain values, so that whoever shows the skill need not parse
 * cells. `Skill::from` takes the general columns and hands the attack columns to `readAttack`,
 * which builds one hit for each entry. Cells are packed in layers: ";" separates hits, "|" the
 * parts of an entry, and "*" ends a layout's name. Missing or unreadable parts mostly fall back to
 * a default.
 */
#include "screens/battle/Skill.h"

#include "base/Text.h"
#include "data/Cells.h"
#include "data/ConfigTable.h"

namespace vesk::battle {
namespace {

constexpr std::string_view kDefaultProjectile = "10001_01";
constexpr int kReactionCodeBase = 100, kTimelinesOfAKind = 4;

// One piece of a list inside a cell; "null" beyond its end.
std::string piece(std::string_view list, std::string_view separator, std::size_t index) {
    // An index past the end reads like a null cell, so callers handle both in one way.
    const auto pieces = split_string(list, separator);
    return index < pieces.size() ? pieces[index] : std::string(kNullCell);
}

std::string textOrNone(const ConfigRow& row, std::string_view column) {
    return row.isNull(column) ? "" : row.text(column);
}

// The value of the code 0, 1, 2 ... in the cell; the first one for any other code.
template <class Value>
Value decode(const std::string& cell, std::initializer_list<Value> values) {
    // The cast turns a negative code into a huge number, so the one comparison also sends it to
    // the first value. Unreadable text counts as 0.
    const auto code = static_cast<std::size_t>(parseInteger(cell).value_or(0));
    return values.begin()[code < values.size() ? code : 0];
}

int timelineNumber(std::int64_t number, int fallback) {
    return number >= 1 && number <= kTimelinesOfAKind ? static_cast<int>(number) : fallback;
}

// The same index is read in every column; a column with fewer entries yields "null" and so a
// default.
SkillHit readHit(const ConfigRow& row, std::size_t index) {
    const auto entry = [&](std::string_view column) { return piece(row.text(column), ";", index); };
    SkillHit hit;
    hit.gap = parseNumber(entry("beAttackedTimeGap")).value_or(0);
    // Codes 101 to 104 give timelines 1 to 4. A missing entry becomes -100 and keeps the default.
    hit.reaction =
        timelineNumber(parseInteger(entry("beAttackedActions")).value_or(0) - kReactionCodeBase, hit.reaction);
    // The second part is a percentage: "1|40" gives 0.4, and a missing part gives the full value.
    hit.share = parseNumber(piece(entry("skillHpDecType"), "|", 1)).value_or(100) / 100;
    hit.animation = animationLayout(entry("skillEnermyAction"));
    hit.shakes = entry("skillShake") == "1";
    return hit;
}

void readAttack(const ConfigRow& row, Skill& skill) {
    // Three parts: delay, turning flag, animation.
    const std::string& own = row.text("skillOwnAnimation");
    skill.delay = parseNumber(piece(own, "|", 0)).value_or(0);
    skill.ownAnimationTurns = piece(own, "|", 1) == "1";
    skill.ownAnimation = animationLayout(piece(own, "|", 2));
    skill.actionType = timelineNumber(row.integer("actionType"), skill.actionType);
    skill.sound = textOrNone(row, "soundEffect");
    if (row.text("atkType") == "0") skill.rageRule = RageRule::Gain;
    if (row.text("atkType") == "1") skill.rageRule = RageRule::Spend;

    using enum Choreography;
    skill.choreography = decode(row.text("skillAttackType"), {Melee, Arrow, Puncture, Boomerang});
    const std::string& area = row.text("fullScreenAnimation");
    // Only an explicit "0" switches this off; a missing part leaves it on.
    skill.areaOnEachTarget = piece(area, "|", 0) != "0";
    skill.areaTurns = piece(area, "|", 1) == "1";
    skill.areaAnimation = animationLayout(piece(area, "|", 2));
    skill.projectile = animationLayout(row.isNull("shootAnimation") ? kDefaultProjectile : row.text("shootAnimation"));

    // The gap column alone sets the number of hits, so extra entries elsewhere are ignored. The
    // minimum of one keeps `hits` from being empty.
    skill.hits.resize(std::max<std::size_t>(1, split_string(row.text("beAttackedTimeGap"), ";").size()));
    for (std::size_t index = 0; index < skill.hits.size(); ++index) skill.hits[index] = readHit(row, index);
}

}  // namespace

std::string animationLayout(std::string_view cell) {
    const std::string name = piece(cell, "*", 0);
    return name == kNullCell ? "" : "battle/effects/" + name;
}

Skill Skill::from(const ConfigRow* row) {
    Skill skill;
    if (!row) return skill;

    skill.id = static_cast<int>(row->integer("id"));
    skill.name = row->text("name");
    skill.approach =
        decode(row->text("skillAction"), {Approach::None, Approach::MiddleLine, Approach::Target, Approach::Centre});
    if (row->text("skilllevel") == "2") skill.announcement = Announcement::Banner;
    if (row->text("skilllevel") == "3") skill.announcement = Announcement::Portrait;
    skill.namePicture = textOrNone(*row, "skillNamePic");
    skill.showsTotalDamage = row->text("displayTotalDamage") == "1";
    // Without an own animation all attack columns are skipped, and the skill keeps its single
    // default hit.
    if (!row->isNull("skillOwnAnimation")) readAttack(*row, skill);
    return skill;
}

}  // namespace vesk::battle

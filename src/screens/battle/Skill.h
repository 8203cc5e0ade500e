// How a skill is shown: its row of `roleSkills_config`, read once into plain values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vesk {

class ConfigRow;

namespace battle {

enum class Approach { None, MiddleLine, Target, Centre };
enum class Choreography { Melee, Arrow, Puncture, Boomerang };
enum class Announcement { None, Banner, Portrait };
enum class RageRule { None, Gain, Spend };

struct SkillHit {
    double gap = 0;         // seconds after the hit before
    int reaction = 3;       // the target's timeline, "def1" to "def4"
    double share = 1;       // of the effect's value
    std::string animation;  // on the target
    bool shakes = false;
};

// Animations are layout names, empty for none. The defaults are those of a skill without a row.
struct Skill {
    int id = 0;
    std::string name;
    Approach approach = Approach::None;
    Announcement announcement = Announcement::None;
    std::string namePicture;
    bool showsTotalDamage = false;

    int actionType = 3;  // the actor's timeline, "atk1" to "atk4"
    double delay = 0;    // from the start of that timeline to the hits
    std::string ownAnimation;
    bool ownAnimationTurns = false;  // upside down for an enemy
    std::string sound;
    RageRule rageRule = RageRule::None;

    Choreography choreography = Choreography::Melee;
    std::string areaAnimation;
    bool areaOnEachTarget = false;
    bool areaTurns = false;
    std::string projectile;
    std::vector<SkillHit> hits{1};  // never empty

    static Skill from(const ConfigRow* row);
};

// The layout that a cell such as "fx_slash*xml" names; empty for "null".
std::string animationLayout(std::string_view cell);

}  // namespace battle
}  // namespace vesk

#include <regex>
#include <set>

#include "base/Files.h"
#include "support/Scenario.h"

namespace vesk {
namespace {

// The scenes that are built by an init function of their own, handed to `switchScene`: every other scene that
// frame/SceneUtil.h names is a screen that signs itself up from its file.
const std::set<std::string_view> kOwnInit{scene::kPrologue, scene::kCampaignBattle, scene::kReplayBattle,
                                          scene::kGuildEntry, scene::kGuildHall};

// Reads the names from the header itself, so that a screen whose file the linker left out is missed.
std::set<std::string_view> screensNamed() {
    static const std::string header = readFile(VESK_SCENE_NAMES).value_or("");
    static const std::regex declaration(R"re(inline constexpr std::string_view k\w+ = "(\w+)";)re");
    std::set<std::string_view> names;
    for (auto match = std::sregex_iterator(header.begin(), header.end(), declaration); match != std::sregex_iterator();
         ++match) {
        const std::string_view name(header.data() + match->position(1), match->length(1));
        if (!kOwnInit.contains(name)) names.insert(name);
    }
    return names;
}

// 640 pixels across: 427, 480, 568 and 693 points high.
class EveryScreen : public AtHeight<> {};

TEST_P(EveryScreen, OpensWithoutAnError) {
    std::set<std::string_view> registered;
    for (const auto& [name, init] : registeredScenes()) registered.insert(name);
    EXPECT_EQ(registered, screensNamed());

    logIn();
    client().global.selectWorldId = 1;  // what the world list leaves for the map
    for (const std::string_view name : registered) {
        open(name);
        EXPECT_EQ(currentSceneName(), name);
        EXPECT_THAT(takeErrors(), testing::IsEmpty()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, EveryScreen, testing::Values(854, 960, 1136, 1386));

}  // namespace
}  // namespace vesk

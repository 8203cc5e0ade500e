// A veteran who owns no equipment or treasure but what a test gives them.
#pragma once

#include "sandbox/Rules.h"
#include "support/Scenario.h"

namespace vesk {

class GearScenario : public Scenario {
protected:
    GearScenario() {
        player().worn.clear();
        player().equipment.clear();
        player().treasures.clear();
    }

    // Taps, and expects that toast and no request.
    void expectRefusal(std::string_view control, std::string_view toast) {
        transport().forgetRequests();
        tapThenSettle(control);
        EXPECT_TRUE(shows(toast)) << toast;
        EXPECT_THAT(transport().urls(), testing::IsEmpty()) << toast;
    }

    std::vector<SeenNode> fromTop(std::string_view name) {
        std::vector<SeenNode> found = findAll(name);
        std::ranges::sort(found, std::greater(), [](const SeenNode& seen) { return seen.box.y; });
        return found;
    }

    Color colorOf(std::string_view nameOrText) { return find(nameOrText).node->color(); }
};

}  // namespace vesk

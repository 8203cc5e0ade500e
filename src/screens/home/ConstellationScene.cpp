// Stargazing: the signs that are wanted and the signs that the player holds. It offers no action.
#include <fmt/core.h>

#include <algorithm>

#include "screens/home/Home.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

constexpr std::size_t kHeldSlots = 5, kWantedSlots = 4;

// Lives in the client's state because the reply arrives before the scene that shows it exists.
struct Stargazing {
    Json zhanxing;  // the last board, as received
};

// Reads the stored board once, on construction, so openStargazing has to store it before switching
// here.
class ConstellationScene : public Screen {
public:
    ConstellationScene() : Screen("home/ui_p11") {
        const Json& board = client().state<Stargazing>().zhanxing;
        const Json::Array& held = board["haveItems"].items();
        const Json::Array& wanted = board["needItems"].items();

        // Slots are numbered from 1; signs beyond the fifth are not shown.
        for (std::size_t i = 0; i < std::min(held.size(), kHeldSlots); ++i) {
            // A sign without a number counts as unmatched. Without the first test, two missing
            // numbers would compare equal as empty optionals and pass for a match.
            const auto number = held[i].optionalNumber();
            const bool matches = number && std::ranges::any_of(wanted, [number](const Json& entry) {
                                     return entry["type"].optionalNumber() == number;
                                 });
            showSign(fmt::format("constell_down_{}", i + 1), held[i], matches ? "匹配" : "未匹配", matches);
        }
        // Here the board's own `satisfied` flag decides, unlike the held signs, which are compared
        // with the wanted ones on the spot.
        for (std::size_t i = 0; i < std::min(wanted.size(), kWantedSlots); ++i) {
            const bool satisfied = wanted[i]["satisfied"].number() == 1;
            showSign(fmt::format("constell_up_{}", i + 1), wanted[i]["type"], satisfied ? "已配上" : "待配", satisfied);
        }
    }

private:
    void showSign(std::string_view slot, const Json& sign, std::string status, bool lit) {
        auto& cell = node(slot).add<Layout>("home/ui_p11_03");
        cell.setText("sign", sign.text());
        cell.setText("status", std::move(status));
        if (lit) cell.play("matched");
    }
};

}  // namespace

void openStargazing(const ReplyEnvelope& board) {
    setGlobalData(board.data);
    client().state<Stargazing>().zhanxing = board.data;
    switchScene(scene::kStargazing);
}

void constellationSceneInit(Node& parent) {
    parent.add<ConstellationScene>();
}

const SceneEntry entry{scene::kStargazing, constellationSceneInit};

}  // namespace vesk

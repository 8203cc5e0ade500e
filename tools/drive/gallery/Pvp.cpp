/*
 * Lists the pictures of the arena, contest and grab screens. Most entries switch to a scene and
 * tap through its controls with the same pause after each step. Where a picture needs another
 * server reply, a preparing function changes it before the scene is opened. The cards of the grab
 * screen are reached by swiping.
 */
#include "drive/Gallery.h"
#include "drive/ScriptedTransport.h"
#include "frame/SceneUtil.h"
#include "net/Endpoints.h"

namespace vesk::gallery {
namespace {

constexpr double kSettled = 0.6;

Entry visit(std::string name, std::string_view sceneName, std::vector<std::string> steps = {},
            std::function<void(Driver&)> prepare = {}) {
    return {"pvp_" + name, [=](Driver& game) {
                // Runs before the switch, because the scene asks for its data when it opens.
                if (prepare) prepare(game);
                switchScene(sceneName);
                game.wait(kSettled);
                tapInTurn(game, steps, kSettled);
            }};
}

void showChampions(Driver& game) {
    // Edits the usual reply and does not replace it: only displayType changes, so the contest
    // keeps the rest of its data.
    game.transport().editReply(endpoint::getCompeteData,
                               [](Json& reply) { reply.member("data").set("displayType", 1); });
}

// Reaches a card by dragging 120 units to the left as often as asked. The pause lets each swipe
// come to rest before the next, which would otherwise start on a moving list. No swipes would
// leave the first card.
Entry grabCard(std::string name, int swipes) {
    return {"pvp_" + name, [swipes](Driver& game) {
                switchScene(scene::kGrab);
                game.wait(kSettled);
                for (int swipe = 0; swipe < swipes; ++swipe) {
                    game.drag({220, 160}, {100, 160});
                    game.wait(kSettled);
                }
            }};
}

}  // namespace

Entries Pvp() {
    return {
        visit("hub", scene::kPvp),
        visit("arena", scene::kArena),
        visit("arena_top_ten", scene::kArena, {"paihang"}),
        visit("arena_exchange", scene::kArena, {"duihuan"}),
        visit("contest", scene::kContest),
        visit("contest_champions", scene::kContest, {}, showChampions),
        visit("contest_buy", scene::kContest, {"buycishu"}),
        visit("contest_top_ten", scene::kContest, {"paihang"}),
        visit("contest_revenge", scene::kContest, {"chouren"}),
        visit("contest_exchange", scene::kContest, {"duihuan"}),
        {"pvp_grab",
         [](Driver& game) {
             // Written out instead of using visit, which has no extra wait after its last tap.
             switchScene(scene::kGrab);
             game.wait(kSettled);
             tapInTurn(game, {"notFightBtn", "btn_1"}, kSettled);
             game.wait(1);  // the truce bought shows from the screen's next tick
         }},
        grabCard("grab_four_pieces", 2),
        grabCard("grab_five_pieces", 4),
        grabCard("grab_six_pieces", 6),
        visit("grab_truce", scene::kGrab, {"bookGrabBtn", "notFightBtn"}),
        visit("grab_piece", scene::kGrab, {"pieceBtn"}),
        visit("grab_opponents", scene::kGrab, {"notFightBtn", "btn_1", "pieceBtn", "atkBtn"}),
        visit("grab_several", scene::kGrab, {"pieceBtn", "atkBtn", "itemAtkCountBtn"}),
    };
}

}  // namespace vesk::gallery

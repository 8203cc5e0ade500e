// Role creation: a carousel of three leaders, and a name that is drawn or typed.
#include "base/Random.h"
#include "data/Tables.h"
#include "engine/Action.h"
#include "engine/EditBox.h"
#include "screens/login/Login.h"
#include "screens/login/LoginRoad.h"

namespace vesk {
namespace {

// Pairs with the "created" handler: the request in create() carries this key together with it.
constexpr HandleKey kCreate = replyKey("CeateNewRole", 1);
constexpr int kCards = 3;
constexpr double kTurnSeconds = 0.3;
constexpr float kBackScale = 0.5f, kSwipeTravel = 10;

// The slot whose card a turn brings to the front; slot 0 is the front.
enum Turn { kFromLeft = 1, kFromRight = 2 };

// Two lookups: the choice picks a row of ChooseHero_config, and the "tid" of that row is the key
// into roles_config, where the leader's texts stand.
const ConfigRow& leaderOf(int choice) {
    return tables()["roles_config"].at(tables()["ChooseHero_config"].at(choice).text("tid"));
}

// The name table holds a pool of men's names and then one of women's.
std::string randomName(int choice) {
    constexpr int kHeroine = 1, kPoolSize = 200;
    // Choice 1 starts at 200, so a draw of 1 reads row 201; for either other card the start is 0
    // and the same draw reads row 1.
    const int poolStart = choice == kHeroine ? kPoolSize : 0;
    const auto draw = [&](std::string_view column) {
        return tables()["randomNames_config"]
            .at(poolStart + client().services.random.between(1, kPoolSize))
            .text(column);
    };
    // Each call of draw picks a row of its own, so the two halves of a name may come from
    // different rows. The first half gets its own statement because C++ does not fix the order in
    // which the operands of + are evaluated.
    const std::string family = draw("firstName");
    return family + draw("lastName");
}

// A code above the refusal limit shows its text, and kSuccess goes on to look up the new player.
// Another code, such as the 0 of a reply without one, does nothing here.
void created(const ReplyEnvelope& reply) {
    const int code = login::resultCode(reply);
    if (login::isRefusal(code)) autoDialog(login::refusalText(code));
    if (code == login::kSuccess) login::onSetPlayer();
}

class CreateRoleScene : public Screen {
public:
    CreateRoleScene() : Screen("login/electing") {
        playMusic("main.mp3");
        for (int slot = 0; slot < kCards; ++slot) {
            Layout& card = layout(fmt::format("content_{}", slot + 1));
            card.sprite("figure").setPicture(fmt::format("login/figure_{}", card.tag()));
            card.sprite("calling").setPicture(fmt::format("login/leader_{}", card.tag()));
            cards_[slot] = card;
            // The resting places are recorded before a card has moved. Later turns animate towards
            // these points, so they must not be read from the cards again.
            slots_[slot] = card.position();
        }
        comeToRest();

        onTap(
            "randomNameBtn", [this] { drawName(); }, sound::kNone);
        onTap(
            "goingame", [this] { create(); }, sound::kNone);
        onTap(
            "leftSelectBtn", [this] { turn(kFromLeft); }, sound::kNone);
        onTap(
            "rightSelectBtn", [this] { turn(kFromRight); }, sound::kNone);
        // A cancelled touch is handled like a finished one, so a drag that the system breaks off
        // can still turn the carousel.
        const auto released = [this](const Touch& touch) { swipe(touch.travel().x); };
        setTouchHandler({.priority = kMenuPriority, .ended = released, .cancelled = released});
    }

private:
    // The tag travels with its card, so it names the leader whichever slot the card has reached.
    // During a turn this is still the old front card, as cards_ is rotated only at the end.
    int choice() const { return cards_.front()->tag(); }

    void drawName() {
        playSound(sound::kButton);
        setText("nameBox", randomName(choice()));
    }

    void swipe(float travel) {
        // A travel of exactly 10 either way, or less, counts as no swipe.
        if (travel > kSwipeTravel) turn(kFromLeft);
        if (travel < -kSwipeTravel) turn(kFromRight);
    }

    void turn(Turn from) {
        // A turn that is asked for while another runs is dropped, not queued; comeToRest lifts the
        // bar.
        if (!std::exchange(canMove_, false)) return;
        for (int slot = 0; slot < kCards; ++slot) {
            // Adding kCards keeps the dividend from going negative. With from = 1, slot 1 goes to
            // 0, slot 2 to 1 and slot 0 to (0 + 3 - 1) % 3 = 2.
            const int target = (slot + kCards - from) % kCards;
            const int z = target == 0 ? 3 : slot == 0 ? 2 : 1;  // the coming card, the leaving one, the third
            cards_[slot]->setZ(z).run(act::spawn(
                {act::moveTo(kTurnSeconds, slots_[target]), act::scaleTo(kTurnSeconds, target == 0 ? 1 : kBackScale)}));
        }
        after(kTurnSeconds, [this, from] {
            // Rotating left by the same number brings the array into line with the places the
            // cards have moved to: with from = 1, the card of slot 1 becomes cards_[0].
            std::rotate(cards_.begin(), cards_.begin() + from, cards_.end());
            comeToRest();
        });
    }

    // Shared by the constructor and the end of a turn. It needs cards_ in its new order, since the
    // motto and the drawn name follow the front card. A name typed before the turn is replaced.
    void comeToRest() {
        canMove_ = true;
        for (int slot = 0; slot < kCards; ++slot) cards_[slot]->play(slot == 0 ? "01" : "02");
        setText("motto", leaderOf(choice()).text("desc"));
        drawName();
    }

    void create() {
        const std::string name = editBox("nameBox").text();
        if (name.empty()) return showAlter(*this, "请设置你的名字");
        if (tables().hasForbidenWords(name)) return autoDialog(*this, "名字不合法");
        request(*this, endpoint::insertPlayer, {{"id", choice()}, {"name", name}}, kCreate, created,
                {.whenGone = nullptr});
    }

    std::array<Handle<Layout>, kCards> cards_;  // in slot order
    std::array<Vec2, kCards> slots_;
    bool canMove_ = true;
};

}  // namespace

void createNewRoleInit(Node& parent) {
    parent.add<CreateRoleScene>();
}

const SceneEntry entry{scene::kCreateRole, createNewRoleInit};

}  // namespace vesk

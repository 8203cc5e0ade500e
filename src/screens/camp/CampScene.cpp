// The player's own lineup: placing heroes and buddies, wearing things, and the tutorial's way through it.
#include "screens/camp/Camp.h"
#include "screens/camp/FormationEditor.h"
#include "screens/camp/LineupPages.h"
#include "screens/camp/Pickers.h"
#include "screens/hero/Hero.h"
#include "screens/treasure/Treasures.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

using lineup::LineupPages;

constexpr HandleKey kChangeOutfit = replyKey("CampScene", 2), kChangeMember = replyKey("CampScene", 3);
constexpr int kEntryBlockerPriority = -255, kAnyTouchPriority = -2000;

constexpr tutorial::Step kVisitSecondPosition{1, 2}, kFillSecondPosition{1, 3}, kSecondPositionFilled{1, 5};
constexpr tutorial::Step kVisitThirdPosition{4, 9}, kFillThirdPosition{4, 10}, kThirdPositionFilled{4, 12};
constexpr tutorial::Step kBackFromLevelUp{4, 17};
constexpr tutorial::Step kTryAutoEquip{7, 2}, kAutoEquipped{7, 3}, kBackFromStrengthen{7, 7};
constexpr tutorial::Step kOpenMountSlot{8, 11}, kMountChosen{8, 13};
constexpr tutorial::Step kVisitFourthPosition{9, 2};

// Kept in the client's state, outside the scene: written when the scene exits and read by
// firstPage when the next one is built.
struct LineupMemory {
    int page = 1;
};

// A remembered page above kLineupSize is no hero's position, so the scene opens on 1 instead.
// During the two steps below, an empty remembered position gives 1 as well. Roles count from 0 and
// pages from 1, so page 3 looks at role 2.
int firstPage() {
    const int page = client().state<LineupMemory>().page;
    if (page > kLineupSize) return 1;
    // These steps point at controls that only work under a hero.
    const bool needsHero = tutorial::atAny({kTryAutoEquip, kOpenMountSlot});
    return needsHero && global().playerTeamInfo.getRoleAt(page - 1).isEmpty() ? 1 : page;
}

// Joins the pages, which draw and report taps, to the panels and the server. A tap leads to a
// panel, the choice made there to a request, and the reply goes into the global state before the
// pages redraw from it. Changes of gear and buddies share `change`; a new team member has a path
// of his own, because the cards and the strip must be drawn again too.
class CampScene : public Screen {
public:
    CampScene() : Screen("camp/ui_06"), pages_(node("all").add<LineupPages>(global(), firstPage())) {
        // Setting the callbacks after the pages are built is early enough, since onSettled is
        // called from an action that starts in a later update.
        pages_.onCardTap = [this] { tapCard(); };
        pages_.onSettled = [this] { guideToEmptyCard(); };
        pages_.onTap("campBtn", [this] { showAdjustCamp(*this); });
        pages_.onTap("autoEquipBtn", [this] { autoEquip(); });
        for (const lineup::SlotButton& button : lineup::kSlotButtons) {
            pages_.onTap(button.name, [this, slot = button.slot] { tapSlot(slot); });
        }
        pages_.buddies().onSlotTap([this](int slot) { tapBuddy(slot); });
        onExit([this] { client().state<LineupMemory>().page = pages_.page(); });
        playEntry();
    }

private:
    // Heroes.

    void tapCard() {
        const RoleInfo member = pages_.member();
        if (member.isEmpty()) return handTeamMember();
        showHeroInfo(*this, member.getTid(), member.getId(), HeroInfoMode::Member,
                     [this](HeroOption) { handTeamMember(); });
    }

    void handTeamMember() {
        showBuddySelectPanel(*this, HeroPlace::Position, [this](const RoleInfo& hero) {
            request(*this, endpoint::updatePositionRole, {{"position", pages_.position()}, {"id", hero.getId()}},
                    kChangeMember, [this](const ReplyEnvelope& reply) {
                        // The state must hold the reply first: showNewMember draws from it, and
                        // the guide then asks the pages for the member.
                        setGlobalData(reply.data);
                        pages_.showNewMember();
                        guideOnFromNewMember();
                    });
        });
    }

    void tapBuddy(int slot) {
        const RoleInfo buddy = global().playerTeamInfo.getBuddyAt(slot);
        if (buddy.isEmpty()) return pickBuddy(slot);
        showHeroInfo(*this, buddy.getTid(), buddy.getId(), HeroInfoMode::Buddy, [this, slot](HeroOption option) {
            if (option == HeroOption::Replace) return pickBuddy(slot);
            equipBuddies(slot, kNoId);
        });
    }

    void pickBuddy(int slot) {
        showBuddySelectPanel(*this, HeroPlace::BuddySlot,
                             [this, slot](const RoleInfo& hero) { equipBuddies(slot, hero.getId()); });
    }

    void equipBuddies(int slot, InstanceId hero) { change(endpoint::updateBuddy, {{"position", slot}, {"id", hero}}); }

    // Worn things.

    bool requireMember() {
        if (!pages_.member().isEmpty()) return true;
        autoDialog(*this, "请先选择个角色上阵");
        return false;
    }

    void tapSlot(WearSlot slot) {
        if (!requireMember()) return;
        const InstanceId id = lineup::wornId(global(), pages_.position(), slot);
        const auto chosen = [this, slot, id](WornOption option) { handOptionToEquip(option, slot, id); };
        if (isTreasureSlot(slot)) {
            // If the id finds nothing, control falls through to pickGear at the end, for treasures
            // and for equipment alike.
            if (const auto worn = global().playerTreasuresInfo.getTreasureById(id)) {
                return showTreasuresInfo(*this, worn->getTid(), id, chosen);
            }
        } else if (const auto worn = global().playerEquipInfo.getEquipById(id)) {
            clearHelpResource();
            return showEquipInfo(*this, worn->getTid(), id, chosen);
        }
        pickGear(slot, kNoId);
    }

    void handOptionToEquip(WornOption option, WearSlot slot, InstanceId id) {
        if (option == WornOption::Replace) return pickGear(slot, id);
        if (option == WornOption::TakeOff) return requestToEquip(slot, kNoId);
        // The options that remain here leave the scene, so the piece and the scene to return to
        // are stored before the switch.
        global().selectedEquipId = id;
        global().backScene = "CampScene";
        switchScene(option == WornOption::Strengthen ? scene::kEquipStrengthen : scene::kEquipEnchant);
    }

    void pickGear(WearSlot slot, InstanceId replaced) {
        const auto wear = [this, slot](const Collectible& gear) { requestToEquip(slot, gear.getId()); };
        if (isTreasureSlot(slot)) return showTreasureSelectPanel(*this, slot, wear, replaced);
        showEquipSelectPanel(*this, slot, wear, replaced);
    }

    // `kNoId` empties the slot.
    void requestToEquip(WearSlot slot, InstanceId id) {
        // An `id` goes along only when something is put on; taking off has its own endpoint, which
        // is sent just the position and the slot.
        Query query{{"position", pages_.position()}, {"index", static_cast<int>(slot)}};
        if (id != kNoId) query.add("id", id);
        change(id != kNoId ? endpoint::updatePositionEquipment : endpoint::updatePositionEquipmentOff, query);
        tutorial::spotlightAt(kMountChosen, *this, button("mainpvpbg"));
    }

    void autoEquip() {
        if (!requireMember()) return;
        const std::vector<lineup::WearChange> changes = lineup::autoEquipChanges(global(), pages_.position());
        Query query{{"position", pages_.position()}};
        // Two passes in the same order, so that the nth entry of `indexs` belongs to the nth of
        // `ids`: putting piece 70 in slot 1 and piece 81 in slot 3 gives indexs 1, 3 and ids 70,
        // 81.
        for (const lineup::WearChange& piece : changes) query.add("indexs", static_cast<int>(piece.slot));
        for (const lineup::WearChange& piece : changes) query.add("ids", piece.id);
        if (!changes.empty()) change(endpoint::updatePositionEquipmentAuto, query);
        if (tutorial::spotlightAt(kAutoEquipped, *this, pages_.button("weaponBtn"))) tutorial::markDone("help7");
    }

    // The bonds stand outside the pages' staged redraw and are drawn here at once; asking for the
    // page already shown restarts that redraw, which brings the worn items and texts up to date.
    // The hero figures are not drawn again, so a change of team members must not come this way.
    void change(std::string_view path, const Query& query) {
        request(*this, path, query, kChangeOutfit, [this](const ReplyEnvelope& reply) {
            setGlobalData(reply.data);
            pages_.buddies().resetJiBanPanel();
            pages_.showPage(pages_.page(), false);
        });
    }

    // The tutorial.

    void playEntry() {
        clearHelpResource();
        // The blocker gets a touch handler only from step 1 on, for the time the entry animation
        // plays. It goes before the guide starts, so that it cannot take the touches the guide
        // asks for.
        Node& blocker = add();
        if (tutorial::current().step > 0) blocker.setTouchHandler({.priority = kEntryBlockerPriority});
        play("01", [this, &blocker] {
            blocker.removeFromParent();
            guideOnEntry();
        });
    }

    void guideOnEntry() {
        guideToPage(kVisitSecondPosition, 2, [] { tutorial::advance(); });
        guideToPage(kVisitThirdPosition, 3, [] { tutorial::advance(); });
        guideToPage(kVisitFourthPosition, 4, [] {
            tutorial::markDone("help9");
            clearHelpResource();
            tutorial::finish();
        });
        tutorial::spotlightAt(kBackFromLevelUp, *this, button("mainfubenbg"));
        tutorial::spotlightAt(kTryAutoEquip, *this, pages_.button("autoEquipBtn"));
        tutorial::spotlightAt(kBackFromStrengthen, *this, button("mainfubenbg"));
        tutorial::spotlightAt(kOpenMountSlot, *this, pages_.button("horseBtn"));
    }

    // Does nothing unless the step is current, the strip has a cell for the page and the page is
    // an open position. The page is asked for before `touched` moves the tutorial on.
    void guideToPage(tutorial::Step step, int page, Callback touched) {
        Node* cell = pages_.headCell(page);
        if (!tutorial::at(step) || !cell || !lineup::Pages(global()).isPosition(page)) return;
        highLightArea(*this, *cell, [this, page, touched = std::move(touched)] {
            pages_.showPage(page, true);
            touched();
        });
    }

    // Runs when the pages have settled, so the card is highlighted at its resting place.
    void guideToEmptyCard() {
        if (!tutorial::atAny({kFillSecondPosition, kFillThirdPosition})) return;
        const int page = tutorial::at(kFillSecondPosition) ? 2 : 3;
        // The step is left as it is here, so that coming back to the right page tries again.
        if (pages_.page() != page || !pages_.isOnPosition() || !pages_.member().isEmpty()) return clearHelpResource();
        highLightArea(*this, pages_.card(page));
        tutorial::advance();

        // A catcher for one touch: it removes itself and opens the hero choice wherever the finger
        // lands, not only on the card.
        Node& anyTouch = add();
        anyTouch.setTouchHandler({.priority = kAnyTouchPriority, .began = [this, &anyTouch](const Touch&) {
                                      anyTouch.removeFromParent();
                                      handTeamMember();
                                      return true;
                                  }});
    }

    void guideOnFromNewMember() {
        if (tutorial::spotlightAt(kSecondPositionFilled, *this, button("mainfubenbg"))) tutorial::markDone("help1");
        if (!tutorial::at(kThirdPositionFilled) || !pages_.isOnPosition()) return;
        tutorial::markDone("help4_3");
        // The recruit is copied into the callback, so turning the page meanwhile does not change
        // whose panel opens.
        highLightArea(*this, pages_.card(pages_.page()), [this, recruit = pages_.member()] {
            showHeroInfo(*this, recruit.getTid(), recruit.getId(), HeroInfoMode::Member);
        });
        tutorial::advance();
    }

    LineupPages& pages_;
};

}  // namespace

void campSceneInit(Node& parent) {
    parent.add<CampScene>();
}

const SceneEntry entry{scene::kLineup, campSceneInit};

}  // namespace vesk

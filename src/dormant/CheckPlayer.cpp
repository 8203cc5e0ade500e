// The older lineup viewer. Like the live one it keeps the other player in a state of its own, so that there is nothing
// of the player's to put back when it leaves.
#include "base/Log.h"
#include "dormant/Carousel.h"
#include "dormant/Screens.h"
#include "dormant/Toolkit.h"
#include "screens/camp/LineupRules.h"
#include "screens/hero/Hero.h"
#include "ui/Icons.h"
#include "ui/RichText.h"
#include "ui/RowList.h"

namespace vesk::dormant {
namespace {

constexpr HandleKey kFetch = replyKey("CheckPlayer", 1), kIgnore = replyKey("CheckPlayer", 2),
                    kMerge = replyKey("CheckPlayer", 3);
// By slot, the level that the viewed player needs: at level 35 slots 0 and 1 are open, and slot 2
// reads "40级开启".
constexpr int kBuddyLevels[kLineupSize] = {20, 30, 40, 50, 60, 80};
constexpr Color kMetName{255, 0, 0}, kMetText{0, 255, 0}, kMemberName{255, 100, 0};
constexpr std::pair<WearSlot, const char*> kWornPlaces[] = {
    {WearSlot::Helmet, "headP"},    {WearSlot::Weapon, "wepon"}, {WearSlot::Necklace, "bozi"},
    {WearSlot::Clothes, "clothes"}, {WearSlot::Horse, "book"},   {WearSlot::Book, "horse"}};

// The bonds come from the owner's own manager, so they are judged by the viewed player's state and
// not by the global one.
std::vector<JiBanInfo> bondsOf(const PlayerState& owner, const RoleInfo& member) {
    return owner.rolesManager().getJiBanInfoById(member.getId(), member.getTid());
}

std::string rankText(const RoleInfo& hero) {
    return hero.getRank() > 0 ? fmt::format("+{}", hero.getRank()) : "";
}

// Level, rank and bonds count; nothing worn does.
Stats bareStats(const RoleInfo& member, const std::vector<JiBanInfo>& bonds) {
    Stats stats;
    stats.addTemplate(*member.getRole(), member.getLevel() - 1, member.getLevel(), member.getRank());
    for (const JiBanInfo& bond : bonds) {
        if (!bond.met) continue;
        // Shares are in hundredths: one of 100 adds 1 to the rate. Met bonds add up, and a bond
        // without a share for some stat leaves that stat alone.
        stats.hpRate += bond.hpShare.value_or(0) / 100;
        stats.atkRate += bond.atkShare.value_or(0) / 100;
        stats.defRate += bond.defShare.value_or(0) / 100;
    }
    return stats;
}

// Serves equipment and treasures alike, as both have a tid, a level, a name and a star. Nothing
// found leaves the place bare.
template <class Thing>
void showWorn(Node& place, const std::optional<Thing>& thing) {
    constexpr int kGlowingStar = 4;
    if (!thing) return;
    Node& card = showIn(place, getIconByTidLevelRankName(thing->getTid(), thing->getLevel(), 0, thing->getName()));
    if (thing->getStar() >= kGlowingStar) card.add<Layout>("parts/ui_equipment_03");
}

// An empty position shows only its frames.
std::unique_ptr<Node> memberPage(const PlayerState& owner, int position) {
    auto page = std::make_unique<Layout>("dormant/member_page");
    for (const auto& [slot, place] : kWornPlaces) {
        const InstanceId id = lineup::wornId(owner, position, slot);
        // Treasures and equipment are kept in separate stores, so the slot decides where the id is
        // looked up.
        if (isTreasureSlot(slot)) {
            showWorn(page->node(place), owner.playerTreasuresInfo.getTreasureById(id));
        } else {
            showWorn(page->node(place), owner.playerEquipInfo.getEquipById(id));
        }
    }
    const RoleInfo member = owner.playerTeamInfo.getRoleAt(position);
    // bareStats dereferences getRole(), so a position without one must leave before it.
    if (!member.getRole()) return page;

    showBody(page->node("figure"), member.getTid());
    page->label("cardName").setText(member.getName()).setColor(member.getNameColor());
    page->setText("rank", rankText(member));
    page->setText("levelText", member.getShowLevel());
    showStars(page->node("starParent"), member.getStar(), {.pitch = 15, .anchor = anchor::kCentre});

    const std::vector<JiBanInfo> bonds = bondsOf(owner, member);
    for (std::size_t index = 0; index < bonds.size(); ++index) {
        // Bond 0 goes to "jiban1". A hero with more bonds than the page has labels shows only
        // those that fit, as `find` gives null for the rest.
        Label* name = page->find<Label>(fmt::format("jiban{}", index + 1));
        if (name) name->setText(bonds[index].name).setColor(bonds[index].met ? kMetName : kWhite);
    }
    const Stats stats = bareStats(member, bonds);
    page->setNumber("hpText", stats.getTotalHp());
    page->setNumber("atkText", stats.getTotalAtk());
    page->setNumber("pdefText", stats.getTotalPdef());
    page->setNumber("mdefText", stats.getTotalMdef());
    return page;
}

void showBondList(ScrollView& scroll, const PlayerState& owner) {
    constexpr float kGap = 3;
    Node& list = scroll.content().add();
    float length = 0;
    const auto hang = [&](Node& line) { length += line.setPosition(0, -length).size().height + kGap; };
    for (const RoleInfo& member : owner.playerTeamInfo.getTeamRoles()) {
        if (member.isEmpty()) continue;
        Layout& heading = list.add<Layout>("camp/bond_heading");
        heading.label("member").setText(member.getName()).setColor(kMemberName);
        hang(heading);
        for (const JiBanInfo& bond : bondsOf(owner, member)) {
            const TextRun name{bond.name + ":", bond.met ? kMetName : kWhite},
                text{bond.desc, bond.met ? kMetText : kWhite};
            hang(list.addChild(createRichText({name, text}, {.width = scroll.size().width})));
        }
    }
    // Lifts the list by its whole length, so the two lines of that example stand at 46 and 23 in
    // the content.
    list.setPosition(0, length);
    scroll.setContentLength(length);
}

std::unique_ptr<Node> buddiesPage(const PlayerState& owner) {
    auto page = std::make_unique<Layout>("dormant/buddies_page");
    for (int slot = 0; slot < kLineupSize; ++slot) {
        Node& place = page->node(fmt::format("buddy{}", slot + 1));
        const RoleInfo buddy = owner.playerTeamInfo.getBuddyAt(slot);
        // The level is tested first, so a locked slot shows its caption even if it holds a buddy.
        // An open slot without one stays blank.
        if (owner.playerInfo.getLevel() < kBuddyLevels[slot]) {
            showIn(place, std::make_unique<Label>(fmt::format("{}级开启", kBuddyLevels[slot]), 9));
        } else if (!buddy.isEmpty()) {
            showIn(place, getIconByTidLevelRankName(buddy.getTid(), -1, buddy.getRank(), buddy.getName()));
        }
    }
    showBondList(page->scrollView("bondList"), owner);
    return page;
}

// The carousel has no card for the locked position, so a swipe passes over it.
class CheckPlayer : public View {
public:
    // Only sends the request: pages_ and carousel_ stay empty until the reply reaches showLineup.
    explicit CheckPlayer(std::int64_t playerId) : View("dormant/ui_06_03") {
        onTap("campBtn", [this] { removeFromParent(); });
        onExit([] { log::info("查看对方结束"); });
        request(*this, endpoint::getTargetData, {{"targetId", playerId}}, kFetch,
                [this](const ReplyEnvelope& reply) { showLineup(reply.data); }, {.whenGone = nullptr});
    }

private:
    void showLineup(const Json& data) {
        target_.setGlobalData(data);
        if (!target_.hasPlayer()) return autoDialog(*this, "无法查看对方阵容");
        // Must be filled before the carousel is added: its constructor turns to card 0 at once,
        // which runs makeCard and `shown`, and both read pages_.
        pages_.emplace(target_);
        setText("viewTitle", target_.playerInfo.name + "的阵容");

        // With three open positions, cards 0 to 2 are members and card 3, the last, holds the
        // buddies.
        const auto makeCard = [this](int card) {
            return card < pages_->open ? memberPage(target_, card) : buddiesPage(target_);
        };
        carousel_ = node("cardParent")
                        .add<Carousel>(Carousel::Source{.count = pages_->open + 1,
                                                        .swipeTravel = kDesignWidth / 5,
                                                        .makeCard = makeCard,
                                                        .shown = [this](int card) { markLater(card); },
                                                        .tapped = [this](int card) { showDetails(card); }});
        showHeads(1);
    }

    // Pages count from 1 and roles from 0. A cell compares its own page with the marked one, so
    // moving the marker means filling the strip again.
    void showHeads(int markedPage) {
        const auto fill = [this, markedPage](View& cell, int index) {
            const int page = index + 1;
            const RoleInfo member = target_.playerTeamInfo.getRoleAt(index);
            cell.setName(fmt::format("page{}", page));
            Node& head = cell.emptied("head");
            if (pages_->isPosition(page) && !member.isEmpty()) showIcon(head, member.getTid());
            if (page == pages_->buddies()) showIn(head, getSmallFriendHeadIcon());
            cell.setText("opensAt", pages_->isLocked(page) ? lockedText() : "");
            cell.show("marker", page == markedPage);
        };
        const auto choose = [this](int index) {
            if (pages_->isLocked(index + 1)) return autoDialog(*this, lockedText());
            // The clamp in turnTo covers the gap that a locked page leaves: with three open
            // positions, page 4 locked and the buddies on page 5, index 4 exceeds the last card,
            // 3, and lands on it.
            carousel_->turnTo(index);
        };
        showRows(tableView("headPanel"), "dormant/head_cell", pages_->buddies(), fill,
                 {.keepPlace = true, .tapped = choose});
    }

    std::string lockedText() const { return fmt::format("{}级开启", pages_->nextOpensAt); }

    void markLater(int card) {
        constexpr double kMarkerDelay = 0.2;
        // The delay equals the carousel's turn time, so the marker moves when the card has come to
        // rest. The page is worked out now, in the capture.
        after(kMarkerDelay, [this, page = card < pages_->open ? card + 1 : pages_->buddies()] { showHeads(page); });
    }

    void showDetails(int card) {
        const RoleInfo member = target_.playerTeamInfo.getRoleAt(card);
        // A tap on the buddies' card or on an empty position does nothing.
        if (card < pages_->open && member.getRole()) showHeroInfo(*this, target_, member.getTid());
    }

    // Takes the tables from the global state and nothing else: showLineup writes the reply here,
    // and the pages read from here.
    PlayerState target_{global().sharedTables()};
    std::optional<lineup::Pages> pages_;
    Handle<Carousel> carousel_;
};

}  // namespace

// The handlers are set before the view is added, because its constructor sends a request at once.
void checkPlayer(Node& parent, std::int64_t playerId) {
    setReplyHandler(kIgnore, [](const ReplyEnvelope&) {});
    setReplyHandler(kMerge, mergeReply);
    parent.add<CheckPlayer>(playerId);
}

}  // namespace vesk::dormant

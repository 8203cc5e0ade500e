/*
 * Shows a lineup as pages side by side: a card for each open position, then the buddies. showPage
 * only notes the wanted page; updateCard does the work over the next updates, first sliding the
 * layers and the strip, then the worn items, then the texts. A touch in the band drags the layers
 * directly, and its release turns the page, puts it back or counts as a tap. Cards and head cells
 * are drawn from the owner's state, so that must be current before they are drawn again.
 */
#include "screens/camp/LineupPages.h"

#include "engine/Action.h"
#include "ui/Icons.h"
#include "ui/RowList.h"

namespace vesk::lineup {
namespace {

constexpr float kPageWidth = kDesignWidth;
constexpr float kSwipeTravel = kPageWidth / 5, kTapTravel = 5;
constexpr double kSlideSeconds = 0.2;
constexpr float kLargestCardScale = 1.3f;
// The name plate stands this far over the band's top, or inside it under the strip where the screen is short.
constexpr float kHeadingRise = 14, kHeadingDrop = 13, kHeadingHalf = 11;
constexpr float kStripGap = 1;

// Stops a slide still under way, so that the latest target wins. An animated slide speeds up to
// the midpoint and slows down from there, 0.1 seconds for each half; y stays as it is.
void slideTo(Node& node, float x, bool animate) {
    const Vec2 target{x, node.position().y};
    node.stopAllActions();
    if (!animate) {
        node.setPosition(target);
        return;
    }
    const Vec2 halfway = mix(node.position(), target, 0.5f);
    node.run(act::sequence({act::moveTo(kSlideSeconds / 2, halfway).eased(Ease::ExponentialIn),
                            act::moveTo(kSlideSeconds / 2, target).eased(Ease::ExponentialOut)}));
}

}  // namespace

LineupPages::LineupPages(const PlayerState& owner, int firstPage)
    : View("camp/pages"),
      owner_(owner),
      pages_(owner),
      buddies_(node("buddiesLayer").add<BuddiesPage>(owner)),
      page_(pages_.isPosition(firstPage) || firstPage == pages_.buddies() ? firstPage : 1) {
    // The strip is filled first because fitAroundBand reads the length of its content, and the
    // cards wait for the height which that gives.
    initRoleHeadScroll();
    const float cardRoom = fitAroundBand();
    for (int page = 1; page <= pages_.open; ++page) {
        Node& card = node("cardParent").add<Layout>("camp/card").setTag(page);
        // A card 400 high in 360 points of room is drawn at 0.9; with 600 points it would be 1.5
        // and is held to 1.3.
        const float scale = std::min(cardRoom / card.size().height, kLargestCardScale);
        card.setPosition((static_cast<float>(page) - 0.5f) * kPageWidth, card.size().height * scale / 2);
        card.setScale(scale);
        drawCard(page);
    }

    const auto released = [this](const Touch& touch) { release(touch.travel().x); };
    // A cancelled touch runs the same release as a lifted one, so the layers are not left between
    // two pages.
    setTouchHandler({.swallows = false,
                     .began = [this](const Touch& touch) { return node("touchBand").hits(touch.position); },
                     .moved = [this](const Touch& touch) { drag(touch.travel().x); },
                     .ended = released,
                     .cancelled = released});
    onUpdate([this](double) { updateCard(); });
    // Puts the layers in place at once; showPage alone would leave that to the first update.
    slide(0, false);
    showPage(page_, false);
}

// The touch band is fixed from the screen's foot, so the strip, the name plate and the slots make room around it.
// Gives the height that a card may take: the band's, less the name plate where that has to come inside it.
float LineupPages::fitAroundBand() {
    const Rect band = node("touchBand").boxInParent();
    Node& strip = node("strip");
    const float stripRoom = strip.position().y - band.top() - kStripGap;
    if (stripRoom < strip.size().height) {
        // Drawn smaller, the strip still spans the screen and shows as many cells more.
        const float scale = stripRoom / strip.size().height;
        TableView& cells = tableView("headPanel");
        cells.setSize({std::min(cells.size().width / scale, cells.contentLength()), cells.size().height});
        // Dividing the width by the scale keeps the drawn width: at 0.8 a strip 600 wide becomes
        // 750 of its own units, drawn as 600 again.
        strip.setSize({strip.size().width / scale, strip.size().height}).setScale(scale);
        sprite("stripBand").setPosition(strip.size().width / 2, strip.size().height / 2);
        sprite("stripBand").setSize(strip.size());
        cells.setPosition(strip.size().width / 2, cells.position().y);
    }
    // Read after the strip has its final scale, since the slots and the name plate are placed by
    // it.
    const float stripFoot = strip.boxInParent().y;

    // The slots stand in two columns of three from the stats to the strip.
    Node& stage = node("stage");
    const float stageHeight = stripFoot - stage.position().y;
    stage.setSize({stage.size().width, stageHeight});
    // A slot reaches 30 points under its centre, its name plate included, and 20 over it.
    constexpr float kSlotFoot = 32, kSlotHead = 21;
    constexpr std::string_view kColumns[][3] = {{"headBtn", "weaponBtn", "horseBtn"},
                                                {"nickBtn", "clothBtn", "bookBtn"}};
    for (const auto& column : kColumns) {
        for (std::size_t row = 0; row < 3; ++row) {
            Node& slot = *node(fmt::format("mark{}", column[row])).parent();
            // The rows get shares of 1, 0.5 and 0. A stage 353 high leaves 300 to share out, so
            // the slots stand at 332, 182 and 32.
            const float share = 1 - static_cast<float>(row) / 2;
            slot.setPosition(slot.position().x, kSlotFoot + share * (stageHeight - kSlotFoot - kSlotHead));
        }
    }

    Node& heading = node("nameHeading");
    // With a band from 0 to 500 and the strip's foot at 520, the plate goes to 507 instead of 514,
    // and a card gets 496 points instead of the band's 500.
    const float headingY = std::min(band.top() + kHeadingRise, stripFoot - kHeadingDrop);
    heading.setPosition(heading.position().x, headingY);
    return std::min(band.height, headingY - kHeadingHalf - band.y);
}

void LineupPages::showPage(int page, bool animate) {
    page_ = page;
    animate_ = animate;
    redraw_ = Redraw::Settle;
}

void LineupPages::showNewMember() {
    for (int page = 1; page <= pages_.open; ++page) drawCard(page);
    memberCard_.displayCardInfoText(position());
    buddies().resetJiBanPanel();
    initRoleHeadScroll();
}

Node* LineupPages::headCell(int page) const {
    return rowAt(tableView("headPanel"), page - 1);
}

// Cards exist for pages 1 to `pages_.open` alone; for another page there is no child to
// dereference.
Layout& LineupPages::card(int page) const {
    return static_cast<Layout&>(*node("cardParent").childByTag(page));
}

void LineupPages::initRoleHeadScroll() {
    showRows(tableView("headPanel"), "camp/head_cell", pages_.buddies(),
             [this](View& cell, int index) { fillHeadCell(cell, index + 1); },
             {.keepPlace = true, .tapped = [this](int index) { tapHeadCell(index + 1); }});
}

void LineupPages::fillHeadCell(View& cell, int page) const {
    cell.setName(fmt::format("page{}", page));
    Node& head = cell.emptied("head");
    if (pages_.isPosition(page)) {
        const RoleInfo member = owner_.playerTeamInfo.getRoleAt(page - 1);
        showIn(head, member.isEmpty() ? getAddIcon() : getIconByTid(member.getTid()));
    }
    cell.setText("opensAt", pages_.isLocked(page) ? fmt::format("{}级\n开启", pages_.nextOpensAt) : "");
    cell.show("buddies", page == pages_.buddies());
    markHeadCell(cell, page);
}

void LineupPages::markHeadCell(View& cell, int page) const {
    cell.show("mask", page != page_);
    cell.show("shownMark", page == page_);
}

void LineupPages::tapHeadCell(int page) {
    if (pages_.isLocked(page)) return autoDialog(*this, fmt::format("{}级开启", pages_.nextOpensAt));
    showPage(page, true);
}

void LineupPages::drawCard(int page) {
    const RoleInfo member = owner_.playerTeamInfo.getRoleAt(page - 1);
    card(page).show("nobody", member.isEmpty());
    card(page).show("markHero", !member.isEmpty());
    Node& figure = card(page).emptied("figure");
    if (!member.isEmpty()) showBody(figure, member.getTid());
}

void LineupPages::updateCard() {
    // Does one stage an update. `redraw_` moves on before the work, so a showPage called from
    // inside that work is not overwritten.
    switch (redraw_) {
        case Redraw::Done: return;
        case Redraw::Settle: redraw_ = Redraw::WornItems; return formatPostions(animate_);
        case Redraw::WornItems: redraw_ = Redraw::Texts; return memberCard_.equipAllClotes(position());
        case Redraw::Texts: redraw_ = Redraw::Done; return memberCard_.displayCardInfoText(position());
    }
}

void LineupPages::formatPostions(bool animate) {
    slide(0, animate);

    // The strip keeps the shown page's cell in its middle, as far as its ends allow.
    TableView& strip = tableView("headPanel");
    for (int page = 1; page <= pages_.buddies(); ++page) {
        if (View* cell = rowAt(strip, page - 1)) markHeadCell(*cell, page);
    }
    const float cellWidth = strip.contentLength() / static_cast<float>(pages_.buddies());
    // In a strip 500 wide with cells of 100, page 4 has its middle at 350, so the offset is 250 -
    // 350 = -100.
    strip.scrollTo(strip.size().width / 2 - (static_cast<float>(page_) - 0.5f) * cellWidth, kSlideSeconds);

    // Drops the call still waiting from an earlier page change, so that quick swipes report
    // settling once, after the last.
    stopAllActions();
    run(act::sequence({act::delay(kSlideSeconds), act::call([this] {
                           if (onSettled) onSettled();
                       })}));
}

// Puts the shown page `travel` points beside its resting place. The buddies page follows the last position.
void LineupPages::slide(float travel, bool animate) {
    // Only a leftward drag on the last open position pulls the buddies in: a travel of -50 puts
    // the stats panel at -50 and the buddies 50 points short of a full page width.
    const float buddiesPulledIn = page_ == pages_.open ? std::max(-travel, 0.0f) : 0;
    const float panelX = isOnPosition() ? -buddiesPulledIn : -kPageWidth;
    slideTo(node("cardParent"), travel - static_cast<float>(position()) * kPageWidth, animate);
    slideTo(node("proptyPanel"), panelX, animate);
    slideTo(node("buddiesLayer"), panelX + kPageWidth, animate);
}

void LineupPages::drag(float travel) {
    if (isOnPosition()) slide(travel, false);
}

void LineupPages::release(float travel) {
    int page = page_;
    if (travel > kSwipeTravel) page = pages_.previous(page_);
    if (travel <= -kSwipeTravel) page = pages_.next(page_);
    if (page != page_) return showPage(page, false);

    // The page stays the same, so the layers go back without a slide. A travel under 5 points on a
    // position is a tap as well.
    formatPostions(false);
    if (std::abs(travel) >= kTapTravel || !isOnPosition()) return;
    global().backScene = "CampScene";
    if (onCardTap) onCardTap();
}

}  // namespace vesk::lineup

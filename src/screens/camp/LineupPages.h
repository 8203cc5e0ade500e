// Shows any player's lineup, one page at a time: the head strip, the card carousel and the buddies page.
// It changes nothing; the screen around it binds the buttons and sends the requests.
#pragma once

#include "screens/camp/BuddiesPage.h"
#include "screens/camp/LineupRules.h"
#include "screens/camp/MemberCard.h"

namespace vesk::lineup {

class LineupPages : public View {
public:
    // A first page that cannot be shown becomes page 1.
    LineupPages(const PlayerState& owner, int firstPage);

    int page() const { return page_; }
    int position() const { return page_ - 1; }  // as the server counts
    bool isOnPosition() const { return pages_.isPosition(page_); }
    RoleInfo member() const { return owner_.playerTeamInfo.getRoleAt(position()); }

    // Redraws over the next three frames. A call meanwhile starts again.
    void showPage(int page, bool animate);
    // Redraws at once what a new hero on the shown position changes.
    void showNewMember();

    BuddiesPage& buddies() const { return *buddies_; }
    Node* headCell(int page) const;  // null while it is out of view
    Layout& card(int page) const;    // of a position's page

    Callback onCardTap;  // only on a position's page
    Callback onSettled;  // a page has come to rest

private:
    enum class Redraw { Done, Settle, WornItems, Texts };

    float fitAroundBand();
    void initRoleHeadScroll();
    void fillHeadCell(View& cell, int page) const;
    void markHeadCell(View& cell, int page) const;
    void tapHeadCell(int page);
    void drawCard(int page);

    void updateCard();
    void formatPostions(bool animate);
    void slide(float travel, bool animate);
    void drag(float travel);
    void release(float travel);

    const PlayerState& owner_;
    const Pages pages_;
    MemberCard memberCard_{*this, owner_};
    Handle<BuddiesPage> buddies_;
    int page_;
    Redraw redraw_ = Redraw::Done;
    bool animate_ = false;
};

}  // namespace vesk::lineup

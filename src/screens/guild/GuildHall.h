// The screen of a guild's member, which holds the guild's records, and the popups that open over it.
#pragma once

#include "screens/guild/GuildRules.h"
#include "ui/Screen.h"

namespace vesk {

// Every guild request goes this way: it has no key, and its reply is never merged into the player's state.
void askGuild(Node& owner, std::string_view path, const Query& query, std::function<void(const Json& data)> handler);

// Every guild popup closes at a tap beside it.
class GuildPopup : public Popup {
public:
    explicit GuildPopup(std::string_view layout);
};

class GuildHall : public Screen {
public:
    GuildHall();

    // The records last from one visit to the next, so the buttons act on the last ones known, or as for a member
    // while none has come.
    const GuildRecords& records() const;
    // Takes the two records from a reply. False, and nothing changes, when it lacks them.
    bool takeRecords(const Json& data);
    void updateUI();

    // Goes to the home screen, where the farewell is shown.
    void leaveForGood(const std::string& farewell);
};

void showHeadquarters(GuildHall& hall);
void showTemple(GuildHall& hall);
void showMembers(GuildHall& hall);
void showApplications(GuildHall& hall);
void showManagement(GuildHall& hall);

}  // namespace vesk

// The frame that all battles share: the map, the field, the turn label, the speed and skip buttons, and the banners.
// It has the window's coordinates. While it is on show, the time scale is the battle speed.
#pragma once

#include "screens/battle/BattleField.h"
#include "ui/DialogManager.h"
#include "ui/Screen.h"

namespace vesk::battle {

// What the battles keep for the whole run.
struct BattleSettings {
    int speed = 1;
};

// A story dialogue over it leaves the cards' names in view, and as much of the cards as it can.
class BattleStage : public Node, public TalkBackdrop {
public:
    // Without controls there are no buttons, and the kept speed holds whatever the player's level.
    explicit BattleStage(bool hasControls = true);

    InView inView() const override;

    Node& map() const { return map_; }  // in map units, from the middle of the window's foot
    BattleField& field() const { return field_; }
    View& ui() const { return ui_; }

    // Replaces the map's content, and undoes its scrolling.
    Layout& changeMap(std::string_view layout);
    void showTurn(int turn);
    void showWaveBanner(const std::string& name, std::size_t wave, std::size_t waves, Callback done);
    void showTotalDamage(const std::string& total, Callback done);

    // Asked at every press of the skip button.
    std::function<bool()> mayJump;
    // A playback has started and was not skipped. It stays set when one ends by itself, so that a skip asked for
    // between two waves is carried out by the next.
    bool play = false;
    bool jump = false;  // a skip waits for a playback to carry it out

private:
    void setSpeed(int speed);
    void askForSkip();

    Node& ground_;  // the map and the field, which a heavy hit shakes together
    Node& map_;
    BattleField& field_;
    View& ui_;
};

// Starts the music even if it is the one that the last result panel stopped.
void playBattleMusic(std::string_view name);
void resetTimeScale();

}  // namespace vesk::battle

// All music and sound effects, behind the player's two switches. Names work with or without their file ending.
#pragma once

#include <string>
#include <string_view>

namespace vesk {

namespace sound {
inline constexpr std::string_view kNone;
inline constexpr std::string_view kButton = "button_01";      // confirm and action buttons, cells
inline constexpr std::string_view kClose = "guanbi";          // close and back buttons
inline constexpr std::string_view kBackdrop = "common_back";  // a tap beside a popup
inline constexpr std::string_view kToast = "common_alert";
inline constexpr std::string_view kTab = "common_popup_small";     // another tab or page chosen
inline constexpr std::string_view kPopup = "common_popup_window";  // a popup that opens with a flourish
}  // namespace sound

class MusicManager {
public:
    MusicManager();

    bool getSoundOpen() const { return soundOpen_; }
    bool getMusicOpen() const { return musicOpen_; }
    void setSoundStatus(bool isOpen) { soundOpen_ = isOpen; }
    void setMusicStatus(bool isOpen);  // switching on restarts the current music
    // Switches off what the preferences hold as off; it never switches anything on.
    void applyStoredSwitches();

    void playSound(std::string_view name, bool loop = false);
    void playMusic(std::string_view name,
                   bool loop = true);  // nothing when it is the current music, even a stopped one
    void stopMusic();

private:
    void startMusic(bool loop);

    std::string musicUrl_;
    bool soundOpen_ = true, musicOpen_ = true;
};

MusicManager& musicManager();
inline void playSound(std::string_view name) {
    musicManager().playSound(name);
}
inline void playMusic(std::string_view name) {
    musicManager().playMusic(name);
}

}  // namespace vesk

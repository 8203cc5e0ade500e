/*
 * Remembers which music is current and passes sound and music to the engine's audio while the
 * player's switches allow it. The current name is kept apart from whether it plays, so music
 * chosen while the switch is off starts once it is turned on.
 */
#include "ui/MusicManager.h"

#include "engine/Assets.h"
#include "frame/Client.h"
#include "net/Services.h"

namespace vesk {
namespace {

constexpr float kMusicVolume = 0.8f;

Audio& audio() {
    return client().services.audio;
}

}  // namespace

MusicManager& musicManager() {
    return client().state<MusicManager>();
}

MusicManager::MusicManager() {
    audio().setMusicVolume(kMusicVolume);
}

void MusicManager::setMusicStatus(bool isOpen) {
    musicOpen_ = isOpen;
    if (!isOpen) return stopMusic();
    if (!musicUrl_.empty()) startMusic(true);
}

// A stored value counts as off as soon as it is not empty, whatever it says.
void MusicManager::applyStoredSwitches() {
    const Preferences& preferences = client().services.preferences;
    if (!preferences.get("musicStatus").empty()) setMusicStatus(false);
    if (!preferences.get("soundStatus").empty()) setSoundStatus(false);
}

// A missing file is reported, but never stops what the sound accompanies.
void MusicManager::playSound(std::string_view name, bool loop) {
    if (!soundOpen_ || name.empty()) return;
    director().guard([&] { audio().playEffect(director().assets().soundPath(name), loop); });
}

void MusicManager::playMusic(std::string_view name, bool loop) {
    if (withoutFileEnding(name) == musicUrl_) return;
    // Stored before the switch is looked at, so that setMusicStatus(true) has a name to start.
    musicUrl_ = withoutFileEnding(name);
    if (musicOpen_) startMusic(loop);
}

void MusicManager::startMusic(bool loop) {
    director().guard([&] { audio().playMusic(director().assets().soundPath(musicUrl_), loop); });
}

void MusicManager::stopMusic() {
    audio().stopMusic();
}

}  // namespace vesk

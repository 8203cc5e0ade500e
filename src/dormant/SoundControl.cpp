/*
 * Resumes, pauses and stops sounds on the audio it is given, following the sound and music
 * switches of the music manager.
 */
#include "dormant/SoundControl.h"

#include "engine/Assets.h"
#include "engine/Director.h"
#include "ui/MusicManager.h"

namespace vesk::dormant {

void resumeSound(PausableAudio& audio, std::string_view name) {
    // With sound switched off a paused effect stays paused; stopping one, as below, needs no such
    // check.
    if (!musicManager().getSoundOpen()) return;
    director().guard([&] { audio.resumeEffect(director().assets().soundPath(name)); });
}

void stopSound(PausableAudio& audio, std::string_view name) {
    director().guard([&] { audio.stopEffect(director().assets().soundPath(name)); });
}

void handSound(PausableAudio& audio) {
    if (musicManager().getSoundOpen()) return audio.resumeEffects();
    audio.pauseEffects();
}

void handMusic(PausableAudio& audio) {
    if (musicManager().getMusicOpen()) return musicManager().setMusicStatus(true);
    audio.pauseMusic();
}

}  // namespace vesk::dormant

// Holding, resuming and stopping sounds behind the player's two switches. An effect goes by the name it was played by.
#pragma once

#include "engine/PausableAudio.h"

namespace vesk::dormant {

void resumeSound(PausableAudio& audio, std::string_view name);  // only while sound effects are on
void stopSound(PausableAudio& audio, std::string_view name);

// These bring the device in line with the switches: off pauses, and on resumes the effects or restarts the music.
void handSound(PausableAudio& audio);
void handMusic(PausableAudio& audio);

}  // namespace vesk::dormant

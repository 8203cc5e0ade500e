/*
 * Plays one piece of music and up to 24 effects at a time through SDL_mixer. Effects are decoded
 * on first use and kept by path until the end, while music is loaded afresh for each play and
 * freed when it stops. When the audio device cannot be opened device_ stays null, and the playing,
 * pausing and stopping calls then return without doing anything.
 */
#include "platform/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "base/Log.h"

namespace vesk {
namespace {

constexpr int kSampleRate = 44100, kStereo = 2, kBufferSamples = 1024;
constexpr int kEffectsAtOnce = 24;
constexpr int kAnyChannel = -1, kForever = -1;

}  // namespace

struct SdlAudio::Device {
    std::map<std::string, Mix_Chunk*> effects;  // null for a file that could not be decoded
    Mix_Music* music = nullptr;

    // Finds an effect's channels by comparing chunk pointers, as the mixer knows nothing of paths.
    // Mix_Playing also counts paused channels, so resumeEffect can find the ones it has to wake.
    std::vector<int> channelsOf(const std::string& path) const {
        std::vector<int> channels;
        const auto effect = effects.find(path);
        if (effect == effects.end()) return channels;
        for (int channel = 0; channel < kEffectsAtOnce; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect->second) channels.push_back(channel);
        }
        return channels;
    }
};

SdlAudio::SdlAudio() {
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        log::warning("there is no audio device, so the game is silent");
        return;
    }
    Mix_AllocateChannels(kEffectsAtOnce);
    device_ = std::make_unique<Device>();
}

SdlAudio::~SdlAudio() {
    if (device_) {
        // Music and effects are halted before their data is freed, and all of it is freed while
        // the mixer is still open.
        stopMusic();
        stopEffects();
        for (const auto& [path, effect] : device_->effects) Mix_FreeChunk(effect);
        Mix_CloseAudio();
    }
    Mix_Quit();
}

void SdlAudio::playEffect(const std::string& path, bool loop) {
    if (!device_) return;
    const auto [entry, isNew] = device_->effects.try_emplace(path);
    Mix_Chunk*& effect = entry->second;
    // A failed load stays in the map as null, so a bad file is read and logged once, not at each
    // play.
    if (isNew) effect = Mix_LoadWAV(path.c_str());
    if (isNew && !effect) log::warning("cannot play {}: {}", path, Mix_GetError());
    // The last argument counts extra repeats, so 0 plays the effect once. Mix_PlayMusic counts
    // plays instead, which is why playMusic passes 1 for the same result.
    if (effect) Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : 0);
}

void SdlAudio::stopEffects() {
    if (device_) Mix_HaltChannel(kAnyChannel);
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    if (!device_) return;
    stopMusic();
    device_->music = Mix_LoadMUS(path.c_str());
    if (!device_->music || Mix_PlayMusic(device_->music, loop ? kForever : 1) != 0) {
        log::warning("cannot play {}: {}", path, Mix_GetError());
    }
}

void SdlAudio::stopMusic() {
    if (!device_ || !device_->music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(std::exchange(device_->music, nullptr));
}

void SdlAudio::setMusicVolume(float volume) {
    // The mixer's scale ends at MIX_MAX_VOLUME, which is 128: 0.3 gives 38.4, cut to 38, and 1.5
    // is first clamped to 1 and gives 128.
    if (device_) Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void SdlAudio::pauseEffects() {
    if (device_) Mix_Pause(kAnyChannel);
}

void SdlAudio::resumeEffects() {
    if (device_) Mix_Resume(kAnyChannel);
}

void SdlAudio::resumeEffect(const std::string& path) {
    if (!device_) return;
    for (const int channel : device_->channelsOf(path)) Mix_Resume(channel);
}

void SdlAudio::stopEffect(const std::string& path) {
    if (!device_) return;
    for (const int channel : device_->channelsOf(path)) Mix_HaltChannel(channel);
}

void SdlAudio::pauseMusic() {
    if (device_) Mix_PauseMusic();
}

}  // namespace vesk

// Music and effects through SDL's mixer. Without an audio device it logs one line and stays silent.
#pragma once

#include "engine/PausableAudio.h"

namespace vesk {

class SdlAudio final : public PausableAudio {
public:
    SdlAudio();
    ~SdlAudio() override;

    void playEffect(const std::string& path, bool loop) override;
    void stopEffects() override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

    void pauseEffects() override;
    void resumeEffects() override;
    void resumeEffect(const std::string& path) override;
    void stopEffect(const std::string& path) override;
    void pauseMusic() override;

private:
    struct Device;

    std::unique_ptr<Device> device_;  // null when there is none
};

}  // namespace vesk

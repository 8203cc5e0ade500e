// Music and effects through SDL's mixer. Without an audio device it logs one line and stays silent.
#pragma once

#include "engine/Backend.h"

namespace vesk {

class SdlAudio final : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    void playEffect(const std::string& path, bool loop) override;
    void stopEffects() override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

private:
    struct Device;

    std::unique_ptr<Device> device_;  // null when there is none
};

}  // namespace vesk

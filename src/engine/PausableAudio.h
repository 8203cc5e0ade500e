// An audio device that can also hold sounds and reach single effects. An effect goes by its path, which stands for
// every playing copy of it.
#pragma once

#include "engine/Backend.h"

namespace vesk {

class PausableAudio : public Audio {
public:
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;
    virtual void resumeEffect(const std::string& path) = 0;
    virtual void stopEffect(const std::string& path) = 0;
    virtual void pauseMusic() = 0;  // until the next `playMusic`
};

}  // namespace vesk

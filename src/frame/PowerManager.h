// Regenerates the two energies between replies. The server owns them: each merge overwrites what was counted here.
#pragma once

#include <cstdint>

namespace vesk {

class PowerManager {
public:
    static constexpr int kStaminaCap = 150;
    static int energyCap();

    // One step; redraws the top bar when it added a point.
    static void update();

    // Milliseconds until the next point and until the cap, of stamina and of the second energy; 0 at the cap.
    static std::int64_t getCuurentPhisicalRecoverTime();
    static std::int64_t getTotalPhisicalRecoverTime();
    static std::int64_t getCuurentEnergyTime();
    static std::int64_t getTotalEnergyTime();
};

}  // namespace vesk

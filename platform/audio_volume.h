#pragma once
// Volumes of the audio layer are in hundredths of a decibel: 0 is full
// level, -9600 and below is silence.
#include <cmath>
#include <cstdint>

namespace plat {

constexpr int32_t kVolumeSilent = -9600;
constexpr int32_t kVolumeFull = 0;

inline int32_t ClampVolume(int32_t hundredthsDb) {
    return hundredthsDb > kVolumeFull ? kVolumeFull : hundredthsDb < kVolumeSilent ? kVolumeSilent : hundredthsDb;
}

// Linear gain of a volume: 10^(v / 2000); silence is exactly 0.
inline float GainOf(int32_t hundredthsDb) {
    if (hundredthsDb <= kVolumeSilent) return 0.0f;
    if (hundredthsDb >= kVolumeFull) return 1.0f;
    return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}

}  // namespace plat

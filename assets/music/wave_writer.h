#pragma once
// 44.1 kHz 16-bit stereo PCM in the game's fixed streamed-track layout: a
// 46-byte header (RIFF 12, "fmt " header 8, an 18-byte format record with
// extra size 0, "data" header 8), PCM from byte 46.
#include <cstdint>
#include <vector>

namespace music {

constexpr int kWaveHeaderBytes = 46;

std::vector<uint8_t> WriteWaveFile(const std::vector<int16_t>& interleavedStereo);

// Scales to the given peak (a fraction of full scale; 0 keeps the level) and
// rounds to 16 bits, clipping at full scale. Silence stays silence.
std::vector<int16_t> ToPcm16(const std::vector<float>& stereo, double peak);

}  // namespace music

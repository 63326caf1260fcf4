#include "assets/music/wave_writer.h"

#include <algorithm>
#include <cmath>

#include "assets/music/synth_render.h"

namespace music {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> WriteWaveFile(const std::vector<int16_t>& pcm) {
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(kWaveHeaderBytes + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    Put32(out, kWaveHeaderBytes - 8 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 18);
    Put16(out, 1);  // PCM
    Put16(out, 2);  // channels
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 4);  // average bytes a second
    Put16(out, 4);                // block align
    Put16(out, 16);               // bits a sample
    Put16(out, 0);                // extra size
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (int16_t s : pcm) Put16(out, static_cast<uint16_t>(s));
    return out;
}

std::vector<int16_t> ToPcm16(const std::vector<float>& stereo, double peak) {
    float top = 0.0f;
    for (float s : stereo) top = std::max(top, std::fabs(s));
    double scale = (peak > 0.0 && top > 1e-6f) ? peak / top : 1.0;
    std::vector<int16_t> out(stereo.size());
    for (size_t i = 0; i < stereo.size(); ++i) {
        long v = std::lround(stereo[i] * scale * 32767.0);
        out[i] = static_cast<int16_t>(std::clamp<long>(v, -32768, 32767));
    }
    return out;
}

}  // namespace music

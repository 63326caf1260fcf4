#include "platform/wave_data.h"

#include <cmath>
#include <cstring>

namespace plat {
namespace {

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }

constexpr int kSincHalfWidth = 16;  // taps on each side of the centre
constexpr double kPi = 3.14159265358979323846;

// Blackman-windowed sinc, cutoff at half the sample rate.
double Kernel(double x) {
    if (std::fabs(x) >= kSincHalfWidth) return 0.0;
    double sinc = x == 0.0 ? 1.0 : std::sin(kPi * x) / (kPi * x);
    double w = 0.42 + 0.5 * std::cos(kPi * x / kSincHalfWidth) + 0.08 * std::cos(2.0 * kPi * x / kSincHalfWidth);
    return sinc * w;
}

}  // namespace

bool WaveFormat::IsPlayablePcm() const {
    if (formatTag != 1) return false;
    if (channels != 1 && channels != 2) return false;
    if (bitsPerSample != 8 && bitsPerSample != 16) return false;
    if (samplesPerSec == 0 || samplesPerSec > 192000) return false;
    return blockAlign == channels * bitsPerSample / 8;
}

WaveFormat WaveFormat::FromBytes(const uint8_t* r) {
    WaveFormat f;
    f.formatTag = Le16(r);
    f.channels = Le16(r + 2);
    f.samplesPerSec = Le32(r + 4);
    f.avgBytesPerSec = Le32(r + 8);
    f.blockAlign = Le16(r + 12);
    f.bitsPerSample = Le16(r + 14);
    return f;
}

bool ParseWave(const uint8_t* bytes, size_t size, WaveView& out) {
    out = WaveView{};
    if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        return false;
    }
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= size) {
        const uint8_t* chunk = bytes + at;
        size_t length = Le32(chunk + 4);
        size_t body = at + 8;
        size_t avail = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || avail < 16) return false;
            out.format = WaveFormat::FromBytes(chunk + 8);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat || !out.format.IsPlayablePcm()) return false;
            out.pcm = chunk + 8;
            out.pcmBytes = length < avail ? length : avail;
            out.pcmBytes -= out.pcmBytes % out.format.blockAlign;
            return true;
        }
        if (length > avail) return false;
        at = body + length + (length & 1);  // chunks are padded to even sizes
    }
    return false;
}

float PcmSample(const WaveFormat& format, const uint8_t* pcm, size_t frame, int channel) {
    const uint8_t* p = pcm + frame * format.blockAlign;
    if (format.bitsPerSample == 8) return (static_cast<int>(p[channel]) - 128) / 128.0f;
    return static_cast<int16_t>(Le16(p + 2 * channel)) / 32768.0f;
}

WaveData DecodeWave(const WaveView& wave, int outRate) {
    WaveData out;
    const WaveFormat& f = wave.format;
    if (!wave.pcm || !f.IsPlayablePcm() || outRate <= 0) return out;
    size_t frames = wave.pcmBytes / f.blockAlign;
    std::vector<float> src(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        float l = PcmSample(f, wave.pcm, i, 0);
        src[2 * i] = l;
        src[2 * i + 1] = f.channels == 2 ? PcmSample(f, wave.pcm, i, 1) : l;
    }
    if (f.samplesPerSec == static_cast<uint32_t>(outRate)) {
        out.samples = std::move(src);
        return out;
    }
    // Output frame n lies at source position n * ratio.
    // Going down in rate the kernel is widened by the ratio (and scaled to
    // keep unit gain), which moves its cutoff to the output's Nyquist limit.
    double ratio = double(f.samplesPerSec) / outRate;
    double stretch = ratio > 1.0 ? ratio : 1.0;
    size_t outFrames = static_cast<size_t>(std::floor(frames / ratio));
    out.samples.assign(outFrames * 2, 0.0f);
    int reach = static_cast<int>(std::ceil(kSincHalfWidth * stretch));
    for (size_t n = 0; n < outFrames; ++n) {
        double t = n * ratio;
        long centre = static_cast<long>(std::floor(t));
        double l = 0, r = 0;
        for (long k = centre - reach + 1; k <= centre + reach; ++k) {
            if (k < 0 || k >= static_cast<long>(frames)) continue;
            double w = Kernel((t - k) / stretch) / stretch;
            l += w * src[2 * k];
            r += w * src[2 * k + 1];
        }
        out.samples[2 * n] = static_cast<float>(l);
        out.samples[2 * n + 1] = static_cast<float>(r);
    }
    return out;
}

}  // namespace plat

#include "platform/wave_data.h"

#include <cmath>
#include <cstring>

namespace plat {
namespace {

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }

constexpr int kSincHalfWidth = 32;     // taps on each side of the centre
constexpr double kCutoff = 0.45;       // of the lower rate: the band kept, short of its limit
constexpr size_t kMaxPhaseTables = 4096;
constexpr double kPi = 3.14159265358979323846;

// Blackman-windowed sinc, cutoff kCutoff cycles a sample, x in samples.
double Kernel(double x) {
    if (std::fabs(x) >= kSincHalfWidth) return 0.0;
    double sinc = x == 0.0 ? 2.0 * kCutoff : std::sin(2.0 * kPi * kCutoff * x) / (kPi * x);
    double w = 0.42 + 0.5 * std::cos(kPi * x / kSincHalfWidth) + 0.08 * std::cos(2.0 * kPi * x / kSincHalfWidth);
    return sinc * w;
}

uint64_t Gcd(uint64_t a, uint64_t b) {
    while (b) {
        uint64_t t = a % b;
        a = b;
        b = t;
    }
    return a;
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
    // A damaged header (a rate of a few hertz) would make a short file
    // minutes or hours long at the output rate: nothing longer than ten
    // minutes is decoded.
    if (uint64_t(frames) * uint64_t(outRate) / f.samplesPerSec > uint64_t(kMaxDecodedSeconds) * uint64_t(outRate)) {
        return out;
    }
    std::vector<float> srcPcm(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        float l = PcmSample(f, wave.pcm, i, 0);
        srcPcm[2 * i] = l;
        srcPcm[2 * i + 1] = f.channels == 2 ? PcmSample(f, wave.pcm, i, 1) : l;
    }
    if (f.samplesPerSec == static_cast<uint32_t>(outRate)) {
        out.samples = std::move(srcPcm);
        return out;
    }
    // Output frame n lies at source position n * src / out; its fractional
    // part takes out / gcd values, so the kernel weights are worked out once
    // per phase. Going down in rate the kernel is widened by the ratio (and
    // scaled to keep unit gain), which moves its cutoff below the output's
    // limit.
    uint64_t src = f.samplesPerSec, dst = static_cast<uint64_t>(outRate);
    double ratio = double(src) / double(dst);
    double stretch = ratio > 1.0 ? ratio : 1.0;
    size_t outFrames = static_cast<size_t>(uint64_t(frames) * dst / src);
    int reach = static_cast<int>(std::ceil(kSincHalfWidth * stretch));
    int taps = 2 * reach;
    uint64_t phases = dst / Gcd(src, dst);
    bool tabled = phases <= kMaxPhaseTables;
    std::vector<double> table;
    if (tabled) {
        table.resize(phases * static_cast<size_t>(taps));
        for (uint64_t p = 0; p < phases; ++p) {
            double frac = double(p * src % dst) / double(dst);
            for (int k = 0; k < taps; ++k) {
                table[p * taps + k] = Kernel((frac - (k - reach + 1)) / stretch) / stretch;
            }
        }
    }
    std::vector<double> weights(static_cast<size_t>(taps));
    out.samples.assign(outFrames * 2, 0.0f);
    for (size_t n = 0; n < outFrames; ++n) {
        uint64_t pos = n * src;
        long centre = static_cast<long>(pos / dst);
        const double* w;
        if (tabled) {
            w = &table[(n % phases) * taps];
        } else {
            double frac = double(pos % dst) / double(dst);
            for (int k = 0; k < taps; ++k) weights[k] = Kernel((frac - (k - reach + 1)) / stretch) / stretch;
            w = weights.data();
        }
        double l = 0, r = 0;
        for (int k = 0; k < taps; ++k) {
            long at = centre + k - reach + 1;
            if (at < 0 || at >= static_cast<long>(frames)) continue;
            l += w[k] * srcPcm[2 * at];
            r += w[k] * srcPcm[2 * at + 1];
        }
        out.samples[2 * n] = static_cast<float>(l);
        out.samples[2 * n + 1] = static_cast<float>(r);
    }
    return out;
}

}  // namespace plat

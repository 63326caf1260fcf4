/*
 * Supplies the building blocks of synthesized sounds: a sample buffer, noise, envelopes,
 * waveforms, filters, an echo and a WAVE writer. Waveforms take a phase in cycles and return about
 * -1 to 1. Samples are floats that may exceed that range while they are mixed; Normalize scales
 * them to a chosen peak and WriteWave clamps whatever still lies outside. Filters and noise
 * sources carry state from sample to sample, so they must be run in time order.
 */
#include "assets/sounds/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace soundgen {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

Sound::Sound(int r, int channelCount, double seconds) : rate(r) {
    channels.assign(static_cast<size_t>(channelCount), std::vector<float>(static_cast<size_t>(seconds * r), 0.0f));
}

float Noise::Next() {
    m_state = m_state * 1103515245u + 12345u;
    // Uses bits 8 to 23, because the lowest bits of such a generator repeat quickly. 0 maps to -1
    // and 65535 to 1.
    return static_cast<float>(((m_state >> 8) & 0xFFFF) / 32767.5 - 1.0);
}

double Envelope(double t, double attack, double decay, double length) {
    if (t < 0 || t >= length) return 0.0;
    // An attack of 0 never divides, since t is at least 0 here and goes straight to the decay.
    double e = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    double tail = length - t;
    // Fades the last 5 ms to zero so that a sound cut at its length doesn't click.
    if (tail < 0.005) e *= tail / 0.005;
    return e;
}

double SineWave(double phase) { return std::sin(2 * kPi * phase); }

// Correction for a jump at phase 0. It is nonzero only within one sample step dt on either side,
// where it rounds the edge to reduce aliasing.
static double Blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double SmoothSquare(double phase, double dt, double duty) {
    double f = phase - std::floor(phase);
    double v = f < duty ? 1.0 : -1.0;
    v += Blep(f, dt);
    // Shifts the phase so that the falling edge at duty lies at 0, where the same correction
    // applies with the opposite sign.
    double g = f - duty;
    g -= std::floor(g);
    return v - Blep(g, dt);
}

double TriangleWave(double phase) {
    double f = phase - std::floor(phase);
    // Runs from -1 at phase 0 to 1 at 0.5 and back.
    return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
}

Biquad Biquad::Cookbook(double rate, double hz, double q, Numerator (*numerator)(double c, double alpha)) {
    Biquad f;
    double w = 2 * kPi * hz / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    const Numerator n = numerator(c, alpha);
    // Dividing by a0 here lets Run work without it.
    f.b0 = n.n0 / a0;
    f.b1 = n.n1 / a0;
    f.b2 = n.n2 / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::LowPass(double rate, double hz, double q) {
    return Cookbook(rate, hz, q, [](double c, double) { return Numerator{(1 - c) / 2, 1 - c, (1 - c) / 2}; });
}

Biquad Biquad::HighPass(double rate, double hz, double q) {
    return Cookbook(rate, hz, q, [](double c, double) { return Numerator{(1 + c) / 2, -(1 + c), (1 + c) / 2}; });
}

Biquad Biquad::BandPass(double rate, double hz, double q) {
    return Cookbook(rate, hz, q, [](double, double alpha) { return Numerator{alpha, 0, -alpha}; });
}

float Biquad::Run(float x) {
    // Past inputs and outputs are shifted only after use, the older one first, or it would be
    // lost.
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
}

// Copies the coefficients and leaves the past samples alone, so a filter can be retuned while it
// runs.
void Biquad::Retune(const Biquad& o) {
    b0 = o.b0;
    b1 = o.b1;
    b2 = o.b2;
    a1 = o.a1;
    a2 = o.a2;
}

void Echo(Sound& s, double delaySeconds, double feedback, int repeats) {
    for (size_t c = 0; c < s.channels.size(); ++c) {
        // Repeats are taken from this copy; reading the buffer being written would echo the
        // echoes.
        std::vector<float> dry = s.channels[c];
        std::vector<float>& out = s.channels[c];
        double gain = 1.0;
        for (int r = 1; r <= repeats; ++r) {
            gain *= feedback;
            // Each further channel lags another 11 ms, which spreads the repeats. Whatever runs
            // past the end is dropped.
            size_t d = static_cast<size_t>((delaySeconds * r + 0.011 * c) * s.rate);
            for (size_t i = d; i < out.size(); ++i) out[i] += static_cast<float>(dry[i - d] * gain);
        }
    }
}

void Normalize(Sound& s, double peak) {
    float top = 0;
    for (auto& ch : s.channels) {
        for (float v : ch) top = std::max(top, std::fabs(v));
    }
    // Silence has no peak to divide by and stays as it is.
    if (top == 0) return;
    // One factor for all channels keeps their balance.
    float k = static_cast<float>(peak / top);
    for (auto& ch : s.channels) {
        for (float& v : ch) v *= k;
    }
}

// Writes the lowest byte first, as WAVE files require.
static void Put(std::FILE* f, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
}

bool WriteWave(const std::string& path, const Sound& s, int bits) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    uint32_t channels = static_cast<uint32_t>(s.channels.size());
    // Bytes per frame: 16-bit stereo gives 4.
    uint32_t block = channels * static_cast<uint32_t>(bits) / 8;
    uint32_t data = static_cast<uint32_t>(s.Frames()) * block;
    std::fputs("RIFF", f);
    // The size field counts what follows it: 36 header bytes plus the samples.
    Put(f, 36 + data, 4);
    std::fputs("WAVEfmt ", f);
    Put(f, 16, 4);
    Put(f, 1, 2);
    Put(f, channels, 2);
    Put(f, static_cast<uint32_t>(s.rate), 4);
    Put(f, static_cast<uint32_t>(s.rate) * block, 4);
    Put(f, block, 2);
    Put(f, static_cast<uint32_t>(bits), 2);
    std::fputs("data", f);
    Put(f, data, 4);
    for (size_t i = 0; i < s.Frames(); ++i) {
        for (const auto& ch : s.channels) {
            double v = std::clamp(static_cast<double>(ch[i]), -1.0, 1.0);
            if (bits == 8) {
                // 8-bit WAVE samples are unsigned around 128, so -1, 0 and 1 become 1, 128 and
                // 255.
                Put(f, static_cast<uint32_t>(std::lround(v * 127.0) + 128), 1);
            } else {
                Put(f, static_cast<uint32_t>(static_cast<int16_t>(std::lround(v * 32767.0))) & 0xFFFF, 2);
            }
        }
    }
    return std::fclose(f) == 0;
}

}  // namespace soundgen

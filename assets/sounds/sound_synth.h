#pragma once
// A small synthesizer for the sound-effect generator: oscillators, noise,
// envelopes and filters writing into float buffers, and a WAVE writer.
// Everything is deterministic: the same calls give the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// One sound in the making: float samples, one vector per channel.
struct Sound {
    int rate = 22050;
    std::vector<std::vector<float>> channels;

    Sound(int rate, int channelCount, double seconds);
    size_t Frames() const { return channels[0].size(); }
    double Seconds(size_t frame) const { return double(frame) / rate; }
};

// The game's own noise: a linear congruential generator.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_state(seed) {}
    float Next();  // -1 .. 1

private:
    uint32_t m_state;
};

// Envelope: attack to 1, then exponential decay with the given time
// constant, cut to zero over the last 5 ms of the length.
double Envelope(double t, double attack, double decay, double length);

// Oscillator shapes of a phase in cycles.
double SineWave(double phase);
// A band-limited square (polyBLEP): dt is the phase step of one sample, so
// the edges do not fold back as the naive square's harmonics do.
double SmoothSquare(double phase, double dt, double duty = 0.5);
double TriangleWave(double phase);

// Biquad filters (the cookbook forms).
class Biquad {
public:
    static Biquad LowPass(double rate, double hz, double q = 0.707);
    static Biquad HighPass(double rate, double hz, double q = 0.707);
    static Biquad BandPass(double rate, double hz, double q);
    float Run(float x);
    void Retune(const Biquad& other);  // new coefficients, same state

private:
    struct Numerator {
        double n0, n1, n2;
    };
    // What the forms share: the angle, the bandwidth term, the feedback and
    // the division by a0; each form gives its numerator from cos w and alpha.
    static Biquad Cookbook(double rate, double hz, double q, Numerator (*numerator)(double c, double alpha));

    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Adds a delayed, fainter copy of every channel (a simple echo), with the
// right channel delayed a little more for width.
void Echo(Sound& s, double delaySeconds, double feedback, int repeats);
// Scales the sound so that its peak is the given level (0..1).
void Normalize(Sound& s, double peak);

// Writes a RIFF WAVE (16-byte fmt chunk) of 8- or 16-bit PCM.
bool WriteWave(const std::string& path, const Sound& s, int bits);

}  // namespace soundgen

// Generator of the sound-effect family: the 24 effects of the sound
// manager's table, synthesized. Usage: tq2gen_sounds <output folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "assets/sounds/sound_synth.h"
#include "engine/sound_manager.h"

using namespace soundgen;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Fills every channel with f(t, channel).
void Fill(Sound& s, const std::function<double(double, int)>& f) {
    // One channel is finished before the next begins. A function that keeps state, such as a
    // filter or a noise source, would therefore carry it from the end of one channel into the
    // start of the next.
    for (size_t c = 0; c < s.channels.size(); ++c) {
        for (size_t i = 0; i < s.Frames(); ++i) s.channels[c][i] = static_cast<float>(f(s.Seconds(i), static_cast<int>(c)));
    }
}

// An oscillator whose frequency moves: integrates the phase sample by sample.
struct Sweep {
    // Counted in whole cycles, not radians, as the wave functions expect.
    double phase = 0;
    // Advances by one sample and returns the new phase: 441 Hz at a rate of 44100 adds 0.01.
    // Summing steps keeps the wave continuous while hz changes, which hz * t would not. Each
    // independent tone needs its own Sweep.
    double Step(double hz, double rate) {
        phase += hz / rate;
        return phase;
    }
};

// A whoosh: noise through a band-pass whose centre moves from `from` to `to` Hz.
Sound Whoosh(double seconds, double from, double to, double q, uint32_t seed, double body) {
    Sound s(22050, 1, seconds);
    Noise n(seed);
    Biquad bp = Biquad::BandPass(s.rate, from, q);
    Biquad low = Biquad::LowPass(s.rate, 180);
    Sweep thump;
    for (size_t i = 0; i < s.Frames(); ++i) {
        double t = s.Seconds(i), k = t / seconds;
        // The centre moves by equal ratios, so both ends must be above zero: from 900 to 3800 Hz
        // it passes about 1849 Hz halfway. Retune keeps the filter's past samples, so the noise
        // runs on without a break.
        bp.Retune(Biquad::BandPass(s.rate, from * std::pow(to / from, k), q));
        // The sine peaks at k = 0.3125 and is back at zero from k = 0.625. In a 0.24 s swing the
        // noise has thus ended by 0.15 s.
        double env = std::sin(kPi * std::min(1.0, k * 1.6)) * Envelope(t, 0.0, seconds * 0.6, seconds);
        double v = bp.Run(n.Next()) * env * 3.0;
        // A low tone falling from 90 to 50 Hz gives weight; body 0 leaves it out.
        v += body * low.Run(static_cast<float>(SineWave(thump.Step(90 - 40 * k, s.rate)))) * Envelope(t, 0.005, 0.05, seconds);
        s.channels[0][i] = static_cast<float>(v);
    }
    return s;
}

// A bell or chime: decaying partials, optionally a sequence of notes.
Sound Chime(int rate, int channels, double seconds, const std::vector<std::pair<double, double>>& notes, double decay,
            double brightness) {
    Sound s(rate, channels, seconds);
    Fill(s, [&](double t, int c) {
        double v = 0;
        for (size_t k = 0; k < notes.size(); ++k) {
            // Each note is a start time in seconds and a frequency; u is the time since that
            // start.
            double start = notes[k].first, hz = notes[k].second, u = t - start;
            if (u < 0) continue;
            // The length left after the start is passed, so every note fades out at the end of the
            // whole sound.
            double e = Envelope(u, 0.002, decay, seconds - start);
            // In stereo, even notes play at 1.0 left and 0.7 right, odd notes the other way round,
            // so a melody moves from side to side.
            double pan = channels == 2 ? (c == 0 ? 1.0 - 0.3 * (k % 2) : 0.7 + 0.3 * (k % 2)) : 1.0;
            // The two overtones have their own faster decays on top of e, so the note begins
            // bright and ends almost as a pure tone.
            v += pan * e *
                 (SineWave(hz * u) + brightness * 0.5 * SineWave(2.0 * hz * u) * std::exp(-u / (decay * 0.4)) +
                  brightness * 0.25 * SineWave(3.01 * hz * u) * std::exp(-u / (decay * 0.25)));
        }
        return v;
    });
    return s;
}

// A struck metal plate: inharmonic partials with their own decays.
Sound Clang(double seconds, double base, uint32_t seed) {
    Sound s(44100, 2, seconds);
    const double ratios[] = {1.0, 2.32, 3.17, 4.53, 5.87, 7.31};
    Noise n(seed);
    Biquad hp = Biquad::HighPass(s.rate, 2500);
    Fill(s, [&](double t, int c) {
        double v = 0;
        for (int k = 0; k < 6; ++k) {
            // Higher partials die sooner: the first has a decay time of 0.25 s, the sixth about
            // 0.07 s.
            double d = 0.25 / (1 + 0.5 * k);
            // The right channel is tuned 0.2 % higher, 621.24 Hz against 620, which widens the
            // sound.
            v += std::exp(-t / d) * SineWave(base * ratios[k] * (1 + 0.002 * c) * t) / (1 + 0.3 * k);
        }
        // Noise and filter run for the left channel only, so neither carries over into the right.
        // The burst fades in over 0.5 ms and dies with its own short decay.
        double click = c == 0 ? hp.Run(n.Next()) * std::exp(-t / 0.006) * std::min(1.0, t / 0.0005) * 2.0 : 0;
        // A decay of 10 s is practically flat here, so the envelope adds just the attack and the
        // closing fade.
        return v * Envelope(t, 0.001, 10, seconds) + click;
    });
    return s;
}

// An impact: a noise burst with a pitch-dropping body.
Sound Impact(int rate, double seconds, double startHz, double endHz, double noise, double noiseHz, uint32_t seed) {
    Sound s(rate, 1, seconds);
    Noise n(seed);
    Biquad lp = Biquad::LowPass(rate, noiseHz, 0.9);
    Sweep body;
    for (size_t i = 0; i < s.Frames(); ++i) {
        double t = s.Seconds(i), k = t / seconds;
        // Falls by equal ratios: from 220 to 60 Hz it passes about 115 Hz halfway.
        double hz = startHz * std::pow(endHz / startHz, k);
        double v = SineWave(body.Step(hz, rate)) * Envelope(t, 0.002, seconds * 0.35, seconds);
        // The noise decays about three times as fast as the body, so it is heard mainly as the
        // strike.
        v += noise * lp.Run(n.Next()) * Envelope(t, 0.0005, seconds * 0.12, seconds);
        // tanh bends the sum of body and noise smoothly into the range -1 to 1 instead of cutting
        // it off.
        s.channels[0][i] = static_cast<float>(std::tanh(1.5 * v));
    }
    return s;
}

// A zap or laser: a square wave sweeping in pitch, with vibrato.
Sound Zap(int rate, int channels, double seconds, double from, double to, double vibrato, double duty) {
    Sound s(rate, channels, seconds);
    // Each channel needs its own filter, because a Biquad remembers past samples.
    Biquad lp[2] = {Biquad::LowPass(rate, 6000), Biquad::LowPass(rate, 6000)};
    for (size_t c = 0; c < s.channels.size(); ++c) {
        Sweep osc;
        for (size_t i = 0; i < s.Frames(); ++i) {
            double t = s.Seconds(i), k = t / seconds;
            // The vibrato is a fraction of the pitch, at 28 Hz; 0.04 means 4 % up and down. The
            // second channel is a quarter cycle ahead.
            double hz = from * std::pow(to / from, k) * (1 + vibrato * SineWave(28 * t + 0.25 * c));
            // SmoothSquare needs the phase step per sample as well as the phase, to know how wide
            // to round its edges.
            double v = SmoothSquare(osc.Step(hz, rate), hz / rate, duty) * Envelope(t, 0.003, seconds * 0.5, seconds);
            s.channels[c][i] = lp[c].Run(static_cast<float>(v));
        }
    }
    return s;
}

// A rumble: low-passed noise with a slow swell and random debris clicks.
Sound Rumble(double seconds, double cutoff, double debris, uint32_t seed, double crackHz) {
    Sound s(44100, 2, seconds);
    // A second generator times the debris, apart from the noise that is heard.
    Noise n(seed), clicks(seed * 7 + 1);
    Biquad lp[2] = {Biquad::LowPass(s.rate, cutoff, 1.2), Biquad::LowPass(s.rate, cutoff * 1.1, 1.2)};
    Biquad crack = Biquad::BandPass(s.rate, crackHz, 3);
    double hit = 0;
    for (size_t i = 0; i < s.Frames(); ++i) {
        double t = s.Seconds(i);
        double swell = Envelope(t, 0.02, seconds * 0.45, seconds);
        // Next is spread over -1 to 1, so the chance per sample starts at debris / 2 and shrinks
        // to zero at the end. A debris of 0.004 gives about 88 hits a second at first.
        if (clicks.Next() > 1.0 - debris * (1 - t / seconds)) hit = 1.0;
        // Halves the hit's strength in about 460 samples, roughly 10 ms.
        hit *= 0.9985;
        double c = crack.Run(n.Next()) * hit * 2.5;
        for (int ch = 0; ch < 2; ++ch) {
            double v = lp[ch].Run(n.Next()) * 4.0 * swell + (ch == 0 ? c : 0.7 * c);
            s.channels[ch][i] = static_cast<float>(std::tanh(v));
        }
    }
    return s;
}

// One entry of the table. The sound isn't computed until make is called.
struct Effect {
    // Indexes SoundEffectResources and numbers the output file, so it must be a valid index there.
    int id;
    const char* name;
    // WriteWave writes 8 as one byte per sample and treats other values as 16-bit samples.
    int bits;
    double peak;  // loudness among the others
    std::function<Sound()> make;
};

// The noise seeds are fixed and differ between effects, so repeated runs produce the same samples.
std::vector<Effect> Effects() {
    return {
        {0, "swing", 16, 0.70, [] { return Whoosh(0.24, 900, 3800, 2.5, 11, 0.0); }},
        {1, "heavy_swing", 16, 0.75, [] { return Whoosh(0.34, 420, 1900, 2.0, 12, 0.8); }},
        {2, "pop", 8, 0.55, [] { return Impact(22050, 0.12, 900, 300, 0.2, 3000, 13); }},
        {3, "chirp", 8, 0.50, [] { return Zap(22050, 1, 0.12, 1200, 2600, 0.0, 0.5); }},
        {4, "blip_low", 8, 0.50, [] { return Zap(22050, 1, 0.10, 330, 300, 0.0, 0.25); }},
        {5, "magic_shot", 16, 0.70,
         [] {
             Sound s = Zap(44100, 2, 0.38, 1800, 420, 0.04, 0.35);
             // Rate, channels and length must match the zap's, because the loop reads both sounds
             // with the same indices.
             Sound sparkle = Chime(44100, 2, 0.38, {{0.0, 2637}, {0.05, 3136}, {0.1, 3951}}, 0.06, 0.3);
             for (int c = 0; c < 2; ++c) {
                 for (size_t i = 0; i < s.Frames(); ++i) s.channels[c][i] += 0.5f * sparkle.channels[c][i];
             }
             return s;
         }},
        {6, "jump", 16, 0.60,
         [] {
             Sound s(22050, 1, 0.2);
             Sweep o;
             for (size_t i = 0; i < s.Frames(); ++i) {
                 double t = s.Seconds(i);
                 // The pitch climbs two octaves, from 300 Hz through 600 at 0.1 s to 1200.
                 s.channels[0][i] = static_cast<float>(TriangleWave(o.Step(300 * std::pow(4.0, t / 0.2), s.rate)) *
                                                       Envelope(t, 0.004, 0.09, 0.2));
             }
             return s;
         }},
        {7, "dash", 16, 0.65, [] { return Whoosh(0.18, 2500, 700, 1.4, 17, 0.5); }},
        {8, "kick", 16, 0.80, [] { return Impact(22050, 0.16, 220, 60, 0.7, 5000, 18); }},
        {9, "charge", 16, 0.60,
         [] {
             Sound s(44100, 2, 0.55);
             Noise n(19);
             Biquad bp = Biquad::BandPass(s.rate, 2000, 6);
             Sweep o[2];
             for (size_t i = 0; i < s.Frames(); ++i) {
                 double t = s.Seconds(i), k = t / 0.55;
                 double hz = 220 * std::pow(4.0, k);
                 // Swells to full strength in the first third; the envelope then adds only the
                 // closing fade.
                 double env = std::min(1.0, k * 3) * Envelope(t, 0.0, 10, 0.55);
                 // Drawn once per sample and shared, so both channels get the same air.
                 double air = bp.Run(n.Next()) * 0.6;
                 for (int c = 0; c < 2; ++c) {
                     // The right tone is 0.6 % sharp and beats slowly against the left, while an
                     // 18 Hz tremolo moves the level between 0.4 and 1.0.
                     double v = SineWave(o[c].Step(hz * (1 + 0.006 * c), s.rate)) * (0.7 + 0.3 * SineWave(18 * t));
                     s.channels[c][i] = static_cast<float>((v + air) * env);
                 }
             }
             return s;
         }},
        {10, "fireball", 16, 0.75, [] { return Rumble(0.42, 900, 0.004, 20, 2400); }},
        {11, "guard", 16, 0.70, [] { return Clang(0.45, 620, 21); }},
        {12, "hurt", 16, 0.80, [] { return Impact(22050, 0.26, 520, 90, 0.9, 2500, 22); }},
        {13, "shot", 16, 0.60, [] { return Zap(22050, 1, 0.15, 2400, 500, 0.0, 0.5); }},
        {14, "arrow", 16, 0.55,
         [] {
             Sound s = Whoosh(0.22, 3000, 5000, 8.0, 23, 0.0);
             // Made at the whoosh's rate and length, so that the loop below can add the two sample
             // by sample.
             Sound tone = Zap(22050, 1, 0.22, 1500, 1300, 0.01, 0.5);
             for (size_t i = 0; i < s.Frames(); ++i) s.channels[0][i] += 0.15f * tone.channels[0][i];
             return s;
         }},
        {15, "tree_falls", 16, 0.85,
         [] {
             Sound s = Rumble(1.6, 260, 0.0025, 24, 900);
             // The trunk's creak before it falls: a slow, rough low tone.
             Sweep creak;
             for (size_t i = 0; i < s.Frames(); ++i) {
                 double t = s.Seconds(i);
                 double hz = 70 + 25 * SineWave(3 * t);
                 // The envelope's length of 0.9 s silences the creak while the rumble goes on to
                 // 1.6 s. Its pitch wavers between 45 and 95 Hz.
                 double v = SmoothSquare(creak.Step(hz, s.rate), hz / s.rate, 0.2) * Envelope(t, 0.05, 0.35, 0.9) * 0.25;
                 s.channels[0][i] += static_cast<float>(v);
                 s.channels[1][i] += static_cast<float>(v * 0.8);
             }
             return s;
         }},
        {16, "defeat", 16, 0.70,
         [] {
             Sound s(44100, 2, 1.3);
             Sweep o[2];
             for (size_t i = 0; i < s.Frames(); ++i) {
                 double t = s.Seconds(i);
                 double hz = 660 * std::pow(0.25, t / 1.0) * (1 + 0.015 * SineWave(6 * t));
                 for (int c = 0; c < 2; ++c) {
                     double p = o[c].Step(hz, s.rate);
                     // The tone ends at 1.0 s of 1.3 s and leaves room for the echoes, the last of
                     // which starts about 0.33 s late.
                     double v = (TriangleWave(p) * 0.7 + 0.3 * SineWave(2 * p)) * Envelope(t, 0.01, 0.45, 1.0);
                     s.channels[c][i] = static_cast<float>(v);
                 }
             }
             Echo(s, 0.11, 0.45, 3);
             return s;
         }},
        {17, "house_hit", 16, 0.80,
         [] {
             Sound s(22050, 1, 0.3);
             Noise n(25);
             Biquad wood1 = Biquad::BandPass(s.rate, 240, 12), wood2 = Biquad::BandPass(s.rate, 610, 10);
             for (size_t i = 0; i < s.Frames(); ++i) {
                 double t = s.Seconds(i);
                 // A noise burst of a few milliseconds excites the two narrow filters, whose
                 // ringing makes the knock.
                 double strike = n.Next() * std::exp(-t / 0.004);
                 double v = wood1.Run(static_cast<float>(strike)) * 9 + wood2.Run(static_cast<float>(strike)) * 5;
                 // The envelope is applied after tanh, so its fade still brings the end down to
                 // zero.
                 s.channels[0][i] = static_cast<float>(std::tanh(v * 2) * Envelope(t, 0.0, 10, 0.3));
             }
             return s;
         }},
        {18, "decide", 16, 0.55, [] { return Chime(44100, 2, 0.32, {{0.0, 1318.5}, {0.06, 1760.0}}, 0.09, 0.6); }},
        {19, "house_collapse", 16, 0.85, [] { return Rumble(1.4, 420, 0.006, 26, 1500); }},
        {20, "petit_flower", 16, 0.55,
         [] { return Chime(44100, 2, 0.6, {{0.0, 1046.5}, {0.07, 1318.5}, {0.14, 1568.0}, {0.21, 2093.0}}, 0.12, 0.4); }},
        {21, "soft_bell", 16, 0.45, [] { return Chime(22050, 1, 0.5, {{0.0, 880.0}}, 0.15, 0.2); }},
        {22, "cursor", 16, 0.40,
         [] {
             Sound s(44100, 1, 0.055);
             // The pitch is constant, so hz * t serves as the phase and no Sweep is needed.
             Fill(s, [](double t, int) { return SmoothSquare(2093.0 * t, 2093.0 / 44100, 0.25) * Envelope(t, 0.001, 0.015, 0.055); });
             Biquad lp = Biquad::LowPass(44100, 7000);
             for (float& v : s.channels[0]) v = lp.Run(v);
             return s;
         }},
        {23, "refuse", 16, 0.55,
         [] {
             Sound s(22050, 1, 0.3);
             Fill(s, [](double t, int) {
                 // Two notes: 196 Hz up to 0.13 s, a silent gap, then 147 Hz from 0.15 s. u
                 // restarts at the second note, which gives it an attack of its own.
                 double hz = t < 0.13 ? 196.0 : 147.0;
                 double u = t < 0.13 ? t : t - 0.15;
                 double gate = (t < 0.13 || t >= 0.15) ? 1.0 : 0.0;
                 return gate * (SmoothSquare(hz * u, hz / 22050, 0.4) * 0.6 + TriangleWave(hz * u) * 0.4) *
                        Envelope(u, 0.003, 0.12, 0.15);
             });
             Biquad lp = Biquad::LowPass(22050, 2400);
             for (float& v : s.channels[0]) v = lp.Run(v);
             return s;
         }},
    };
}

}  // namespace

// Returns 2 for a missing argument, 1 when a file can't be written, 0 on success. The output
// folder must exist, since fopen doesn't create it.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tq2gen_sounds OUTPUT_FOLDER\n");
        return 2;
    }
    // The list names files by absolute path; the folder given is absolute.
    std::string folder = argv[1];
    std::string listPath = folder + "/sounds.list";
    std::FILE* list = std::fopen(listPath.c_str(), "w");
    if (!list) return 1;
    for (const Effect& e : Effects()) {
        Sound s = e.make();
        // The effects leave their generators at uneven levels; this must come before WriteWave,
        // which clips anything beyond 1.
        Normalize(s, e.peak);
        char file[64];
        // Effect 5 becomes se05_magic_shot.wav.
        std::snprintf(file, sizeof file, "se%02d_%s.wav", e.id, e.name);
        if (!WriteWave(folder + "/" + file, s, e.bits)) return 1;
        std::fprintf(list, "WAVE %d %s/%s\n", SoundEffectResources[e.id], folder.c_str(), file);
    }
    // Buffered text may reach the disk only on closing, so a failed close counts as a failed run.
    return std::fclose(list) == 0 ? 0 : 1;
}

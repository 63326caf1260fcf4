#include "platform/music_synth.h"

#include <fluidsynth.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

namespace plat {
namespace {

std::vector<std::string>& Paths() {
    static std::vector<std::string> paths = {
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/TimGM6mb.sf2",
    };
    return paths;
}

// FluidSynth reports to stderr by default; the game reports nothing.
void QuietLog() {
    static bool done = false;
    if (done) return;
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        fluid_set_log_function(level, nullptr, nullptr);
    }
    done = true;
}

// The half-band interpolator: each new sample between two synthesized ones
// is sum h[k] (x[m - k] + x[m + 1 + k]), a Blackman-windowed sinc at the
// half-sample offsets.
constexpr int kHalfTaps = 32;
constexpr int kSynthBlock = 32;  // synthesized frames a step

struct HalfBand {
    double h[kHalfTaps];
    HalfBand() {
        constexpr double pi = 3.14159265358979323846;
        double sum = 0;
        for (int k = 0; k < kHalfTaps; ++k) {
            double x = k + 0.5;
            double w = 0.42 + 0.5 * std::cos(pi * x / (kHalfTaps + 0.5)) + 0.08 * std::cos(2 * pi * x / (kHalfTaps + 0.5));
            h[k] = std::sin(pi * x) / (pi * x) * w;
            sum += 2 * h[k];
        }
        for (double& v : h) v /= sum;  // unit gain at DC
    }
};

const HalfBand& Filter() {
    static const HalfBand filter;
    return filter;
}

}  // namespace

const std::vector<std::string>& SoundFontSearchPaths() { return Paths(); }
void SetSoundFontSearchPaths(std::vector<std::string> paths) { Paths() = std::move(paths); }

std::string FindSoundFont() {
    for (const std::string& path : Paths()) {
        if (access(path.c_str(), R_OK) == 0) return path;
    }
    return "";
}

struct MusicSynth::Impl {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    // Synthesized frames (stereo) with the filter's reach of history before
    // the next one to interpolate, and output frames made and not yet taken.
    std::vector<float> history = std::vector<float>(2 * (2 * kHalfTaps + kSynthBlock), 0.0f);
    std::vector<float> block = std::vector<float>(2 * kSynthBlock, 0.0f);
    std::vector<float> ready;
    size_t taken = 0;
};

MusicSynth::MusicSynth(int rate) {
    std::string font = FindSoundFont();
    if (font.empty()) return;
    QuietLog();
    m_impl = new Impl;
    m_impl->settings = new_fluid_settings();
    if (!m_impl->settings) return;
    fluid_settings_setnum(m_impl->settings, "synth.sample-rate", rate / 2);
    // The songs' levels are set for this gain: with it they are about as loud
    // as the streamed tracks (RMS near -20 dBFS).
    fluid_settings_setnum(m_impl->settings, "synth.gain", 1.0);
    fluid_settings_setint(m_impl->settings, "synth.threadsafe-api", 0);
    fluid_settings_setint(m_impl->settings, "synth.cpu-cores", 1);
    fluid_settings_setint(m_impl->settings, "synth.reverb.active", 0);
    fluid_settings_setint(m_impl->settings, "synth.chorus.active", 0);
    fluid_settings_setint(m_impl->settings, "synth.chorus.active", 0);
    m_impl->synth = new_fluid_synth(m_impl->settings);
    if (!m_impl->synth) return;
    int id = fluid_synth_sfload(m_impl->synth, font.c_str(), 1);
    if (id != FLUID_FAILED) m_fontId = id;
}

MusicSynth::~MusicSynth() {
    if (!m_impl) return;
    if (m_impl->synth) delete_fluid_synth(m_impl->synth);
    if (m_impl->settings) delete_fluid_settings(m_impl->settings);
    delete m_impl;
}

void MusicSynth::Send(uint8_t status, uint8_t data1, uint8_t data2) {
    if (!HasSoundFont()) return;
    fluid_synth_t* s = m_impl->synth;
    int ch = status & 0x0F;
    switch (status & 0xF0) {
        case 0x80: fluid_synth_noteoff(s, ch, data1); break;
        case 0x90:
            if (data2 == 0) fluid_synth_noteoff(s, ch, data1);
            else fluid_synth_noteon(s, ch, data1, data2);
            break;
        case 0xA0: fluid_synth_key_pressure(s, ch, data1, data2); break;
        case 0xB0: fluid_synth_cc(s, ch, data1, data2); break;
        case 0xC0: fluid_synth_program_change(s, ch, data1); break;
        case 0xD0: fluid_synth_channel_pressure(s, ch, data1); break;
        case 0xE0: fluid_synth_pitch_bend(s, ch, data1 | (data2 << 7)); break;
        default: break;
    }
}

void MusicSynth::Reset() {
    if (HasSoundFont()) fluid_synth_system_reset(m_impl->synth);
}

void MusicSynth::Synthesize() {
    Impl& m = *m_impl;
    fluid_synth_write_float(m.synth, kSynthBlock, m.block.data(), 0, 2, m.block.data(), 1, 2);
    // history: 2 * kHalfTaps frames of the past, then the new block.
    std::memmove(m.history.data(), m.history.data() + 2 * kSynthBlock, sizeof(float) * 2 * 2 * kHalfTaps);
    std::memcpy(m.history.data() + 2 * 2 * kHalfTaps, m.block.data(), sizeof(float) * 2 * kSynthBlock);
    const HalfBand& f = Filter();
    // Each synthesized frame, then the one between it and the next; the
    // filter needs kHalfTaps frames ahead, so the output runs that far behind.
    m.ready.erase(m.ready.begin(), m.ready.begin() + static_cast<long>(m.taken));
    m.taken = 0;
    for (int i = 0; i < kSynthBlock; ++i) {
        int centre = i + kHalfTaps - 1;
        m.ready.push_back(m.history[2 * centre]);
        m.ready.push_back(m.history[2 * centre + 1]);
        for (int c = 0; c < 2; ++c) {
            double between = 0;
            for (int k = 0; k < kHalfTaps; ++k) {
                between += f.h[k] * (m.history[2 * (centre - k) + c] + m.history[2 * (centre + 1 + k) + c]);
            }
            m.ready.push_back(static_cast<float>(between));
        }
    }
}

void MusicSynth::Render(float* out, int frames) {
    if (!HasSoundFont()) {
        std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
        return;
    }
    Impl& m = *m_impl;
    size_t wanted = 2 * static_cast<size_t>(frames);
    while (m.ready.size() - m.taken < wanted) Synthesize();
    std::memcpy(out, m.ready.data() + m.taken, sizeof(float) * wanted);
    m.taken += wanted;
}

}  // namespace plat

#include "platform/music_synth.h"

#include <fluidsynth.h>
#include <unistd.h>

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
};

MusicSynth::MusicSynth(int rate) {
    std::string font = FindSoundFont();
    if (font.empty()) return;
    QuietLog();
    m_impl = new Impl;
    m_impl->settings = new_fluid_settings();
    if (!m_impl->settings) return;
    fluid_settings_setnum(m_impl->settings, "synth.sample-rate", rate);
    fluid_settings_setnum(m_impl->settings, "synth.gain", 0.5);
    fluid_settings_setint(m_impl->settings, "synth.threadsafe-api", 0);
    fluid_settings_setint(m_impl->settings, "synth.cpu-cores", 1);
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

void MusicSynth::Render(float* out, int frames) {
    if (!HasSoundFont()) {
        std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
        return;
    }
    fluid_synth_write_float(m_impl->synth, frames, out, 0, 2, out, 1, 2);
}

}  // namespace plat

#pragma once
// Offline rendering of a song's notes through FluidSynth and a General MIDI
// soundfont, 44.1 kHz stereo, with no audio device.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/music/score.h"

namespace music {

constexpr int kSampleRate = 44100;

struct SynthEvent {
    int64_t frame = 0;
    int order = 0;  // on one frame: notes end, then controls, then notes start
    int channel = 0;
    enum Kind { NoteOff, Control, Program, NoteOn } kind = NoteOn;
    int a = 0;  // key, controller or program
    int b = 0;  // velocity or controller value
};

// The General MIDI soundfont at its standard places, or "" when none is
// installed.
std::string FindSoundFont();

// Adds the song's notes that start in [fromTick, toTick) at frame frameOf(tick),
// and every part's set-up at frameOf(fromTick).
void AddSongEvents(const Song& song, int64_t fromTick, int64_t toTick,
                   const std::function<int64_t(int64_t)>& frameOf, std::vector<SynthEvent>& events);

// Renders frames [origin, origin + frames) as interleaved stereo floats.
// FluidSynth starts an event at the next 64-frame block after it, counted
// from origin. False when the soundfont cannot be loaded.
bool RenderEvents(const std::string& soundfont, std::vector<SynthEvent> events, int64_t origin, int64_t frames,
                  std::vector<float>& stereo);

}  // namespace music

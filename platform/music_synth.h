#pragma once
// The General MIDI synthesizer behind the music: FluidSynth with a soundfont
// from the system's packages, rendered into the mixer by us (FluidSynth's own
// audio output is never started). Without a soundfont the synthesizer takes
// every message and renders silence.
//
// FluidSynth runs at half the output rate and a half-band filter doubles it:
// the General MIDI font's samples hold little above 10 kHz, and this halves
// the synthesizer's cost per voice. Its reverb and chorus stay off (the
// reverb alone would cost more than a frame's whole mixing budget).
#include <string>
#include <vector>

#include "platform/midi_sequencer.h"

namespace plat {

// Where the soundfont is looked for, first found wins.
const std::vector<std::string>& SoundFontSearchPaths();
// Replaces the search list (tests and tools; an empty list means none).
void SetSoundFontSearchPaths(std::vector<std::string> paths);
// The first readable soundfont of the list, or "".
std::string FindSoundFont();

class MusicSynth : public MidiSink {
public:
    // rate: the output rate, even.
    explicit MusicSynth(int rate);
    ~MusicSynth() override;
    MusicSynth(const MusicSynth&) = delete;
    MusicSynth& operator=(const MusicSynth&) = delete;

    bool HasSoundFont() const { return m_fontId >= 0; }

    void Send(uint8_t status, uint8_t data1, uint8_t data2) override;
    void Reset() override;
    // Renders frames of interleaved float stereo at the output rate into out
    // (overwriting it).
    void Render(float* out, int frames);

private:
    struct Impl;
    void Synthesize();  // one block at the synthesizer's rate into the queue

    Impl* m_impl = nullptr;
    int m_fontId = -1;
};

}  // namespace plat

#pragma once
// A performance plays segments into the mixer: any number of WAVE voices
// (every play of a segment is a voice of its own, overlapping the others) and
// one primary segment, which for MIDI is sequenced and synthesized. Its master
// tempo scales MIDI time, its master volume is an output gain.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/midi_sequencer.h"

namespace plat {

class MusicSynth;
class SoundSegment;
struct WaveData;

// A route to the output with a volume of its own; owned by its performance.
class SoundPath {
public:
    bool SetVolume(int32_t hundredthsDb);
    int32_t Volume() const { return m_volume; }
    float Gain() const { return m_gain; }

private:
    int32_t m_volume = 0;
    float m_gain = 1.0f;
};

class SoundPerformance {
public:
    SoundPerformance();
    ~SoundPerformance();
    SoundPerformance(const SoundPerformance&) = delete;
    SoundPerformance& operator=(const SoundPerformance&) = delete;

    // Opens the output and joins the mixer. Without an audio device the
    // output is dropped; this still succeeds.
    bool InitAudio();
    // A stereo path at full volume, owned by the performance.
    SoundPath* CreateStandardPath();
    // Readies what the segment needs to play: the synthesizer for MIDI.
    bool Download(const SoundSegment& segment);
    // Stops every play of the segment; after this the segment may be freed.
    void Unload(const SoundSegment& segment);

    bool SetMasterTempo(float factor);
    bool SetMasterVolume(int32_t hundredthsDb);
    float MasterTempo() const { return m_tempo; }
    int32_t MasterVolume() const { return m_volume; }

    // Primary: replaces the playing primary segment at once. Secondary: a
    // new WAVE voice on the given path (or the default path) beside
    // everything else. A MIDI segment plays only as the primary.
    bool PlaySegment(const SoundSegment& segment, bool secondary, SoundPath* path = nullptr);
    bool IsPlaying(const SoundSegment& segment) const;
    // Everything stops at once, every note cut.
    void StopAll();
    // Stops, leaves the mixer and frees the synthesizer.
    void CloseDown();

    // Adds frames of float stereo at the output rate into out. Unheard,
    // songs are sequenced but not synthesized.
    void Render(float* out, int frames, bool heard = true);
    size_t VoiceCount() const { return m_voices.size(); }
    bool HasSynth() const { return m_synth != nullptr; }

private:
    struct Voice {
        const SoundSegment* segment;
        std::shared_ptr<const WaveData> wave;
        size_t position;
        size_t loopStart, loopEnd;
        uint32_t repeatsLeft;
        SoundPath* path;
        bool primary;
    };
    void RenderSong(float* out, int frames, bool heard);
    void StopPrimary();

    std::vector<Voice> m_voices;
    std::vector<std::unique_ptr<SoundPath>> m_paths;
    SoundPath m_defaultPath;
    std::unique_ptr<MusicSynth> m_synth;
    MidiSequencer m_sequencer;
    const SoundSegment* m_song = nullptr;  // the primary MIDI segment
    int m_synthTail = 0;                   // frames the synthesizer still rings after the song
    std::vector<float> m_scratch;
    float m_tempo = 1.0f;
    int32_t m_volume = 0;
    float m_gain = 1.0f;
    bool m_joined = false;
};

}  // namespace plat

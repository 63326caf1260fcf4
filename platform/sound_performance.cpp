/*
 * Plays wave segments as mixed voices and one MIDI song through a sequencer and synth, adding both
 * to an interleaved stereo float buffer. PlaySegment sets up a voice or starts the song, and
 * Render then moves them forward and drops what has finished. Waves and MIDI share one primary
 * slot, so starting a primary segment of either kind stops the one before, while secondary waves
 * overlap freely. Voices and the song point at their segment, so Unload has to come before a
 * segment is destroyed.
 */
#include "platform/sound_performance.h"

#include <algorithm>

#include "platform/audio_mixer.h"
#include "platform/audio_volume.h"
#include "platform/music_synth.h"
#include "platform/sound_segment.h"
#include "platform/wave_data.h"

namespace plat {
namespace {
constexpr int kBlockFrames = 64;         // MIDI events are placed to within one block (1.5 ms)
constexpr int kSynthTailFrames = kAudioRate * 3;  // notes still releasing after a song ends
}  // namespace

bool SoundPath::SetVolume(int32_t hundredthsDb) {
    m_volume = ClampVolume(hundredthsDb);
    // The gain is worked out once here; Render reads it for every voice on each call, so a change
    // also reaches sounds already playing.
    m_gain = GainOf(m_volume);
    return true;
}

SoundPerformance::SoundPerformance() = default;

SoundPerformance::~SoundPerformance() { CloseDown(); }

bool SoundPerformance::InitAudio() {
    // The flag keeps joins and leaves paired however often InitAudio or CloseDown is called.
    if (!m_joined) {
        AudioMixer::Get().Join(this);
        m_joined = true;
    }
    return true;
}

SoundPath* SoundPerformance::CreateStandardPath() {
    // Each path is allocated separately, so the returned pointer stays valid when the vector
    // grows. This object owns it.
    m_paths.push_back(std::make_unique<SoundPath>());
    return m_paths.back().get();
}

bool SoundPerformance::Download(const SoundSegment& segment) {
    // The synth is made only when the first MIDI segment turns up; waves need none.
    if (segment.IsMidi() && !m_synth) m_synth = std::make_unique<MusicSynth>(kAudioRate);
    return true;
}

void SoundPerformance::Unload(const SoundSegment& segment) {
    std::erase_if(m_voices, [&](const Voice& v) { return v.segment == &segment; });
    if (m_song == &segment) StopPrimary();
}

bool SoundPerformance::SetMasterTempo(float factor) {
    // Written as a negated test so that NaN is refused as well. Positive values are then limited,
    // so 0.001 becomes 0.01.
    if (!(factor > 0.0f)) return false;
    m_tempo = std::clamp(factor, 0.01f, 100.0f);
    return true;
}

bool SoundPerformance::SetMasterVolume(int32_t hundredthsDb) {
    m_volume = ClampVolume(hundredthsDb);
    m_gain = GainOf(m_volume);
    return true;
}

// Leaves the synth tail count alone, so Render keeps running the synth for that long; StopAll is
// the one that cuts it off.
void SoundPerformance::StopPrimary() {
    std::erase_if(m_voices, [](const Voice& v) { return v.primary; });
    if (m_song) m_sequencer.Stop();
    m_song = nullptr;
}

bool SoundPerformance::PlaySegment(const SoundSegment& segment, bool secondary, SoundPath* path) {
    if (segment.IsMidi()) {
        // There is a single sequencer, so a song can only be primary.
        if (secondary) return false;
        StopPrimary();
        // Ensures the synth exists before it is dereferenced two lines below.
        Download(segment);
        m_song = &segment;
        m_sequencer.Start(segment, *m_synth);
        m_synthTail = kSynthTailFrames;
        return true;
    }
    if (!segment.Wave()) return false;
    if (!secondary) StopPrimary();
    Voice v;
    v.segment = &segment;
    v.wave = segment.Wave();
    v.position = static_cast<size_t>(segment.StartPoint());
    v.loopStart = static_cast<size_t>(segment.LoopStart());
    v.loopEnd = static_cast<size_t>(segment.LoopEnd());
    v.repeatsLeft = segment.Repeats();
    v.path = path ? path : &m_defaultPath;
    v.primary = !secondary;
    m_voices.push_back(std::move(v));
    return true;
}

// A song counts until its sequencer stops; the release tail after it does not.
bool SoundPerformance::IsPlaying(const SoundSegment& segment) const {
    if (m_song == &segment && m_sequencer.Playing()) return true;
    return std::any_of(m_voices.begin(), m_voices.end(), [&](const Voice& v) { return v.segment == &segment; });
}

void SoundPerformance::StopAll() {
    m_voices.clear();
    StopPrimary();
    if (m_synth) m_synth->Reset();
    m_synthTail = 0;
}

void SoundPerformance::CloseDown() {
    StopAll();
    m_synth.reset();
    if (m_joined) AudioMixer::Get().Leave(this);
    m_joined = false;
}

void SoundPerformance::Render(float* out, int frames, bool heard) {
    for (Voice& v : m_voices) {
        const std::vector<float>& pcm = v.wave->samples;
        // While repeats remain, a pass ends at the loop end; the last one runs to the end of the
        // wave. With 300 frames, a loop of 100 to 200 and one repeat, frames 0 to 199 play, then
        // 100 to 299.
        size_t end = v.repeatsLeft > 0 ? v.loopEnd : v.wave->Frames();
        float gain = v.path->Gain() * m_gain;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= end) {
                if (v.repeatsLeft == 0 || v.loopEnd <= v.loopStart) {
                    // Only marked here, and erased after the loop, since erasing now would upset
                    // the iteration over the voices.
                    v.position = SIZE_MAX;  // finished
                    break;
                }
                if (v.repeatsLeft != kRepeatForever) --v.repeatsLeft;
                v.position = v.loopStart;
                end = v.repeatsLeft > 0 ? v.loopEnd : v.wave->Frames();
            }
            out[2 * i] += pcm[2 * v.position] * gain;
            out[2 * i + 1] += pcm[2 * v.position + 1] * gain;
            ++v.position;
        }
    }
    std::erase_if(m_voices, [](const Voice& v) { return v.position == SIZE_MAX; });
    if (m_synth && (m_sequencer.Playing() || m_synthTail > 0)) RenderSong(out, frames, heard);
}

void SoundPerformance::RenderSong(float* out, int frames, bool heard) {
    m_scratch.resize(2 * kBlockFrames);
    // The sequencer moves one block at a time, the last possibly shorter: 150 frames are done as
    // 64, 64 and 22.
    for (int done = 0; done < frames; done += kBlockFrames) {
        int n = std::min(kBlockFrames, frames - done);
        if (m_sequencer.Playing()) {
            m_sequencer.Advance(n, kAudioRate, m_tempo);
            // Refilled while the song plays, so the countdown starts from the full tail when it
            // ends.
            m_synthTail = kSynthTailFrames;
        } else {
            m_synthTail -= n;
        }
        // Unheard, the song still advances and only the costly synthesis is skipped.
        if (!heard) continue;
        m_synth->Render(m_scratch.data(), n);
        float* o = out + 2 * done;
        for (int i = 0; i < 2 * n; ++i) o[i] += m_scratch[i] * m_gain;
    }
    if (!m_sequencer.Playing() && m_song) m_song = nullptr;
}

}  // namespace plat

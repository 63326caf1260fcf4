/*
 * Sums the joined sound sources in a float buffer and hands the total to the output stream as
 * 16-bit samples. Joining opens the stream when needed; Feed then measures the shortfall, has Mix
 * render that many frames from each source, and queues them. The lists hold bare pointers, so a
 * source must leave before it is destroyed.
 */
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio_out.h"
#include "platform/sound_performance.h"
#include "platform/stream_buffer.h"
#include "platform/wave_data.h"

namespace plat {

AudioMixer& AudioMixer::Get() {
    static AudioMixer* mixer = new AudioMixer;
    return *mixer;
}

bool AudioMixer::Open() {
    if (!m_open) {
        AudioFormat format;
        format.rate = kAudioRate;
        format.channels = 2;
        m_device = OpenAudioOut(format);
        // Set even without a device, so later joins do not try to open again; only Reopen does.
        m_open = true;
    }
    return m_device;
}

bool AudioMixer::Reopen() {
    CloseAudioOut();
    m_open = false;
    return Open();
}

void AudioMixer::Join(SoundPerformance* performance) {
    Open();
    if (std::find(m_performances.begin(), m_performances.end(), performance) == m_performances.end()) {
        m_performances.push_back(performance);
    }
}

void AudioMixer::Leave(SoundPerformance* performance) { std::erase(m_performances, performance); }

void AudioMixer::Join(StreamBuffer* buffer) {
    Open();
    m_buffers.push_back(buffer);
}

void AudioMixer::Leave(StreamBuffer* buffer) { std::erase(m_buffers, buffer); }

void AudioMixer::Feed() {
    if (!m_open) return;
    size_t queued = QueuedAudioFrames();
    if (queued >= static_cast<size_t>(kQueueFrames)) return;
    // With 6000 frames still queued, 615 are mixed, which is 1230 samples.
    int frames = kQueueFrames - static_cast<int>(queued);
    m_output.resize(2 * static_cast<size_t>(frames));
    Mix(m_output.data(), frames, AudioOutHeard());
    QueueAudio(m_output.data(), static_cast<size_t>(frames));
}

void AudioMixer::Mix(int16_t* out, int frames, bool heard) {
    if (frames <= 0) return;
    m_accumulator.assign(2 * static_cast<size_t>(frames), 0.0f);
    float* acc = m_accumulator.data();
    for (SoundPerformance* p : m_performances) p->Render(acc, frames, heard);
    for (StreamBuffer* b : m_buffers) b->Render(acc, frames, kAudioRate);
    for (size_t i = 0; i < m_accumulator.size(); ++i) {
        // A sum of 1.0 scales to 32768, one above the 16-bit maximum, so the clamp is needed to
        // stop loud mixes from overflowing.
        float v = std::nearbyint(acc[i] * 32768.0f);
        out[i] = static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f));
    }
}

void FeedAudio() { AudioMixer::Get().Feed(); }

}  // namespace plat

/*
 * Plays rings of PCM through the mixer, which a buffer joins when built and leaves when destroyed.
 * Render adds the sound at the output rate while moving a fractional frame position, then has
 * Notify signal the events it passed. The game refills the ring through Lock and Unlock, one lock
 * at a time. Stop keeps the position, so a later Play resumes there.
 */
#include "platform/stream_buffer.h"

#include <cmath>

#include "platform/audio_mixer.h"
#include "platform/audio_volume.h"

namespace plat {

// Takes one event a call and leaves the others signalled, so further calls are needed to collect
// them.
int TakeSignalledEvent(AudioEvent* const* events, int count) {
    for (int i = 0; i < count; ++i) {
        if (events[i] && events[i]->Signalled()) {
            events[i]->Reset();
            return i;
        }
    }
    return -1;
}

StreamBuffer::StreamBuffer(const WaveFormat& format, uint32_t bytes) : m_format(format), m_bytes(bytes, 0) {
    AudioMixer::Get().Join(this);
}

StreamBuffer::~StreamBuffer() { AudioMixer::Get().Leave(this); }

bool StreamBuffer::SetNotificationPositions(const StreamNotification* positions, int count) {
    if (count < 0 || (count > 0 && !positions)) return false;
    for (int i = 0; i < count; ++i) {
        if (positions[i].offset >= Size() || !positions[i].event) return false;
    }
    // Reached only when every entry is valid, so a refused list leaves the old one in force. The
    // events are kept as plain pointers and must outlive their use here.
    m_notifications.assign(positions, positions + count);
    return true;
}

uint8_t* StreamBuffer::Lock(uint32_t offset, uint32_t length) {
    // Comparing with Size() - offset avoids the wrap that offset + length could suffer in 32 bits.
    if (m_locked || length == 0 || offset >= Size() || length > Size() - offset) return nullptr;
    m_locked = m_bytes.data() + offset;
    return m_locked;
}

bool StreamBuffer::Unlock(uint8_t* locked) {
    if (!m_locked || locked != m_locked) return false;
    m_locked = nullptr;
    return true;
}

bool StreamBuffer::SetVolume(int32_t hundredthsDb) {
    m_volume = ClampVolume(hundredthsDb);
    m_gain = GainOf(m_volume);
    return true;
}

bool StreamBuffer::Play(bool looping) {
    m_playing = true;
    m_looping = looping;
    return true;
}

bool StreamBuffer::Stop() {
    m_playing = false;
    return true;
}

bool StreamBuffer::SetCurrentPosition(uint32_t byteOffset) {
    if (byteOffset >= Size()) return false;
    // Integer division drops to a frame's start: with 4-byte frames, offset 7 gives frame 1,
    // reported as byte 4.
    m_frame = byteOffset / m_format.blockAlign;
    return true;
}

uint32_t StreamBuffer::CurrentPosition() const {
    return static_cast<uint32_t>(std::floor(m_frame)) * m_format.blockAlign;
}

void StreamBuffer::Render(float* out, int frames, int outRate) {
    if (!m_playing || frames <= 0) return;
    size_t total = m_bytes.size() / m_format.blockAlign;
    if (total == 0) return;
    // A 22050 Hz buffer at 44100 Hz output steps 0.5, so every second output frame is
    // interpolated.
    double step = double(m_format.samplesPerSec) / outRate;
    uint32_t from = CurrentPosition();
    double travelled = 0;
    const uint8_t* pcm = m_bytes.data();
    bool stereo = m_format.channels == 2;
    for (int i = 0; i < frames; ++i) {
        size_t at = static_cast<size_t>(m_frame);
        double frac = m_frame - double(at);
        // When looping, the last frame blends into frame 0, which keeps the seam smooth.
        size_t next = at + 1 < total ? at + 1 : (m_looping ? 0 : at);
        float l = PcmSample(m_format, pcm, at, 0);
        float r = stereo ? PcmSample(m_format, pcm, at, 1) : l;
        if (frac != 0.0) {  // between two frames (other rates than the output's)
            float l2 = PcmSample(m_format, pcm, next, 0);
            float r2 = stereo ? PcmSample(m_format, pcm, next, 1) : l2;
            l += static_cast<float>((l2 - l) * frac);
            r += static_cast<float>((r2 - r) * frac);
        }
        out[2 * i] += l * m_gain;
        out[2 * i + 1] += r * m_gain;
        m_frame += step;
        travelled += step;
        if (m_frame >= double(total)) {
            if (!m_looping) {
                m_playing = false;
                m_frame = 0;
                break;
            }
            // Subtracting keeps the fraction: in 100 frames, 100.25 becomes 0.25.
            m_frame -= double(total);
        }
    }
    Notify(from, CurrentPosition(), travelled >= double(total));
}

void StreamBuffer::Notify(uint32_t from, uint32_t to, bool wholeLap) {
    for (const StreamNotification& n : m_notifications) {
        // With from above to the stretch has wrapped: in 400 bytes, 300 to 40 covers 300-399 and
        // 0-39. Equal positions match nothing, hence wholeLap.
        bool passed = wholeLap || (from <= to ? (n.offset >= from && n.offset < to) : (n.offset >= from || n.offset < to));
        if (passed) n.event->Signal();
    }
}

StreamDevice::StreamDevice() { AudioMixer::Get().Open(); }

StreamBuffer* StreamDevice::CreateBuffer(const WaveFormat& format, uint32_t bytes) {
    if (!format.IsPlayablePcm() || bytes == 0 || bytes % format.blockAlign != 0) return nullptr;
    return new StreamBuffer(format, bytes);
}

}  // namespace plat

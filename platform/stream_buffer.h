#pragma once
// Streaming buffers: a looping ring of PCM that the game writes ahead of the
// play position, with position notifications. A notification's event is
// signalled when playing moves over its offset (the half-open stretch from
// the old position up to the new one, so a play from 0 signals offset 0);
// the game polls the events without ever waiting.
#include <cstdint>
#include <vector>

#include "platform/wave_data.h"

namespace plat {

// An auto-reset flag, polled.
class AudioEvent {
public:
    void Signal() { m_signalled = true; }
    bool Signalled() const { return m_signalled; }
    void Reset() { m_signalled = false; }

private:
    bool m_signalled = false;
};

// The lowest-numbered signalled event of a set, which is reset; -1 when none
// is signalled. Never waits.
int TakeSignalledEvent(AudioEvent* const* events, int count);

struct StreamNotification {
    uint32_t offset;
    AudioEvent* event;
};

class StreamBuffer {
public:
    StreamBuffer(const WaveFormat& format, uint32_t bytes);
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    const WaveFormat& Format() const { return m_format; }
    uint32_t Size() const { return static_cast<uint32_t>(m_bytes.size()); }

    // False when an offset lies outside the buffer or an event is missing.
    bool SetNotificationPositions(const StreamNotification* positions, int count);
    // Bytes [offset, offset + length) for writing, or null when the range
    // does not lie inside the buffer or a lock is already held.
    uint8_t* Lock(uint32_t offset, uint32_t length);
    bool Unlock(uint8_t* locked);

    bool SetVolume(int32_t hundredthsDb);
    int32_t Volume() const { return m_volume; }
    bool Play(bool looping);
    bool Stop();
    bool SetCurrentPosition(uint32_t byteOffset);
    uint32_t CurrentPosition() const;
    bool Playing() const { return m_playing; }

    // Adds frames of float stereo at the output rate into out and signals
    // the notifications passed.
    void Render(float* out, int frames, int outRate);

private:
    void Notify(uint32_t from, uint32_t to, bool wholeLap);

    WaveFormat m_format;
    std::vector<uint8_t> m_bytes;
    std::vector<StreamNotification> m_notifications;
    uint8_t* m_locked = nullptr;
    double m_frame = 0;  // play position in frames of the buffer's format
    int32_t m_volume = 0;
    float m_gain = 1.0f;
    bool m_playing = false;
    bool m_looping = false;
};

// Makes streaming buffers; stands for the machine's sound output.
class StreamDevice {
public:
    // Opens the output (dropped without an audio device).
    StreamDevice();
    // A buffer of the given PCM format and size, or null when the format is
    // not playable or the size is not a whole number of frames.
    StreamBuffer* CreateBuffer(const WaveFormat& format, uint32_t bytes);
};

}  // namespace plat

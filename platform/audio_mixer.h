#pragma once
// The mixer behind the one output stream: every performance and every
// streaming buffer adds into it. It is fed from the main thread: each Feed
// tops the stream up to about 150 ms of queued sound, so a slow frame never
// starves it and the game stays single-threaded.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

class SoundPerformance;
class StreamBuffer;

class AudioMixer {
public:
    static constexpr int kQueueFrames = 6615;  // 150 ms at 44.1 kHz

    // The one mixer (never destroyed, so objects may leave it at exit).
    static AudioMixer& Get();

    // Opens the output stream once; false when there is no audio device
    // (the stream then drops what it is given, at the clock's pace).
    bool Open();
    // Opens the output stream again (after a test has reset the backend).
    bool Reopen();
    bool IsOpen() const { return m_open; }
    bool HasDevice() const { return m_device; }

    size_t PerformanceCount() const { return m_performances.size(); }
    size_t BufferCount() const { return m_buffers.size(); }

    void Join(SoundPerformance* performance);
    void Leave(SoundPerformance* performance);
    void Join(StreamBuffer* buffer);
    void Leave(StreamBuffer* buffer);

    // Mixes what the stream is short of and queues it. Cheap when the
    // stream is full.
    void Feed();
    // Mixes frames of interleaved 16-bit stereo at the output rate. When
    // nothing will hear it (heard false) everything moves on as usual but the
    // synthesizer is not run.
    void Mix(int16_t* out, int frames, bool heard = true);

private:
    AudioMixer() = default;

    std::vector<SoundPerformance*> m_performances;
    std::vector<StreamBuffer*> m_buffers;
    std::vector<float> m_accumulator;
    std::vector<int16_t> m_output;
    bool m_open = false;
    bool m_device = false;
};

// Keeps the output stream fed (AudioMixer::Get().Feed()).
void FeedAudio();

}  // namespace plat

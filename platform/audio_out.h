#pragma once
// The one audio output stream, fed from the main thread: signed 16-bit
// interleaved samples. Without an audio device it opens anyway and drops what
// it is given, so nothing fails loudly.
#include <cstddef>
#include <cstdint>

namespace plat {

struct AudioFormat {
    int rate = 44100;
    int channels = 2;
};

// Opens the stream; false when no device exists (the stream then drops data).
bool OpenAudioOut(const AudioFormat& format);
// Sample frames queued and not yet played.
size_t QueuedAudioFrames();
void QueueAudio(const int16_t* samples, size_t frames);
// Whether what is queued is heard (or kept); false while the stream drops it.
bool AudioOutHeard();
void CloseAudioOut();

}  // namespace plat

#pragma once
// RIFF WAVE reading and the sound-effect PCM the mixer plays: decoded to
// float stereo and resampled to the output rate once, when loaded.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

constexpr int kAudioRate = 44100;  // the output stream's rate (stereo, 16-bit)

// The PCM format record of a WAVE file.
struct WaveFormat {
    uint16_t formatTag = 1;  // 1 = PCM
    uint16_t channels = 2;
    uint32_t samplesPerSec = kAudioRate;
    uint32_t avgBytesPerSec = kAudioRate * 4;
    uint16_t blockAlign = 4;
    uint16_t bitsPerSample = 16;

    // PCM of 8 or 16 bits, mono or stereo, a rate from 1 Hz to 192 kHz, with
    // a block size that matches.
    bool IsPlayablePcm() const;
    // Reads the 16 bytes of a format record (the extra-size field after it
    // is not needed).
    static WaveFormat FromBytes(const uint8_t* record);
};

// A parsed WAVE file: its format and where its PCM lies in the given bytes.
struct WaveView {
    WaveFormat format;
    const uint8_t* pcm = nullptr;
    size_t pcmBytes = 0;
};

// Finds the "fmt " and "data" chunks of a RIFF WAVE file; false when the
// file is malformed or not playable PCM. A data chunk that claims more than
// the file holds is cut to what is there.
bool ParseWave(const uint8_t* bytes, size_t size, WaveView& out);

// One PCM sample (channel c of frame i) as a float in [-1, 1).
float PcmSample(const WaveFormat& format, const uint8_t* pcm, size_t frame, int channel);

// Sound at the output rate: interleaved float stereo.
struct WaveData {
    std::vector<float> samples;
    size_t Frames() const { return samples.size() / 2; }
};

// The longest sound decoded: 10 minutes.
constexpr int kMaxDecodedSeconds = 600;

// Decodes PCM to float stereo at the output rate. Other rates go through a
// windowed-sinc resampler (band-limited, so no images or aliasing of note).
// Nothing (no samples) for a sound longer than kMaxDecodedSeconds.
WaveData DecodeWave(const WaveView& wave, int outRate = kAudioRate);

}  // namespace plat

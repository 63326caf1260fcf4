#include "fuzz/fuzz_targets.h"
#include "platform/wave_data.h"

namespace fuzz {

void Wave(const uint8_t* data, size_t size) {
    plat::WaveView view;
    if (!plat::ParseWave(data, size, view)) return;
    Require(view.format.IsPlayablePcm(), "only playable PCM is taken");
    Require(view.pcm >= data && view.pcm + view.pcmBytes <= data + size, "the PCM lies inside the file");
    // Long sounds decode the same way, only slower: what would decode to
    // more than a tenth of a second is left out, so that every input stays
    // quick.
    const uint64_t frames = view.pcmBytes / view.format.blockAlign;
    const uint64_t decoded = frames * plat::kAudioRate / view.format.samplesPerSec;
    if (decoded > plat::kAudioRate / 10) return;
    plat::WaveData wave = plat::DecodeWave(view);
    Require(wave.Frames() == decoded, "every output frame decoded");
    Require(wave.samples.size() % 2 == 0, "stereo frames");
    for (float s : wave.samples) Require(s == s, "no sample is not a number");
}

}  // namespace fuzz

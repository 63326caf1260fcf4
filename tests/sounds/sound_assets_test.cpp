#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/sound_manager.h"
#include "platform/resources.h"
#include "platform/sound_segment.h"
#include "platform/wave_data.h"

TEST(SoundAssets, EveryEffectIsAPlayableWaveOfFittingLengthAndLevel) {
    std::set<std::vector<float>> seen;
    std::set<std::pair<int, int>> formats;
    for (int id = 0; id < kSoundEffectCount; ++id) {
        SCOPED_TRACE(id);
        plat::ResourceBytes res = plat::FindResource(plat::ResourceType::Wave, static_cast<uint16_t>(SoundEffectResources[id]));
        ASSERT_TRUE(res);
        plat::WaveView view;
        ASSERT_TRUE(plat::ParseWave(res.data, res.size, view));
        formats.insert({static_cast<int>(view.format.samplesPerSec), view.format.channels * 100 + view.format.bitsPerSample});
        plat::WaveData wave = plat::DecodeWave(view);
        double seconds = wave.Frames() / 44100.0;
        EXPECT_GE(seconds, 0.04);
        EXPECT_LE(seconds, 2.0);
        float peak = 0;
        for (float v : wave.samples) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.3f);   // heard
        EXPECT_LT(peak, 0.95f);  // with room before clipping
        // Silent at both ends, so no click when a voice starts or stops.
        EXPECT_LT(std::fabs(wave.samples.front()), 0.05f);
        EXPECT_LT(std::fabs(wave.samples.back()), 0.02f);
        EXPECT_TRUE(seen.insert(wave.samples).second) << "the same sound as another effect";
        std::unique_ptr<plat::SoundSegment> segment(plat::SoundSegment::FromMemory(res.data, res.size));
        EXPECT_TRUE(segment);
    }
    // The effects use the formats the game's loader takes: both rates, mono
    // and stereo, 8 and 16 bits.
    EXPECT_GE(formats.size(), 3u);
}

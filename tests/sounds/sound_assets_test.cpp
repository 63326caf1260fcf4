#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/sound_manager.h"
#include "engine/win_main.h"
#include "platform/audio_mixer.h"
#include "platform/headless/headless.h"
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

namespace {

// Plays a streamed row of the music table as the game does and compares what
// comes out with the resource's PCM: the intro once from byte 0, then loop
// start to loop end, over the first wrap.
void CheckStreamedRow(MusicSlot slot, int seconds) {
    const CMusicEntry& row = MusicTable[static_cast<int>(slot)];
    uint16_t id = static_cast<uint16_t>(row.resourceId & 0xFFFF);
    plat::ResourceBytes res = plat::FindResource(plat::ResourceType::Wave, id);
    ASSERT_TRUE(res);
    headless::ResetAll();
    headless::SetKeepAudio(true);
    plat::AudioMixer::Get().Reopen();
    g_hWnd = 1;
    {
        CSoundManager sound;
        ASSERT_TRUE(sound.Init());
        ASSERT_TRUE(sound.LoadMusic(slot, static_cast<int32_t>(row.resourceId), "WAVE", 1.0f, 0,
                                    static_cast<int32_t>(row.loopStart), static_cast<int32_t>(row.loopEnd)));
        sound.m_trackVolume[static_cast<int>(slot)] = static_cast<int32_t>(row.volume);
        ASSERT_TRUE(sound.PlayMusic(slot));
        for (int ms = 0; ms < seconds * 1000; ++ms) {
            headless::Advance(1);
            sound.Update();
        }
    }
    g_hWnd = 0;
    const std::vector<int16_t>& kept = headless::KeptAudio();
    const uint8_t* pcm = res.data + 46;
    int64_t loopStart = row.loopStart / 4, loopEnd = row.loopEnd / 4;
    int64_t frames = static_cast<int64_t>(kept.size() / 2);
    ASSERT_GT(frames, loopEnd + 44100);
    int64_t bad = -1;
    for (int64_t i = 0; i < frames && bad < 0; ++i) {
        int64_t f = i < loopEnd ? i : loopStart + (i - loopStart) % (loopEnd - loopStart);
        for (int c = 0; c < 2; ++c) {
            const uint8_t* p = pcm + 4 * f + 2 * c;
            if (kept[2 * i + c] != static_cast<int16_t>(p[0] | (p[1] << 8))) bad = i;
        }
    }
    EXPECT_EQ(bad, -1);
    headless::ResetAll();
    plat::AudioMixer::Get().Reopen();
}

}  // namespace

TEST(SoundAssets, TheForestTrackLoopsAtItsTablePointsWithoutASeam) { CheckStreamedRow(MusicSlot::Forest, 62); }

TEST(SoundAssets, TheFortressTrackLoopsAtItsTablePointsWithoutASeam) { CheckStreamedRow(MusicSlot::Fortress, 75); }

/*
 * Runs the sound manager against the headless platform, where time moves only when a test advances
 * it and all mixed output is kept as 16-bit samples. A typical test initialises the manager, loads
 * a slot, sets its track volume, plays it and steps the clock; each update then pushes more audio
 * into the kept samples. The tests read those samples back and compare them with the known
 * patterns of the embedded resources, so a skipped, repeated or rescaled frame shows up. Slots are
 * addressed both by enum value and by index into the manager's public arrays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/sound_manager.h"
#include "engine/win_main.h"
#include "platform/audio_mixer.h"
#include "platform/headless/headless.h"
#include "platform/music_synth.h"
#include "platform/sound_performance.h"
#include "platform/sound_segment.h"
#include "platform/stream_buffer.h"
#include "tests/audio/test_resources.h"

using namespace testaudio;

namespace {

// Gives each test a fresh manager on a reset platform with an empty output stream. The manager is
// destroyed before the platform is reset and the mixer reopened. The soundfont paths are global to
// the process, so they are put back afterwards.
class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override {
        headless::ResetAll();
        headless::SetKeepAudio(true);
        plat::AudioMixer::Get().Reopen();
        plat::SetSoundFontSearchPaths({});  // silent music unless a test asks
        g_hWnd = 1;
        sound = std::make_unique<CSoundManager>();
    }
    void TearDown() override {
        sound.reset();
        g_hWnd = 0;
        plat::SetSoundFontSearchPaths({"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"});
        headless::ResetAll();
        plat::AudioMixer::Get().Reopen();
    }
    // Virtual milliseconds with an update after each, as the main loop does.
    void Step(int ms) {
        for (int i = 0; i < ms; ++i) {
            headless::Advance(1);
            sound->Update();
        }
    }
    std::unique_ptr<CSoundManager> sound;
};

// Maps an output frame to the track frame that should be heard. The loop end is exclusive: with a
// loop from 132300 to 749700, output frame 749699 is itself and 749700 is 132300 again. The loop
// must not be empty, since its length is the divisor.
int64_t ExpectedFrame(int64_t i, int64_t loopStart, int64_t loopEnd) {
    return i < loopEnd ? i : loopStart + (i - loopStart) % (loopEnd - loopStart);
}

// Compares kept output frames from `from` on with the track played from
// frame 0 and looped; returns the first frame that differs, or -1.
int64_t FirstMismatch(size_t from, int64_t loopStart, int64_t loopEnd) {
    const std::vector<int16_t>& kept = headless::KeptAudio();
    int64_t frames = static_cast<int64_t>((kept.size() - from) / 2);
    for (int64_t i = 0; i < frames; ++i) {
        int64_t f = ExpectedFrame(i, loopStart, loopEnd);
        if (kept[from + 2 * i] != StreamLeft(f) || kept[from + 2 * i + 1] != StreamRight(f)) return i;
    }
    return -1;
}

// 44100 frames of 4 bytes each.
constexpr int32_t kBytesPerSecond = 176400;

}  // namespace

TEST(SoundVolume, PercentToHundredthsOfADecibel) {
    struct Case {
        int32_t percent, expected;
    };
    // The value is 2000 x log10(percent / 100) with the fraction dropped: 80 percent gives -193.8
    // and so -193. Zero and negative percentages give the floor, and anything above 100 stays at
    // full volume.
    for (Case c : {Case{100, 0}, Case{80, -193}, Case{50, -602}, Case{1, -4000}, Case{0, -9600}, Case{-3, -9600},
                   Case{120, 0}, Case{320, 0}}) {
        EXPECT_EQ(PercentToHundredthsDb(c.percent), c.expected) << c.percent;
    }
}

TEST_F(SoundManagerTest, SlotVolumesFollowTheMusicVolume) {
    ASSERT_TRUE(sound->Init());
    for (int slot = 0; slot < kMusicSlotCount; ++slot) sound->m_trackVolume[slot] = static_cast<int32_t>(MusicTable[slot].volume);
    // -193 is what 80 percent comes to; the slots expected at 0 work out at 100 percent or more
    // and are capped.
    const int32_t expected[kMusicSlotCount] = {-193, 0, 0, 0, -193, 0};
    for (int slot = 0; slot < kMusicSlotCount; ++slot) {
        EXPECT_EQ(PercentToHundredthsDb(sound->PlayingVolume(static_cast<MusicSlot>(slot))), expected[slot]) << slot;
    }

    // What the layer is given: the music performance's master volume for a
    // MIDI slot, the buffer's volume for a streamed one.
    ASSERT_TRUE(sound->LoadMusic(MusicSlot::Plain, kLongSongId, "MIDI", 1.0f, 0, 3072, 12288));
    ASSERT_TRUE(sound->PlayMusic(MusicSlot::Plain));
    Step(5);
    EXPECT_EQ(sound->GetPlayingMusic(), 0);
    EXPECT_EQ(sound->m_pMusicPerformance->MasterVolume(), -193);
    sound->SetMusicVolume(0);
    // The change reaches the playing song at once, with no update in between.
    EXPECT_EQ(sound->m_pMusicPerformance->MasterVolume(), -9600);
    sound->SetMusicVolume(80);

    ASSERT_TRUE(sound->LoadMusic(MusicSlot::Forest, kStreamId, "WAVE", 1.0f, 0, 3 * kBytesPerSecond, 17 * kBytesPerSecond));
    ASSERT_TRUE(sound->PlayMusic(MusicSlot::Forest));
    // 150 x 80 / 100 = 120 percent, capped to full volume.
    EXPECT_EQ(sound->m_streams[1].buffer->Volume(), 0);
    sound->SetMusicVolume(50);  // 150 x 50 / 100 = 75 %
    EXPECT_EQ(sound->m_streams[1].buffer->Volume(), -249);

    EXPECT_TRUE(sound->SetSoundEffectVolume(50));
    EXPECT_EQ(sound->m_pEffectsPath->Volume(), -602);
    sound->SetSoundEffectVolume(0);
    EXPECT_EQ(sound->m_pEffectsPath->Volume(), -9600);
    // The percentage is kept apart from the path's volume, which holds hundredths of a decibel.
    EXPECT_EQ(sound->m_effectVolume, 0);
}

TEST_F(SoundManagerTest, AnEffectStartsAtMostOncePerFrame) {
    ASSERT_TRUE(sound->Init());
    plat::SoundPerformance& fx = *sound->m_pEffectsPerformance;
    // One frame: the frame's update, then the game logic asks twice.
    sound->Update();
    EXPECT_TRUE(sound->PlaySoundEffect(SoundEffectId::Decide));
    // The repeated request reports success but adds no voice, so a caller cannot tell from the
    // result that it was dropped.
    EXPECT_TRUE(sound->PlaySoundEffect(SoundEffectId::Decide));
    EXPECT_EQ(fx.VoiceCount(), 1u);
    EXPECT_TRUE(sound->PlaySoundEffect(SoundEffectId::Cursor));  // another effect is not blocked
    EXPECT_EQ(fx.VoiceCount(), 2u);
    // The main loop's update right after the frame, then the next frame's.
    sound->Update();
    EXPECT_TRUE(sound->PlaySoundEffect(SoundEffectId::Decide));
    // One update is not enough to free the effect, because the main loop runs one right after the
    // frame; only the second lets it start again. The clock stands still here, so the full queue
    // takes no more audio and the 1000-frame voices stay alive to be counted.
    EXPECT_EQ(fx.VoiceCount(), 2u);
    sound->Update();
    EXPECT_TRUE(sound->PlaySoundEffect(SoundEffectId::Decide));
    EXPECT_EQ(fx.VoiceCount(), 3u);  // overlaps the first play
}

TEST_F(SoundManagerTest, EffectsPlayTheirOwnResourceThroughTheEffectsPath) {
    ASSERT_TRUE(sound->Init());
    sound->SetSoundEffectVolume(100);
    ASSERT_TRUE(sound->PlaySoundEffect(SoundEffectId(5)));
    size_t from = headless::KeptAudio().size();
    sound->Update();
    const std::vector<int16_t>& kept = headless::KeptAudio();
    ASSERT_GT(kept.size(), from + 2 * kEffectFrames);
    EXPECT_EQ(kept[from], EffectFirstSample(5));
    // Effect 5 starts at 1050 and rises by one a frame, so frame 999 holds 2049. The match is
    // exact because 100 percent leaves samples unscaled.
    EXPECT_EQ(kept[from + 2 * 999], EffectFirstSample(5) + 999);
    EXPECT_EQ(kept[from + 2 * 1000], 0);  // played once
    sound->SetSoundEffectVolume(50);
    // The two updates let the same effect start again; without them the next play would be
    // dropped.
    Step(2);
    sound->PlaySoundEffect(SoundEffectId(5));
    // `kept` refers to the live output, so its size is read anew: the queue is already full, and
    // the new voice begins with the next samples mixed.
    from = kept.size();
    Step(1);
    EXPECT_NEAR(kept[from], EffectFirstSample(5) * 0.5, 2);
}

TEST_F(SoundManagerTest, AStreamedTrackPlaysItsIntroOnceThenLoopsWithoutASeam) {
    struct Case {
        uint16_t id;
        double loopStart, loopEnd, seconds;
        const char* what;
    };
    // In the first case the 45 seconds cover 17 up to the loop end and then two passes of 14; the
    // last case goes round its 1.5-second loop more than six times.
    for (Case c : {Case{kStreamId, 3.0, 17.0, 45.0, "loop longer than the buffer"},
                   Case{kStreamId, 0.0, 20.0, 45.0, "the whole track"},
                   Case{kShortStreamId, 1.0, 2.5, 12.0, "loop shorter than a refill, ending inside the buffer"}}) {
        SCOPED_TRACE(c.what);
        // Each case gets its own reset platform and manager. The framework's own set-up and
        // tear-down still run around the loop; the final one finds the manager already gone, which
        // a reset of an empty pointer allows.
        SetUp();
        ASSERT_TRUE(sound->Init());
        int32_t loopStart = static_cast<int32_t>(c.loopStart * kBytesPerSecond);
        int32_t loopEnd = static_cast<int32_t>(c.loopEnd * kBytesPerSecond);
        ASSERT_TRUE(sound->LoadMusic(MusicSlot::Forest, c.id, "WAVE", 1.0f, 0, loopStart, loopEnd));
        // At a music volume of 80 percent this comes to 120, capped to full volume. Samples
        // therefore pass unscaled and can be compared for equality.
        sound->m_trackVolume[1] = 150;
        size_t from = headless::KeptAudio().size();
        ASSERT_TRUE(sound->PlayMusic(MusicSlot::Forest));
        Step(static_cast<int>(c.seconds * 1000));
        ASSERT_GT(headless::KeptAudio().size(), from + static_cast<size_t>(c.seconds * 44100 * 2) - 1000);
        // Loop points are given to the manager in bytes but compared in frames, hence the division
        // by 4.
        EXPECT_EQ(FirstMismatch(from, loopStart / 4, loopEnd / 4), -1);
        TearDown();
    }
}

TEST_F(SoundManagerTest, StoppingAndPlayingAgainStartsFromTheBeginning) {
    ASSERT_TRUE(sound->Init());
    int32_t loopStart = 3 * kBytesPerSecond, loopEnd = 17 * kBytesPerSecond;
    ASSERT_TRUE(sound->LoadMusic(MusicSlot::Forest, kStreamId, "WAVE", 1.0f, 0, loopStart, loopEnd));
    sound->m_trackVolume[1] = 150;
    ASSERT_TRUE(sound->PlayMusic(MusicSlot::Forest));
    Step(20000);  // into the loop
    EXPECT_TRUE(sound->StopMusic());
    size_t from = headless::KeptAudio().size();
    Step(500);
    // Samples mixed before the stop are already counted in `from`; everything mixed after it must
    // be zero.
    for (size_t i = from; i < headless::KeptAudio().size(); ++i) ASSERT_EQ(headless::KeptAudio()[i], 0) << i;
    from = headless::KeptAudio().size();
    ASSERT_TRUE(sound->PlayMusic(MusicSlot::Forest));
    // Long enough to hear the intro again and pass the loop end at 17 seconds.
    Step(25000);
    EXPECT_EQ(FirstMismatch(from, loopStart / 4, loopEnd / 4), -1);
}

TEST_F(SoundManagerTest, PlayingAStreamedTrackManyTimesHoldsOneBuffer) {
    ASSERT_TRUE(sound->Init());
    size_t before = plat::AudioMixer::Get().BufferCount();
    for (int i = 0; i < 5; ++i) {
        // What the game's music wrapper does for a streamed row.
        ASSERT_TRUE(sound->LoadMusic(MusicSlot::Forest, kStreamId, "WAVE", 1.0f, 0, 3 * kBytesPerSecond, 17 * kBytesPerSecond));
        ASSERT_TRUE(sound->PlayMusic(MusicSlot::Forest));
        Step(100);
    }
    // Loading over a slot must release the buffer it held, so five rounds add one buffer to the
    // mixer, not five.
    EXPECT_EQ(plat::AudioMixer::Get().BufferCount(), before + 1);
}

TEST_F(SoundManagerTest, StreamedTracksOfAnotherLayoutOrTooShortAreRefused) {
    ASSERT_TRUE(sound->Init());
    struct Case {
        uint16_t id;
        int32_t loopStart, loopEnd;
        const char* what;
    };
    // The first track is long enough for its loop, so its format chunk alone causes the refusal. A
    // loop start of 2 bytes would fall between the left and right sample of a 4-byte frame.
    for (Case c : {Case{kCommonLayoutId, 0, kBytesPerSecond, "16-byte format chunk"},
                   Case{kShortStreamId, 0, 4 * kBytesPerSecond, "loop end past the PCM"},
                   Case{kStreamId, 2, kBytesPerSecond, "loop start inside a frame"},
                   Case{kStreamId, kBytesPerSecond, kBytesPerSecond, "empty loop"}, Case{555, 0, 4, "no such resource"}}) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(sound->LoadMusic(MusicSlot::Fortress, c.id, "WAVE", 1.0f, 0, c.loopStart, c.loopEnd));
        EXPECT_EQ(sound->m_streams[2].buffer, nullptr);
        EXPECT_FALSE(sound->PlayMusic(MusicSlot::Fortress));
    }
}

TEST_F(SoundManagerTest, AMidiSongStartedAt3072LoopsUntilStopped) {
    ASSERT_TRUE(sound->Init());
    ASSERT_TRUE(sound->LoadMusic(MusicSlot::Boss, kLongSongId, "MIDI", 1.0f, 3072, 12288, 135168));
    plat::SoundSegment* seg = sound->m_musicSegments[3];
    ASSERT_NE(seg, nullptr);
    EXPECT_EQ(seg->StartPoint(), 3072);
    seg->SetRepeats(plat::kRepeatForever);
    sound->m_trackVolume[3] = 300;
    ASSERT_TRUE(sound->PlayMusic(MusicSlot::Boss));
    // Music positions count 768 to a quarter, so play starts at quarter 4 and loops between 16 and
    // 176. The loop end comes after 43 seconds, and 80 seconds fall within the second pass.
    Step(80000);  // the song runs 176 quarters at 240 a minute, 44 s: well past its end
    EXPECT_EQ(sound->GetPlayingMusic(), 3);
    EXPECT_TRUE(sound->StopMusic());
    Step(1);
    EXPECT_EQ(sound->GetPlayingMusic(), -1);

    // A song shorter than its loop end does not load; the slot stays empty.
    EXPECT_FALSE(sound->LoadMusic(MusicSlot::CharacterSelect, kShortSongId, "MIDI", 1.0f, 3072, 3072, 27648));
    EXPECT_EQ(sound->m_musicSegments[4], nullptr);
    EXPECT_FALSE(sound->PlayMusic(MusicSlot::CharacterSelect));
    EXPECT_FALSE(sound->LoadMusic(MusicSlot::CharacterSelect, kLongSongId, "BOGUS", 1.0f, 0, 0, 768));
}

TEST_F(SoundManagerTest, WithASoundFontTheMusicIsHeard) {
    plat::SetSoundFontSearchPaths({"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"});
    if (plat::FindSoundFont().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    ASSERT_TRUE(sound->Init());
    ASSERT_TRUE(sound->LoadMusic(MusicSlot::Boss, kLongSongId, "MIDI", 1.0f, 3072, 12288, 135168));
    sound->m_trackVolume[3] = 300;
    ASSERT_TRUE(sound->PlayMusic(MusicSlot::Boss));
    size_t from = headless::KeptAudio().size();
    Step(2000);
    const std::vector<int16_t>& kept = headless::KeptAudio();
    double sum = 0;
    // Squares are summed as doubles, since a few loud 16-bit samples would overflow an int.
    for (size_t i = from; i < kept.size(); ++i) sum += double(kept[i]) * kept[i];
    double rms = std::sqrt(sum / double(kept.size() - from));
    // 300 is about one percent of full scale: enough to tell music from silence without depending
    // on the soundfont's sound.
    EXPECT_GT(rms, 300.0);
    EXPECT_TRUE(sound->StopMusic());
}

TEST_F(SoundManagerTest, WithoutItsObjectsEveryCallFailsQuietly) {
    // A manager whose start-up never made its objects (as on a machine where
    // the audio layer cannot be created).
    EXPECT_FALSE(sound->PlaySoundEffect(SoundEffectId::Decide));
    EXPECT_FALSE(sound->LoadSoundEffect(SoundEffectId::Decide, 17060));
    EXPECT_FALSE(sound->LoadMusic(MusicSlot::Boss, kLongSongId, "MIDI", 1.0f, 3072, 12288, 135168));
    EXPECT_FALSE(sound->LoadMusic(MusicSlot::Forest, kStreamId, "WAVE", 1.0f, 0, 0, 4));
    EXPECT_FALSE(sound->PlayMusic(MusicSlot::Boss));
    EXPECT_FALSE(sound->StopMusic());
    EXPECT_FALSE(sound->SetSoundEffectVolume(50));
    EXPECT_EQ(sound->GetPlayingMusic(), -1);
    // Update still reports success without any objects, unlike the calls above, so a main loop can
    // go on without sound.
    EXPECT_TRUE(sound->Update());
    sound->Release();
    // Released after a full start-up: the same.
    ASSERT_TRUE(sound->Init());
    sound->Release();
    EXPECT_FALSE(sound->PlaySoundEffect(SoundEffectId::Decide));
    EXPECT_FALSE(sound->PlayMusic(MusicSlot::Boss));
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(SoundManagerTest, TheGameStartsSilentWithoutASoundFont) {
    // WinMain works with the game's own manager and window, so the fixture's are cleared first.
    sound.reset();
    g_hWnd = 0;
    // The close message is queued beforehand because WinMain returns only once its loop has ended.
    headless::ScheduleMessage(3000, plat::MessageKind::Close);
    EXPECT_EQ(WinMain(plat::CurrentInstance(), 0, "", 1), 1);
    EXPECT_TRUE(headless::MessageBoxes().empty());
    const std::vector<int16_t>& kept = headless::KeptAudio();
    // Two seconds of stereo samples out of a run of three.
    EXPECT_GT(kept.size(), 2u * 44100 * 2);  // fed all along
    EXPECT_EQ(std::count_if(kept.begin(), kept.end(), [](int16_t s) { return s != 0; }), 0);
    // This is the game's shared manager, which the fixture's tear-down does not touch.
    GetSoundManager().Release();
}

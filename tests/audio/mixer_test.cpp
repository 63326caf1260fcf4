/*
 * Drives the mixing layer directly, without the game's sound manager, and checks the samples it
 * produces. Small waves built in memory become segments, a performance turns each play into a
 * voice, and the tests pull frames out and compare them with values worked out by hand. Samples
 * are interleaved stereo floats, so multiplying by 32768 gets back the 16-bit source value. The
 * feed test works on the shared mixer and a virtual clock, so it resets both before and after.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio_mixer.h"
#include "platform/audio_volume.h"
#include "platform/headless/headless.h"
#include "platform/sound_performance.h"
#include "platform/sound_segment.h"
#include "platform/stream_buffer.h"
#include "tests/audio/audio_fixtures.h"

using namespace testaudio;

namespace {

// Left rises by 100 a frame and right mirrors it, so a sample tells which source frame it came
// from and swapped sides show as a wrong sign. Values fit 16 bits up to 327 frames; the 1000-frame
// ramps serve only tests that never compare their samples.
std::unique_ptr<plat::SoundSegment> Ramp(int frames) {
    std::vector<int16_t> s;
    for (int i = 0; i < frames; ++i) {
        s.push_back(static_cast<int16_t>(100 * (i + 1)));
        s.push_back(static_cast<int16_t>(-100 * (i + 1)));
    }
    Bytes file = MakeWave(2, 44100, 16, Pcm16(s));
    return std::unique_ptr<plat::SoundSegment>(plat::SoundSegment::FromMemory(file.data(), file.size()));
}

std::vector<float> Render(plat::SoundPerformance& p, int frames) {
    std::vector<float> out(2 * static_cast<size_t>(frames), 0.0f);
    p.Render(out.data(), frames);
    return out;
}

}  // namespace

TEST(Mixer, EveryPlayIsAVoiceOfItsOwn) {
    auto seg = Ramp(100);
    plat::SoundPerformance p;
    ASSERT_TRUE(p.PlaySegment(*seg, true));
    std::vector<float> first = Render(p, 30);
    ASSERT_TRUE(p.PlaySegment(*seg, true));  // overlaps the first, which goes on
    EXPECT_EQ(p.VoiceCount(), 2u);
    std::vector<float> both = Render(p, 100);
    for (int i = 0; i < 100; ++i) {
        // The first voice has already given 30 frames, so here it stands at source frame i + 30
        // and runs out after 70 more. At i = 0 the sum is 3100 + 100 = 3200; at i = 70 only the
        // second voice is left, with 7100.
        float a = i + 30 < 100 ? 100.0f * (i + 31) : 0.0f;
        float b = 100.0f * (i + 1);
        EXPECT_FLOAT_EQ(both[2 * i] * 32768.0f, a + b) << i;
        EXPECT_FLOAT_EQ(both[2 * i + 1] * 32768.0f, -(a + b)) << i;
    }
    EXPECT_FLOAT_EQ(first[0] * 32768.0f, 100.0f);
    // The render above used up exactly the last frame of the second voice; one further frame is
    // rendered before the voice list must be empty.
    Render(p, 1);
    EXPECT_EQ(p.VoiceCount(), 0u);
    EXPECT_FALSE(p.IsPlaying(*seg));
}

TEST(Mixer, VolumesAreHundredthsOfADecibel) {
    EXPECT_EQ(plat::GainOf(0), 1.0f);
    // The gain is 10^(v / 2000): -602 gives about 0.5 and -2000 gives 0.1. At -9600 the result is
    // exactly zero rather than the formula's tiny remainder, and values above 0 do not amplify.
    EXPECT_NEAR(plat::GainOf(-602), 0.5, 0.001);
    EXPECT_NEAR(plat::GainOf(-2000), 0.1, 1e-6);
    EXPECT_EQ(plat::GainOf(-9600), 0.0f);
    EXPECT_EQ(plat::GainOf(500), 1.0f);

    auto seg = Ramp(10);
    plat::SoundPerformance p;
    plat::SoundPath* path = p.CreateStandardPath();
    path->SetVolume(-602);
    p.SetMasterVolume(-2000);
    p.PlaySegment(*seg, true, path);
    std::vector<float> out = Render(p, 10);
    // Path and master gains multiply: the first sample of 100 becomes 100 x 0.5 x 0.1 = 5.
    EXPECT_NEAR(out[0] * 32768.0f, 100 * 0.5 * 0.1, 0.05);
    path->SetVolume(-10000);
    // A volume below the floor is stored as the floor, -9600, which is full silence.
    EXPECT_EQ(path->Volume(), -9600);
    p.PlaySegment(*seg, true, path);
    out = Render(p, 10);
    EXPECT_EQ(out[0], 0.0f);
}

TEST(Mixer, APrimarySegmentReplacesThePreviousOneAndStopCutsAll) {
    auto a = Ramp(1000), b = Ramp(1000), fx = Ramp(1000);
    plat::SoundPerformance p;
    p.PlaySegment(*a, false);
    p.PlaySegment(*fx, true);
    // A segment started with false takes the place of the earlier one started that way, while the
    // one started with true plays on beside it.
    p.PlaySegment(*b, false);
    EXPECT_FALSE(p.IsPlaying(*a));
    EXPECT_TRUE(p.IsPlaying(*b));
    EXPECT_TRUE(p.IsPlaying(*fx));
    p.Unload(*fx);
    EXPECT_FALSE(p.IsPlaying(*fx));
    p.StopAll();
    EXPECT_FALSE(p.IsPlaying(*b));
    EXPECT_EQ(Render(p, 4)[0], 0.0f);
}

TEST(StreamBuffer, NotificationsAreSignalledOverTheHalfOpenStretchPlayed) {
    plat::WaveFormat f;  // 44.1 kHz 16-bit stereo
    plat::StreamBuffer buffer(f, 4 * 300);
    plat::AudioEvent events[3];
    plat::AudioEvent* list[3] = {&events[0], &events[1], &events[2]};
    // The buffer holds 300 frames of 4 bytes, so these offsets are frames 0, 100 and 200. Offset
    // 1200 is one past the end and is refused.
    plat::StreamNotification n[3] = {{0, list[0]}, {400, list[1]}, {800, list[2]}};
    ASSERT_TRUE(buffer.SetNotificationPositions(n, 3));
    plat::StreamNotification outside = {1200, list[0]};
    EXPECT_FALSE(buffer.SetNotificationPositions(&outside, 1));

    uint8_t* bytes = buffer.Lock(0, 1200);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(buffer.Lock(0, 4), nullptr);  // one lock at a time
    for (int i = 0; i < 1200; ++i) bytes[i] = static_cast<uint8_t>(i);
    EXPECT_TRUE(buffer.Unlock(bytes));
    // The buffer is unlocked again by now, so this fails on range alone: 1100 + 101 is one byte
    // too many.
    EXPECT_EQ(buffer.Lock(1100, 101), nullptr);

    std::vector<float> out(2 * 400);
    buffer.Play(true);
    buffer.Render(out.data(), 1, 44100);  // playing from 0 passes offset 0
    EXPECT_EQ(plat::TakeSignalledEvent(list, 3), 0);
    // Taking an event also clears it, so a second look finds nothing.
    EXPECT_EQ(plat::TakeSignalledEvent(list, 3), -1);
    buffer.Render(out.data(), 99, 44100);  // up to byte 400, not including it
    EXPECT_EQ(plat::TakeSignalledEvent(list, 3), -1);
    buffer.Render(out.data(), 1, 44100);
    EXPECT_EQ(plat::TakeSignalledEvent(list, 3), 1);
    // 250 frames are 1000 bytes, from 404 to 1404, which wraps to 204, or frame 51. The stretch
    // crosses 800 and then 0, but stops short of 400.
    buffer.Render(out.data(), 250, 44100);  // over 800 and round to 0 again
    EXPECT_EQ(plat::TakeSignalledEvent(list, 3), 0);  // the lowest first
    EXPECT_EQ(plat::TakeSignalledEvent(list, 3), 2);
    EXPECT_EQ(buffer.CurrentPosition(), 4u * 51);
    // Equal rates and full volume give the buffer's samples exactly.
    buffer.SetCurrentPosition(0);
    std::fill(out.begin(), out.end(), 0.0f);
    buffer.Render(out.data(), 2, 44100);
    // Byte i holds the value i and samples are little-endian, so bytes 0 and 1 read as 0x0100.
    EXPECT_EQ(out[0] * 32768.0f, static_cast<int16_t>(0x0100));
    EXPECT_EQ(out[1] * 32768.0f, static_cast<int16_t>(0x0302));
    EXPECT_EQ(out[2] * 32768.0f, static_cast<int16_t>(0x0504));
    buffer.Stop();
    std::fill(out.begin(), out.end(), 0.0f);
    buffer.Render(out.data(), 2, 44100);
    EXPECT_EQ(out[0], 0.0f);
}

TEST(Mixer, FeedKeepsAbout150MillisecondsQueuedAndNeverMore) {
    headless::ResetAll();
    headless::SetKeepAudio(true);
    plat::AudioMixer& mixer = plat::AudioMixer::Get();
    mixer.Reopen();
    mixer.Feed();
    EXPECT_EQ(headless::KeptAudio().size(), 2u * plat::AudioMixer::kQueueFrames);
    mixer.Feed();  // full: nothing more is mixed
    EXPECT_EQ(headless::KeptAudio().size(), 2u * plat::AudioMixer::kQueueFrames);
    headless::Advance(10);
    mixer.Feed();
    // Ten milliseconds at 44.1 kHz play 441 frames, and the feed replaces just those.
    EXPECT_EQ(headless::KeptAudio().size(), 2u * (plat::AudioMixer::kQueueFrames + 441));
    // A long stall: the stream has run dry; one feed queues 150 ms again.
    headless::Advance(3000);
    mixer.Feed();
    // The three seconds missed are not made up: the total grows by one full queue only.
    EXPECT_EQ(headless::KeptAudio().size(), 2u * (2 * plat::AudioMixer::kQueueFrames + 441));
    headless::ResetAll();
    mixer.Reopen();
}

TEST(Mixer, UnheardSongsAreSequencedWithoutBeingSynthesized) {
    TrackWriter t;
    t.Message(0, 0x90, 60, 100).Message(768, 0x80, 60, 0).End(768);  // two quarters at 120: one second
    Bytes file = MakeMidi(0, 768, {t});
    std::unique_ptr<plat::SoundSegment> song(plat::SoundSegment::FromMemory(file.data(), file.size()));
    plat::SoundPerformance p;
    ASSERT_TRUE(p.PlaySegment(*song, false));
    std::vector<float> out(2 * 441, 0.0f);
    // 99 blocks make 43659 frames, just under the song's 44100; two more reach 44541 and end it.
    // The false argument marks the output as unheard, yet song time still advances.
    for (int i = 0; i < 99; ++i) p.Render(out.data(), 441, false);
    EXPECT_TRUE(p.IsPlaying(*song));
    for (int i = 0; i < 2; ++i) p.Render(out.data(), 441, false);
    EXPECT_FALSE(p.IsPlaying(*song));
    for (float v : out) ASSERT_EQ(v, 0.0f);
}

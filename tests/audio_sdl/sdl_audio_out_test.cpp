#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/audio_mixer.h"
#include "platform/audio_out.h"

// No audio device (an audio driver that does not exist): the stream opens
// as a dropped one, consumed at the clock's pace, so a feeder that keeps it
// 150 ms ahead neither fails nor spins.
TEST(SdlAudioOut, WithoutADeviceTheStreamDropsAtTheClocksPace) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    plat::AudioFormat format;
    EXPECT_FALSE(plat::OpenAudioOut(format));
    EXPECT_FALSE(plat::AudioOutHeard());
    std::vector<int16_t> samples(2 * 44100, 0);
    plat::QueueAudio(samples.data(), 44100);
    size_t queued = plat::QueuedAudioFrames();
    EXPECT_LE(queued, 44100u);
    EXPECT_GT(queued, 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_LT(plat::QueuedAudioFrames(), queued - 4410);  // at least 100 ms were consumed
    plat::CloseAudioOut();

    plat::AudioMixer& mixer = plat::AudioMixer::Get();
    EXPECT_FALSE(mixer.Reopen());
    mixer.Feed();
    size_t full = plat::QueuedAudioFrames();
    EXPECT_GE(full, static_cast<size_t>(plat::AudioMixer::kQueueFrames) - 441);
    mixer.Feed();  // still full: nothing more
    EXPECT_LE(plat::QueuedAudioFrames(), static_cast<size_t>(plat::AudioMixer::kQueueFrames));
    plat::CloseAudioOut();
}

#include <gtest/gtest.h>

#include <cmath>

#include "platform/sound_segment.h"
#include "platform/wave_data.h"
#include "tests/audio/audio_fixtures.h"

using namespace testaudio;

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<int16_t> Sine(int rate, double hz, int frames, int channels, double amplitude = 0.5) {
    std::vector<int16_t> s;
    for (int i = 0; i < frames; ++i) {
        int16_t v = static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(2 * kPi * hz * i / rate)));
        for (int c = 0; c < channels; ++c) s.push_back(c == 0 ? v : static_cast<int16_t>(-v));
    }
    return s;
}

// Amplitude of a tone in the left channel, and the RMS of what is left once
// the tone is taken out (over the middle of the sound, away from the edges).
void Analyse(const plat::WaveData& w, double hz, double& amplitude, double& residual) {
    size_t from = 2000, to = w.Frames() - 2000;
    double c = 0, s = 0;
    for (size_t i = from; i < to; ++i) {
        c += w.samples[2 * i] * std::cos(2 * kPi * hz * i / 44100);
        s += w.samples[2 * i] * std::sin(2 * kPi * hz * i / 44100);
    }
    double n = double(to - from);
    double a = 2 * c / n, b = 2 * s / n;
    amplitude = std::hypot(a, b);
    double sum = 0;
    for (size_t i = from; i < to; ++i) {
        double fit = a * std::cos(2 * kPi * hz * i / 44100) + b * std::sin(2 * kPi * hz * i / 44100);
        sum += (w.samples[2 * i] - fit) * (w.samples[2 * i] - fit);
    }
    residual = std::sqrt(sum / n);
}

}  // namespace

TEST(WaveData, ParsesChunksInAnyOrderAndRefusesWhatItCannotPlay) {
    Bytes pcm = Pcm16({1, 2, 3, 4, 5, 6});
    Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};  // odd size: one pad byte
    plat::WaveView view;
    Bytes file = MakeWave(2, 22050, 16, pcm, list);
    ASSERT_TRUE(plat::ParseWave(file.data(), file.size(), view));
    EXPECT_EQ(view.format.channels, 2);
    EXPECT_EQ(view.format.samplesPerSec, 22050u);
    EXPECT_EQ(view.pcmBytes, 12u);
    EXPECT_EQ(view.pcm[0], 1);

    // A data chunk claiming more than the file holds is cut to whole frames.
    Bytes cut = MakeWave(2, 44100, 16, pcm);
    cut.resize(cut.size() - 3);
    ASSERT_TRUE(plat::ParseWave(cut.data(), cut.size(), view));
    EXPECT_EQ(view.pcmBytes, 8u);

    Bytes adpcm = MakeWave(1, 22050, 16, pcm);
    adpcm[20] = 2;
    EXPECT_FALSE(plat::ParseWave(adpcm.data(), adpcm.size(), view));
    Bytes bits24 = MakeWave(1, 22050, 24, pcm);
    EXPECT_FALSE(plat::ParseWave(bits24.data(), bits24.size(), view));
    Bytes notRiff = file;
    notRiff[0] = 'X';
    EXPECT_FALSE(plat::ParseWave(notRiff.data(), notRiff.size(), view));
    EXPECT_FALSE(plat::ParseWave(file.data(), 30, view));
}

// A damaged rate of a few hertz: a short file would last minutes or hours.
TEST(WaveData, NothingLongerThanTenMinutesIsDecoded) {
    for (uint32_t frames : {600u, 601u}) {
        Bytes file = MakeWave(1, 1, 8, Bytes(frames, 0x80));
        plat::WaveView view;
        ASSERT_TRUE(plat::ParseWave(file.data(), file.size(), view));
        EXPECT_EQ(plat::DecodeWave(view, 50).Frames(), frames == 600 ? 600u * 50u : 0u) << frames;
    }
    Bytes tooLong = MakeWave(1, 1, 8, Bytes(601, 0x80));
    EXPECT_EQ(plat::SoundSegment::FromMemory(tooLong.data(), tooLong.size()), nullptr);
}

TEST(WaveData, DecodesEveryFormatToStereoAtTheOutputRate) {
    struct Case {
        int channels, rate, bits;
    };
    for (Case c : {Case{1, 44100, 8}, Case{2, 44100, 8}, Case{1, 44100, 16}, Case{2, 44100, 16}, Case{1, 22050, 8},
                   Case{2, 22050, 8}, Case{1, 22050, 16}, Case{2, 22050, 16}}) {
        SCOPED_TRACE(testing::Message() << c.channels << " ch " << c.rate << " Hz " << c.bits << " bit");
        std::vector<int16_t> samples = Sine(c.rate, 441, c.rate / 10, c.channels);
        Bytes pcm;
        if (c.bits == 16) {
            pcm = Pcm16(samples);
        } else {
            for (int16_t s : samples) pcm.push_back(static_cast<uint8_t>((s >> 8) + 128));
        }
        Bytes file = MakeWave(c.channels, c.rate, c.bits, pcm);
        plat::WaveView view;
        ASSERT_TRUE(plat::ParseWave(file.data(), file.size(), view));
        plat::WaveData w = plat::DecodeWave(view);
        EXPECT_EQ(w.Frames(), 4410u);
        // The source frames come through (doubled rates keep them at the even
        // frames, to within the filter's ripple); mono goes to both sides,
        // stereo keeps its sides.
        size_t stride = c.rate == 22050 ? 2 : 1;
        double tolerance = c.rate == 22050 ? 1e-3 : 0.0;
        double step = c.bits == 16 ? 1 / 32768.0 : 1 / 128.0;
        for (size_t i = 100; i < 200; ++i) {
            float left = plat::PcmSample(view.format, view.pcm, i, 0);
            EXPECT_NEAR(w.samples[2 * i * stride], left, tolerance);
            float right = c.channels == 2 ? plat::PcmSample(view.format, view.pcm, i, 1) : left;
            EXPECT_NEAR(w.samples[2 * i * stride + 1], right, tolerance);
            EXPECT_NEAR(left, samples[i * c.channels] / 32768.0, step);
        }
    }
}

TEST(WaveData, ResamplingUpKeepsTheToneAndLeavesNoImages) {
    // 22.05 kHz up to 44.1 kHz: an 8 kHz tone has its image at 14.05 kHz,
    // which a naive sample-and-hold or linear step would leave in.
    Bytes file = MakeWave(1, 22050, 16, Pcm16(Sine(22050, 8000, 22050, 1)));
    plat::WaveView view;
    ASSERT_TRUE(plat::ParseWave(file.data(), file.size(), view));
    plat::WaveData w = plat::DecodeWave(view);
    ASSERT_EQ(w.Frames(), 44100u);
    double amplitude, residual;
    Analyse(w, 8000, amplitude, residual);
    EXPECT_NEAR(amplitude, 0.5, 0.005);
    EXPECT_LT(residual, 0.5 * 0.001);  // everything else below -60 dB
}

TEST(WaveData, ResamplingDownRemovesWhatTheOutputCannotHold) {
    // 96 kHz down to 44.1 kHz: a 35 kHz tone lies above the output's limit
    // and would fold back to 9.1 kHz; a 1 kHz tone passes.
    std::vector<int16_t> mix = Sine(96000, 1000, 96000, 1, 0.4);
    std::vector<int16_t> high = Sine(96000, 35000, 96000, 1, 0.4);
    for (size_t i = 0; i < mix.size(); ++i) mix[i] = static_cast<int16_t>(mix[i] + high[i]);
    Bytes file = MakeWave(1, 96000, 16, Pcm16(mix));
    plat::WaveView view;
    ASSERT_TRUE(plat::ParseWave(file.data(), file.size(), view));
    plat::WaveData w = plat::DecodeWave(view);
    ASSERT_EQ(w.Frames(), 44100u);
    double amplitude, residual;
    Analyse(w, 1000, amplitude, residual);
    EXPECT_NEAR(amplitude, 0.4, 0.005);
    EXPECT_LT(residual, 0.4 * 0.001);  // the folded tone below -60 dB
}

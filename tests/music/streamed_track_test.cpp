// The streamed tracks' loop join, on a made-up performance.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/music/score.h"
#include "assets/music/streamed_track.h"

namespace {

TEST(StreamedTrack, LoopStartContinuesTheLoopEndExactly) {
    // A performance whose second pass differs from the first, as a real one
    // does (the tails ringing into it are the loop end's, not the intro's).
    const int64_t ls = 3000, le = 11000;
    const music::LoopJoin join{200, 1500, 400};
    std::vector<float> c(static_cast<size_t>(le + join.carry + join.fadeAfter) * 2);
    for (size_t i = 0; i < c.size(); ++i) {
        float frame = static_cast<float>(i / 2);
        c[i] = std::sin(0.001f * frame + static_cast<float>(i % 2)) + 0.25f * std::sin(0.0007f * frame);
    }

    std::vector<float> out = music::JoinLoop(c, ls, le, join);
    ASSERT_EQ(out.size(), static_cast<size_t>(le) * 2);
    auto at = [](const std::vector<float>& v, int64_t frame, int ch) { return v[static_cast<size_t>(frame * 2 + ch)]; };
    for (int ch = 0; ch < 2; ++ch) {
        // After the jump back the performance goes on as it did past the loop end.
        for (int64_t k = 0; k < join.carry; ++k) ASSERT_EQ(at(out, ls + k, ch), at(c, le + k, ch)) << k;
        // The loop's end, the intro and the rest of the loop are the performance itself.
        EXPECT_EQ(at(out, le - 1, ch), at(c, le - 1, ch));
        EXPECT_EQ(at(out, 0, ch), at(c, 0, ch));
        EXPECT_EQ(at(out, ls - join.fadeBefore - 1, ch), at(c, ls - join.fadeBefore - 1, ch));
        EXPECT_EQ(at(out, ls + join.carry + join.fadeAfter, ch), at(c, ls + join.carry + join.fadeAfter, ch));
        // The intro blends over to what follows the loop start, step by small step.
        for (int64_t f = ls - join.fadeBefore; f <= ls; ++f)
            EXPECT_LT(std::fabs(at(out, f, ch) - at(out, f - 1, ch)), 0.01f) << f;
        for (int64_t f = ls + join.carry; f <= ls + join.carry + join.fadeAfter; ++f)
            EXPECT_LT(std::fabs(at(out, f, ch) - at(out, f - 1, ch)), 0.01f) << f;
    }
}

TEST(StreamedTrack, WithoutASoundfontIsSilenceOfTheRightLength) {
    music::Song song;
    std::string error;
    ASSERT_TRUE(music::ParseScore("part a flute\nsection A\n  a: c4:1 | d4\nform A loop A\n", song, error)) << error;
    std::vector<float> pcm = music::RenderStreamedTrack(song, "", 44100, 3 * 44100);
    ASSERT_EQ(pcm.size(), 3u * 44100 * 2);
    for (float s : pcm) ASSERT_EQ(s, 0.0f);
}

}  // namespace

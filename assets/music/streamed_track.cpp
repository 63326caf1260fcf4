/*
 * Turns a song into a PCM track of fixed length whose end runs on into its loop start. Ticks are
 * mapped to frames so that the loop fills the given span, the loop is queued a second time behind
 * the first, and the whole is rendered as one performance. JoinLoop then copies the opening of the
 * second pass over the opening of the first, so the ringing of the loop's end is already there
 * when playback jumps back. The placing of notes and the render origin share one 64-frame grid and
 * must change together.
 */
#include "assets/music/streamed_track.h"

#include <algorithm>
#include <cmath>

#include "assets/music/synth_render.h"

namespace music {
namespace {

// Has to equal the block length RenderEvents rounds to, or the grid worked out below no longer
// matches where notes start.
constexpr int64_t kBlock = 64;

}  // namespace

// Reads the performance up to frame le + carry + fadeAfter, so it must be at least that long. The
// loop must also last carry + fadeAfter frames or more, so that the output is back on the first
// pass before its last frame, and the intro should be no shorter than fadeBefore for the fade to
// start from zero.
std::vector<float> JoinLoop(const std::vector<float>& c, int64_t ls, int64_t le, const LoopJoin& j) {
    const int64_t loop = le - ls;
    std::vector<float> out(static_cast<size_t>(le) * 2);
    auto at = [&](int64_t frame, int ch) { return c[static_cast<size_t>(frame * 2 + ch)]; };
    for (int64_t i = 0; i < le; ++i) {
        for (int ch = 0; ch < 2; ++ch) {
            float v;
            // Frame i + loop is the same musical moment one pass later. At i = ls - 1 that is
            // frame le - 1 and at i = ls it is frame le, so the fade ends on the very sound that
            // leads into the carried stretch. The half-frame offset keeps the two weights
            // symmetrical: with four frames w runs 0.125, 0.375, 0.625, 0.875.
            if (i < ls - j.fadeBefore) {
                v = at(i, ch);
            } else if (i < ls) {
                float w = static_cast<float>((i - (ls - j.fadeBefore)) + 0.5) / static_cast<float>(j.fadeBefore);
                v = (1.0f - w) * at(i, ch) + w * at(i + loop, ch);
            } else if (i < ls + j.carry) {
                v = at(i + loop, ch);
            } else if (i < ls + j.carry + j.fadeAfter) {
                float w = static_cast<float>((i - ls - j.carry) + 0.5) / static_cast<float>(j.fadeAfter);
                v = (1.0f - w) * at(i + loop, ch) + w * at(i, ch);
            } else {
                v = at(i, ch);
            }
            out[static_cast<size_t>(i * 2 + ch)] = v;
        }
    }
    return out;
}

std::vector<float> RenderStreamedTrack(const Song& song, const std::string& soundfont, int64_t ls, int64_t le) {
    const int64_t loop = le - ls;
    // A quarter second of fade, four seconds taken from the second pass, half a second back:
    // 11025, 176400 and 22050 frames at 44100 Hz.
    const LoopJoin join{kSampleRate / 4, kSampleRate * 4, kSampleRate / 2};
    // The song's own tempo plays no part here; the loop's ticks are stretched over its frames, so
    // the loop must span more than zero ticks.
    const double framesPerTick = static_cast<double>(loop) / static_cast<double>(song.loopEndTick - song.loopStartTick);

    // FluidSynth starts notes on 64-frame blocks. Notes sit on whole blocks
    // from the loop start, and the block grid is placed so that the second
    // pass lands within a frame of the first.
    const int64_t slip = loop % kBlock;
    // Picks the grid that leaves the smaller gap between the passes, slip or 64 - slip frames.
    // With slip 1 the grid moves by one frame, so the second pass lands on it exactly and the
    // first starts one frame late; on an unmoved grid the second pass would wait 63 frames. With
    // slip 63 the grid stays and the second pass is one frame late.
    const int64_t phase = slip <= kBlock / 2 ? slip : 0;
    // Rounds to the nearest whole block counted from ls, so the loop start tick falls exactly on
    // ls. Ticks of the intro give a negative distance, and a long intro can reach below frame 0.
    auto frameOf = [&](int64_t tick) {
        double rel = static_cast<double>(tick - song.loopStartTick) * framesPerTick;
        return ls + kBlock * static_cast<int64_t>(std::llround(rel / kBlock));
    };
    auto secondPass = [&](int64_t tick) { return frameOf(tick) + loop; };

    std::vector<SynthEvent> events;
    // The first pass covers intro and loop, the second the loop alone, moved by exactly the loop's
    // length. The second also repeats each part's set-up, at frame le.
    AddSongEvents(song, 0, song.loopEndTick, frameOf, events);
    AddSongEvents(song, song.loopStartTick, song.loopEndTick, secondPass, events);

    const int64_t first = std::min<int64_t>(0, frameOf(0));
    const int64_t grid = ls + phase;
    // Steps back from the grid in whole blocks until nothing starts earlier, which keeps the block
    // phase. With ls 100, phase 0 and first 0 it takes two blocks and gives -28. Because first is
    // at most 0, so is origin, and the cut below can drop -origin stereo frames from the front.
    const int64_t origin = grid - kBlock * ((grid - first + kBlock - 1) / kBlock);
    const int64_t total = le + join.carry + join.fadeAfter;
    std::vector<float> rendered;
    if (!RenderEvents(soundfont, events, origin, total - origin, rendered)) return std::vector<float>(le * 2, 0.0f);
    std::vector<float> continuous(rendered.begin() + (-origin) * 2, rendered.end());
    return JoinLoop(continuous, ls, le, join);
}

}  // namespace music

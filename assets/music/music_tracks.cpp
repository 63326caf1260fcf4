#include "assets/music/music_tracks.h"

#include <cmath>

#include "assets/music/synth_render.h"

namespace music {

extern const char kScorePlain[];
extern const char kScoreForest[];
extern const char kScoreFortress[];
extern const char kScoreBoss[];
extern const char kScoreHeroineSelect[];
extern const char kScoreStageClear[];

// clang-format off
const MusicTrack kMusicTracks[kMusicTrackCount] = {
//   name              slot streamed id     start  loop start  loop end   score               peak
    {"plain",           0,  false, 33920,     0,     20736,    180480, kScorePlain,         0.0},
    {"forest",          1,  true,  34921,     0,   2116800,  10584000, kScoreForest,        0.50},
    {"fortress",        2,  true,  34922,     0,   1430220,  12872400, kScoreFortress,      0.68},
    {"boss",            3,  false, 33930,  3072,     12288,    135168, kScoreBoss,          0.0},
    {"heroine_select",  4,  false, 33940,  3072,      3072,     27648, kScoreHeroineSelect, 0.0},
    {"stage_clear",     5,  false, 33941,  3072,      9216,     58368, kScoreStageClear,    0.0},
};
// clang-format on

bool LoadTrackSong(const MusicTrack& track, Song& song, std::string& error) {
    if (!ParseScore(track.score, song, error)) {
        error = std::string(track.name) + ": " + error;
        return false;
    }
    auto mismatch = [&](const char* what, int64_t want, int64_t got) {
        error = std::string(track.name) + ": the form's " + what + " is at " + std::to_string(got) +
                ", the table's at " + std::to_string(want);
        return false;
    };
    if (!track.streamed) {
        if (song.startTick != track.start) return mismatch("start", track.start, song.startTick);
        if (song.loopStartTick != track.loopStart) return mismatch("loop start", track.loopStart, song.loopStartTick);
        if (song.loopEndTick != track.loopEnd) return mismatch("loop end", track.loopEnd, song.loopEndTick);
        return true;
    }
    const double bytesPerSecond = kSampleRate * kStreamBytesPerFrame;
    auto seconds = [&](int64_t tick) { return static_cast<double>(tick) / kTicksPerQuarter * 60.0 / song.tempo; };
    auto near = [](double a, double b) { return std::fabs(a - b) <= 0.005 * b; };
    if (song.startTick != 0) return mismatch("start", 0, song.startTick);
    if (!near(seconds(song.loopStartTick), track.loopStart / bytesPerSecond))
        return mismatch("loop start (ms)", std::llround(track.loopStart / bytesPerSecond * 1000),
                        std::llround(seconds(song.loopStartTick) * 1000));
    if (!near(seconds(song.loopEndTick), track.loopEnd / bytesPerSecond))
        return mismatch("loop end (ms)", std::llround(track.loopEnd / bytesPerSecond * 1000),
                        std::llround(seconds(song.loopEndTick) * 1000));
    return true;
}

}  // namespace music

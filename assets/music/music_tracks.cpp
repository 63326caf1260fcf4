/*
 * Joins each music slot's score with the sound manager's table row and checks that the two agree.
 * GetMusicTrack gathers both into a MusicTrack; LoadTrackSong parses that track's score and
 * compares its start and loop points with the table, in ticks for a MIDI song and in seconds for a
 * streamed one.
 */
#include "assets/music/music_tracks.h"

#include <cmath>
#include <cstring>

#include "engine/sound_manager.h"

#include "assets/music/synth_render.h"

namespace music {

// A const array is local to its own file by default; extern lets these be defined elsewhere.
extern const char kScorePlain[];
extern const char kScoreForest[];
extern const char kScoreFortress[];
extern const char kScoreBoss[];
extern const char kScoreHeroineSelect[];
extern const char kScoreStageClear[];

namespace {

struct MusicScore {
    const char* name;
    const char* score;
    double peak;  // streamed tracks: the peak level of their PCM
};

// By music slot.
const MusicScore kMusicScores[kMusicTrackCount] = {
    {"plain", kScorePlain, 0.0},
    {"forest", kScoreForest, 0.50},
    {"fortress", kScoreFortress, 0.68},
    {"boss", kScoreBoss, 0.0},
    {"heroine_select", kScoreHeroineSelect, 0.0},
    {"stage_clear", kScoreStageClear, 0.0},
};

}  // namespace

// The slot indexes three tables directly, so they must share one order and the slot must be in
// range.
MusicTrack GetMusicTrack(int slot) {
    const CMusicEntry& row = MusicTable[slot];
    const MusicScore& score = kMusicScores[slot];
    MusicTrack t{};
    t.name = score.name;
    t.slot = slot;
    t.streamed = std::strcmp(MusicTypeNames[slot], "WAVE") == 0;
    t.resourceId = static_cast<uint16_t>(row.resourceId & 0xFFFF);
    t.start = row.start;
    t.loopStart = row.loopStart;
    t.loopEnd = row.loopEnd;
    t.score = score.score;
    t.peak = score.peak;
    return t;
}

bool LoadTrackSong(const MusicTrack& track, Song& song, std::string& error) {
    if (!ParseScore(track.score, song, error)) {
        error = std::string(track.name) + ": " + error;
        return false;
    }
    // Returns false so that a check can report and leave in one statement.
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
    // Ticks and PCM bytes have no common unit, so both become seconds. At tempo 120, 1536 ticks
    // are two quarters, or 1 second.
    const double bytesPerSecond = kSampleRate * kStreamBytesPerFrame;
    auto seconds = [&](int64_t tick) { return static_cast<double>(tick) / kTicksPerQuarter * 60.0 / song.tempo; };
    // The tolerance is a share of the table's value b: at 10 seconds it allows 0.05 seconds, at 0
    // it demands an exact match.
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

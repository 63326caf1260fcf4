#pragma once
// The game's six music tracks: the score each is built from, joined with the
// sound manager's own music table (its type, resource id, start and loop
// points). The generator checks every score's form against those points, so
// the music and the table cannot drift apart.
#include <cstdint>
#include <string>

#include "assets/music/score.h"

namespace music {

struct MusicTrack {
    const char* name;      // file name stem
    int slot;              // the sound manager's music slot
    bool streamed;         // a WAVE track streamed from PCM, else a MIDI song
    uint16_t resourceId;
    int64_t start;         // MIDI: music time (768 a quarter); streamed: PCM bytes
    int64_t loopStart;
    int64_t loopEnd;
    const char* score;
    double peak;           // streamed: the peak level of the rendered PCM
};

constexpr int kMusicTrackCount = 6;

// The track of a music slot (0-5).
MusicTrack GetMusicTrack(int slot);

constexpr int64_t kStreamBytesPerFrame = 4;  // 16-bit stereo

// Reads the track's score and checks that its form meets the table's start
// and loop points (for a streamed track, at its written tempo within 0.5%).
bool LoadTrackSong(const MusicTrack& track, Song& song, std::string& error);

}  // namespace music

#pragma once
// Writes a song as a standard MIDI file (format 1, 768 ticks a quarter note):
// a conductor track with the tempo, the metres and the section names, then one
// track per part. Every track ends at the loop end.
#include <cstdint>
#include <vector>

#include "assets/music/score.h"

namespace music {

std::vector<uint8_t> WriteMidiFile(const Song& song);

// Ticks at which each part's instrument, volume, pan and effect sends are
// (re)sent: the song's start, its start point and its loop start, so playing
// from either point finds every channel set up.
std::vector<int64_t> SetupTicks(const Song& song);

}  // namespace music

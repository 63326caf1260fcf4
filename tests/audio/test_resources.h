#pragma once
// The resources the audio tests embed in place of the game's: a short ramp
// for every sound effect, MIDI songs and streamed tracks of a known pattern.
#include <cstdint>
#include <vector>

namespace testaudio {

constexpr uint16_t kStreamId = 40001;       // 20 s, streamed layout
constexpr uint16_t kCommonLayoutId = 40002;  // 16-byte fmt chunk: refused for streaming
constexpr uint16_t kShortStreamId = 40003;   // 3 s
constexpr uint16_t kLongSongId = 33930;      // 200 quarters, long enough for every loop
constexpr uint16_t kShortSongId = 33940;     // 20 quarters, shorter than its loop end
constexpr int kStreamSeconds = 20;
constexpr int kShortStreamSeconds = 3;
constexpr int kEffectFrames = 1000;

// The stereo sample pair of a streamed track's frame: never repeats within
// a track, so any skip or repeat shows.
int16_t StreamLeft(int64_t frame);
int16_t StreamRight(int64_t frame);
// The first left sample of sound effect id (each effect is a ramp of its own).
int16_t EffectFirstSample(int id);

}  // namespace testaudio

#pragma once
// The long streamed tracks loop between two PCM offsets. The game jumps from
// the loop end straight back to the loop start, so the track is made such
// that what follows the loop end in a continuous performance is exactly what
// follows the loop start in the file.
#include <cstdint>
#include <string>
#include <vector>

#include "assets/music/score.h"

namespace music {

struct LoopJoin {
    int64_t fadeBefore = 0;  // frames before the loop start blended towards the loop's end
    int64_t carry = 0;       // frames after the loop start taken from the second pass
    int64_t fadeAfter = 0;   // frames blended from the second pass back to the first
};

// From a continuous performance (interleaved stereo) that plays the intro,
// the loop and at least carry + fadeAfter frames of the loop again, builds
// loopEnd frames in which frame loopStart continues frame loopEnd - 1 exactly
// as the performance went on, and the intro still runs into the loop start
// without a jump.
std::vector<float> JoinLoop(const std::vector<float>& continuous, int64_t loopStart, int64_t loopEnd,
                            const LoopJoin& join);

// Renders the song so that its form's loop runs from frame loopStart to frame
// loopEnd (the tempo follows from the loop's length), through the join above.
// Without a soundfont the result is silence of the right length.
std::vector<float> RenderStreamedTrack(const Song& song, const std::string& soundfont, int64_t loopStart,
                                       int64_t loopEnd);

}  // namespace music

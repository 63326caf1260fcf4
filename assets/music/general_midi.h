#pragma once
// General MIDI names used by the scores: the 128 melodic programs and the
// percussion keys of the drum channel.
#include <string>

namespace music {

// Program number 0-127 of a name such as "flute" or "string_ensemble", or -1.
int ProgramByName(const std::string& name);

// Key of a percussion name such as "kick" or "ohat", or -1.
int DrumKeyByName(const std::string& name);

}  // namespace music

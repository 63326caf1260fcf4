/*
 * Reads the input as a MIDI file and checks that time runs forward in each track and in the merged
 * list; input the reader refuses ends the run quietly.
 */
#include <string>

#include "fuzz/fuzz_targets.h"
#include "platform/midi_file.h"

namespace fuzz {

void Midi(const uint8_t* data, size_t size) {
    plat::MidiSong song;
    std::string error;
    if (!plat::ReadMidiFile(data, size, song, &error)) return;
    for (const plat::MidiTrack& track : song.tracks) {
        // Starting at 0 also rules out a negative first tick.
        int64_t last = 0;
        for (const plat::MidiEvent& e : track.events) {
            Require(e.tick >= last, "ticks never fall within a track");
            last = e.tick;
        }
        Require(track.endTick <= song.lengthTicks, "no track ends after the song");
    }
    std::vector<plat::MidiEvent> merged = song.Merged();
    for (size_t i = 1; i < merged.size(); ++i) Require(merged[i - 1].tick <= merged[i].tick, "merged in tick order");
    // The result is dropped; the call is made so that a crash inside it would show.
    song.SecondsAt(song.lengthTicks);
}

}  // namespace fuzz

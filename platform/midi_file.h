#pragma once
// Standard MIDI files: the reader turns the bytes of a file (format 0 or 1, any
// resolution) into tracks of events in music time, 768 ticks a quarter note.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

constexpr int kMusicTicksPerQuarter = 768;
constexpr uint32_t kDefaultMicrosecondsPerQuarter = 500000;  // 120 beats a minute

struct MidiEvent {
    int64_t tick = 0;      // music time
    uint8_t status = 0;    // 0x80-0xEF channel message, 0xF0/0xF7 system exclusive, 0xFF meta
    uint8_t data1 = 0;     // channel message: first data byte; meta: its type
    uint8_t data2 = 0;     // channel message: second data byte (0 when it has one)
    std::vector<uint8_t> data;  // meta and system exclusive payload

    bool IsChannelMessage() const { return status >= 0x80 && status < 0xF0; }
    int Channel() const { return status & 0x0F; }
    int Kind() const { return status & 0xF0; }  // 0x80 note off .. 0xE0 pitch bend
    bool IsTempo() const { return status == 0xFF && data1 == 0x51 && data.size() == 3; }
    uint32_t Tempo() const;  // microseconds a quarter note, for a tempo event
};

struct MidiTrack {
    std::vector<MidiEvent> events;  // in file order (ticks never fall)
    int64_t endTick = 0;            // the track's end-of-track point
};

struct MidiSong {
    int format = 0;
    int division = 0;  // the file's own ticks a quarter note
    std::vector<MidiTrack> tracks;
    int64_t lengthTicks = 0;  // the end of the longest track, in music time

    // Every event of every track ordered by tick; events on one tick keep
    // track order, then file order.
    std::vector<MidiEvent> Merged() const;
    // The tempo in force at a tick (the last tempo event at or before it).
    uint32_t TempoAt(int64_t tick) const;
    // Seconds from tick 0 to a tick at the song's tempos.
    double SecondsAt(int64_t tick) const;
};

// Converts a tick of a file with the given resolution to music time.
int64_t ToMusicTicks(int64_t fileTicks, int division);

// False (and a reason in error) for anything that is not a well-formed
// format 0 or 1 file with a ticks-per-quarter resolution.
bool ReadMidiFile(const uint8_t* bytes, size_t size, MidiSong& out, std::string* error = nullptr);

}  // namespace plat

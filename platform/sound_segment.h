#pragma once
// A sound segment: a piece of sound a performance plays, either a WAVE
// (decoded PCM) or a standard MIDI file (sequenced in music time). A segment
// is only a description; every play of it makes its own playing state.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

struct MidiEvent;
struct MidiSong;
struct WaveData;

// Repeat count that loops a segment without end.
constexpr uint32_t kRepeatForever = 0xFFFFFFFFu;

class SoundSegment {
public:
    // Builds a segment from the bytes of a RIFF WAVE or a standard MIDI file;
    // null when the bytes are neither or are malformed.
    static SoundSegment* FromMemory(const uint8_t* bytes, size_t size);

    bool IsMidi() const { return m_song != nullptr; }
    // Length in music time (MIDI) or in sample frames (WAVE).
    int64_t Length() const { return m_length; }

    // Where a play starts; false when the point is at or past the end.
    bool SetStartPoint(int64_t point);
    // The stretch a repeat plays again; false unless start < end <= length.
    bool SetLoopPoints(int64_t start, int64_t end);
    // How many times the loop is played again after the first pass;
    // kRepeatForever for no end.
    void SetRepeats(uint32_t repeats) { m_repeats = repeats; }

    int64_t StartPoint() const { return m_start; }
    int64_t LoopStart() const { return m_loopStart; }
    int64_t LoopEnd() const { return m_loopEnd; }
    uint32_t Repeats() const { return m_repeats; }
    const std::shared_ptr<const WaveData>& Wave() const { return m_wave; }
    const std::shared_ptr<const MidiSong>& Song() const { return m_song; }
    // The song's events of every track in playing order.
    const std::shared_ptr<const std::vector<MidiEvent>>& Events() const { return m_events; }

private:
    std::shared_ptr<const WaveData> m_wave;
    std::shared_ptr<const MidiSong> m_song;
    std::shared_ptr<const std::vector<MidiEvent>> m_events;
    int64_t m_length = 0;
    int64_t m_start = 0;
    int64_t m_loopStart = 0;
    int64_t m_loopEnd = 0;
    uint32_t m_repeats = 0;
};

// Builds segments from resource bytes.
class SoundLoader {
public:
    SoundSegment* LoadSegment(const uint8_t* bytes, size_t size) { return SoundSegment::FromMemory(bytes, size); }
};

}  // namespace plat

#pragma once
// Plays a MIDI segment in music time: from its start point to its loop end,
// then the loop again for each repeat, then on to the end. Starting at a
// point, and every jump back to the loop start, first releases the sounding
// notes and then sends the program, controller and pitch-bend state in force
// at that point, and takes the tempo in force there.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/midi_file.h"

namespace plat {

// Where the sequencer's channel messages go (the synthesizer, or a test's log).
class MidiSink {
public:
    virtual ~MidiSink() = default;
    virtual void Send(uint8_t status, uint8_t data1, uint8_t data2) = 0;
    // Every channel back to its power-on state, every sound cut.
    virtual void Reset() = 0;
};

class SoundSegment;

class MidiSequencer {
public:
    // Starts the segment (its start point, loop points and repeats as set
    // now); the sink is reset and given the state at the start point.
    void Start(const SoundSegment& segment, MidiSink& sink);
    // Cuts every sound and stops.
    void Stop();
    // Moves music time on by the given output frames, sending the events
    // that fall inside them. masterTempo scales the song's tempo.
    void Advance(int frames, int rate, float masterTempo);

    bool Playing() const { return m_playing; }
    double Position() const { return m_position; }
    uint32_t Tempo() const { return m_tempo; }
    uint32_t RepeatsLeft() const { return m_repeatsLeft; }

private:
    // Sends events in [current index, tick < limit).
    void SendUpTo(double limit);
    void SendEvent(const MidiEvent& e);
    // Releases sounding notes, then applies the state in force at a tick.
    void Chase(int64_t tick);

    std::shared_ptr<const std::vector<MidiEvent>> m_events;
    MidiSink* m_sink = nullptr;
    size_t m_next = 0;
    double m_position = 0;
    int64_t m_length = 0;
    int64_t m_loopStart = 0;
    int64_t m_loopEnd = 0;
    uint32_t m_repeatsLeft = 0;
    uint32_t m_tempo = kDefaultMicrosecondsPerQuarter;
    bool m_playing = false;
};

}  // namespace plat

#pragma once
// Builders for the audio tests: WAVE files, standard MIDI files and a sink
// that records what the sequencer sends.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/midi_sequencer.h"

namespace testaudio {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, uint32_t v);
void Put32(Bytes& b, uint32_t v);

// A RIFF WAVE with a 16-byte fmt chunk, optional extra chunks before the
// data, and the given raw PCM.
Bytes MakeWave(int channels, int rate, int bits, const Bytes& pcm, const Bytes& extraChunks = {});
// The streamed layout: 18-byte format record, PCM from byte 46.
Bytes MakeStreamedWave(const std::vector<int16_t>& stereoSamples);
// 16-bit PCM bytes of the given samples.
Bytes Pcm16(const std::vector<int16_t>& samples);

// One track of a MIDI file, written event by event with delta times.
class TrackWriter {
public:
    // A channel message; with running set the status byte is left out when
    // it repeats the previous one.
    TrackWriter& Message(uint32_t delta, uint8_t status, uint8_t d1, int d2 = -1, bool running = false);
    TrackWriter& Tempo(uint32_t delta, uint32_t microsecondsPerQuarter);
    TrackWriter& Meta(uint32_t delta, uint8_t type, const Bytes& data);
    TrackWriter& End(uint32_t delta);
    const Bytes& Data() const { return m_data; }

private:
    void VarLen(uint32_t v);
    Bytes m_data;
    uint8_t m_last = 0;
};

Bytes MakeMidi(int format, int division, const std::vector<TrackWriter>& tracks);

struct SentMessage {
    double position;  // the sequencer's music time when sent
    uint8_t status, data1, data2;
};

class RecordingSink : public plat::MidiSink {
public:
    void Send(uint8_t status, uint8_t d1, uint8_t d2) override { log.push_back({position, status, d1, d2}); }
    void Reset() override { ++resets; log.push_back({position, 0xFF, 0, 0}); }
    std::vector<SentMessage> log;
    double position = 0;
    int resets = 0;
};

}  // namespace testaudio

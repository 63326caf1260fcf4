/*
 * Assembles WAVE and MIDI files byte by byte in memory. WAVE fields go through Put16 and Put32,
 * low byte first, while MIDI fields are written high byte first. A TrackWriter gathers the events
 * of one track, and MakeMidi then adds the headers and lengths around the finished tracks.
 */
#include "tests/audio/audio_fixtures.h"

namespace testaudio {

void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// Low half first: 44100 (0xAC44) becomes 44 AC 00 00.
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

static void Tag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

Bytes MakeWave(int channels, int rate, int bits, const Bytes& pcm, const Bytes& extraChunks) {
    Bytes b;
    Tag(b, "RIFF");
    // Counts what follows this field: 4 for "WAVE", 24 for the fmt chunk with its header, the
    // extra chunks, 8 for the data header and the PCM. The extra chunks must bring their own
    // headers.
    Put32(b, static_cast<uint32_t>(4 + 24 + extraChunks.size() + 8 + pcm.size()));
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    Put32(b, 16);
    int block = channels * bits / 8;
    Put16(b, 1);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * block);
    Put16(b, block);
    Put16(b, bits);
    b.insert(b.end(), extraChunks.begin(), extraChunks.end());
    Tag(b, "data");
    Put32(b, static_cast<uint32_t>(pcm.size()));
    b.insert(b.end(), pcm.begin(), pcm.end());
    return b;
}

Bytes Pcm16(const std::vector<int16_t>& samples) {
    Bytes b;
    for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
    return b;
}

Bytes MakeStreamedWave(const std::vector<int16_t>& stereoSamples) {
    Bytes pcm = Pcm16(stereoSamples);
    Bytes b;
    Tag(b, "RIFF");
    // 4 for "WAVE", 8 + 18 for the format chunk and 8 for the data header make 38.
    Put32(b, static_cast<uint32_t>(38 + pcm.size()));
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    Put32(b, 18);
    Put16(b, 1);
    Put16(b, 2);
    Put32(b, 44100);
    Put32(b, 176400);
    Put16(b, 4);
    Put16(b, 16);
    // The size of the format extension: none follows.
    Put16(b, 0);
    Tag(b, "data");
    Put32(b, static_cast<uint32_t>(pcm.size()));
    b.insert(b.end(), pcm.begin(), pcm.end());
    return b;
}

// Splits the value into groups of 7 bits, lowest first, then writes them in reverse with the top
// bit set on all but the last: 200 becomes 81 48. The do loop makes 0 one byte.
void TrackWriter::VarLen(uint32_t v) {
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = v & 0x7F;
        v >>= 7;
    } while (v);
    while (n--) m_data.push_back(static_cast<uint8_t>(groups[n] | (n ? 0x80 : 0)));
}

// A negative d2 leaves out the second data byte, as a program change needs.
TrackWriter& TrackWriter::Message(uint32_t delta, uint8_t status, uint8_t d1, int d2, bool running) {
    VarLen(delta);
    if (!(running && status == m_last)) m_data.push_back(status);
    m_last = status;
    m_data.push_back(d1);
    if (d2 >= 0) m_data.push_back(static_cast<uint8_t>(d2));
    return *this;
}

// Three bytes, highest first: 400000 becomes 06 1A 80.
TrackWriter& TrackWriter::Tempo(uint32_t delta, uint32_t us) {
    return Meta(delta, 0x51, {static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8), static_cast<uint8_t>(us)});
}

TrackWriter& TrackWriter::Meta(uint32_t delta, uint8_t type, const Bytes& data) {
    VarLen(delta);
    m_data.push_back(0xFF);
    m_data.push_back(type);
    VarLen(static_cast<uint32_t>(data.size()));
    m_data.insert(m_data.end(), data.begin(), data.end());
    // A meta event ends running status, so the next message writes its status byte even with
    // running set.
    m_last = 0;
    return *this;
}

TrackWriter& TrackWriter::End(uint32_t delta) { return Meta(delta, 0x2F, {}); }

Bytes MakeMidi(int format, int division, const std::vector<TrackWriter>& tracks) {
    Bytes b;
    auto be16 = [&](uint32_t v) {
        b.push_back(static_cast<uint8_t>(v >> 8));
        b.push_back(static_cast<uint8_t>(v));
    };
    Tag(b, "MThd");
    // Together with the next line this is the 32-bit header length, 6.
    be16(0);
    be16(6);
    be16(format);
    be16(static_cast<uint32_t>(tracks.size()));
    be16(division);
    for (const TrackWriter& t : tracks) {
        Tag(b, "MTrk");
        uint32_t n = static_cast<uint32_t>(t.Data().size());
        be16(n >> 16);
        be16(n & 0xFFFF);
        b.insert(b.end(), t.Data().begin(), t.Data().end());
    }
    return b;
}

}  // namespace testaudio

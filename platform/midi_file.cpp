/*
 * Parses a standard MIDI file from memory and answers timing questions about the result. The
 * header is read first, then each track chunk gets a reader of its own, so a track cannot read
 * into its neighbour. Event times are summed in file ticks and stored as music ticks, which puts
 * files of different resolutions on one scale. The song's queries then work on the stored events
 * and rely on ticks not falling within a track.
 */
#include "platform/midi_file.h"

#include <algorithm>

namespace plat {
namespace {

// A cursor over borrowed bytes, which must outlive it. Reads check the remaining length first, so
// a failed fixed-size read leaves the cursor where it was.
class Reader {
public:
    Reader(const uint8_t* bytes, size_t size) : m_p(bytes), m_end(bytes + size) {}
    size_t Left() const { return static_cast<size_t>(m_end - m_p); }
    bool Byte(uint8_t& out) {
        if (m_p >= m_end) return false;
        out = *m_p++;
        return true;
    }
    bool Peek(uint8_t& out) const {
        if (m_p >= m_end) return false;
        out = *m_p;
        return true;
    }
    // Big-endian number of up to four bytes: 01 E0 gives 1 * 256 + 224 = 480.
    bool Be(int count, uint32_t& out) {
        if (Left() < static_cast<size_t>(count)) return false;
        out = 0;
        for (int i = 0; i < count; ++i) out = (out << 8) | *m_p++;
        return true;
    }
    // Variable-length quantity: at most four bytes, seven bits each.
    bool VarLen(uint32_t& out) {
        out = 0;
        // The high bit means another byte follows: 81 48 gives (1 << 7) | 72 = 200. A fourth byte
        // that still has it set makes the read fail.
        for (int i = 0; i < 4; ++i) {
            uint8_t b;
            if (!Byte(b)) return false;
            out = (out << 7) | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool Bytes(size_t count, std::vector<uint8_t>& out) {
        if (Left() < count) return false;
        out.assign(m_p, m_p + count);
        m_p += count;
        return true;
    }
    bool Skip(size_t count) {
        if (Left() < count) return false;
        m_p += count;
        return true;
    }
    const uint8_t* Here() const { return m_p; }

private:
    const uint8_t* m_p;
    const uint8_t* m_end;
};

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

// Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other channel
// messages two.
int DataBytes(uint8_t status) {
    uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Reads events until the end-of-track event, the only successful way out; running out of bytes
// before it is an error. That event sets endTick and is not stored.
bool ReadTrack(Reader& r, int division, MidiTrack& track, std::string* error) {
    int64_t fileTick = 0;
    uint8_t running = 0;
    for (;;) {
        uint32_t delta;
        if (!r.VarLen(delta)) return Fail(error, "track ends inside an event");
        fileTick += delta;
        MidiEvent e;
        // The running total is converted, not each delta, so rounding does not add up: at 1000
        // ticks a quarter, a thousand deltas of 1 end on 768, while converting them singly would
        // give 0 each time.
        e.tick = ToMusicTicks(fileTick, division);
        uint8_t first;
        // Only looked at, because without the high bit this byte is already the first data byte
        // and must stay for the channel message branch to read.
        if (!r.Peek(first)) return Fail(error, "track ends inside an event");
        if (first & 0x80) {
            r.Byte(first);
            e.status = first;
        } else {
            // 0 stands for no running status; a real one is at least 0x80.
            if (!running) return Fail(error, "data byte without a status");
            e.status = running;  // running status: the byte belongs to the event
        }
        if (e.IsChannelMessage()) {
            running = e.status;
            uint8_t d;
            if (!r.Byte(d) || (d & 0x80)) return Fail(error, "bad channel message");
            e.data1 = d;
            if (DataBytes(e.status) == 2) {
                if (!r.Byte(d) || (d & 0x80)) return Fail(error, "bad channel message");
                e.data2 = d;
            }
        } else if (e.status == 0xFF) {
            running = 0;  // meta and system exclusive events cancel running status
            uint32_t length;
            if (!r.Byte(e.data1) || !r.VarLen(length) || !r.Bytes(length, e.data)) {
                return Fail(error, "bad meta event");
            }
            if (e.data1 == 0x2F) {
                track.endTick = e.tick;
                return true;
            }
        } else if (e.status == 0xF0 || e.status == 0xF7) {
            running = 0;
            uint32_t length;
            if (!r.VarLen(length) || !r.Bytes(length, e.data)) return Fail(error, "bad system exclusive event");
        } else {
            return Fail(error, "unexpected status byte");
        }
        track.events.push_back(std::move(e));
    }
}

}  // namespace

uint32_t MidiEvent::Tempo() const {
    if (!IsTempo()) return kDefaultMicrosecondsPerQuarter;
    // Three bytes, highest first: 07 A1 20 is 500000, or 120 beats a minute.
    return (uint32_t(data[0]) << 16) | (uint32_t(data[1]) << 8) | data[2];
}

// Multiplies before dividing to keep the fraction until the end: tick 240 at 480 a quarter is 240
// * 768 / 480 = 384. The division drops what remains.
int64_t ToMusicTicks(int64_t fileTicks, int division) {
    if (division <= 0) return 0;
    return fileTicks * kMusicTicksPerQuarter / division;
}

// The song is emptied first and filled as parsing goes on, so after a failure it may hold the
// header values and the tracks read so far.
bool ReadMidiFile(const uint8_t* bytes, size_t size, MidiSong& out, std::string* error) {
    out = MidiSong{};
    if (!bytes) return Fail(error, "no data");
    Reader r(bytes, size);
    uint32_t magic, headerLength, format, trackCount, division;
    if (!r.Be(4, magic) || magic != 0x4D546864u) return Fail(error, "not a standard MIDI file");
    if (!r.Be(4, headerLength) || headerLength < 6) return Fail(error, "bad header");
    if (!r.Be(2, format) || !r.Be(2, trackCount) || !r.Be(2, division)) return Fail(error, "bad header");
    // A header may be longer than the six bytes used here; the rest is passed over so that the
    // next read starts on a chunk.
    if (!r.Skip(headerLength - 6)) return Fail(error, "bad header");
    if (format > 1) return Fail(error, "only formats 0 and 1 are played");
    if (division & 0x8000) return Fail(error, "time-code resolutions are not played");
    if (division == 0) return Fail(error, "resolution 0");
    out.format = static_cast<int>(format);
    out.division = static_cast<int>(division);
    // Counts tracks stored, not chunks seen, so skipped chunks do not use up the header's track
    // count.
    while (out.tracks.size() < trackCount) {
        uint32_t chunk, length;
        if (!r.Be(4, chunk) || !r.Be(4, length)) return Fail(error, "missing track");
        if (r.Left() < length) return Fail(error, "track runs past the end of the file");
        if (chunk != 0x4D54726Bu) {  // an unknown chunk is skipped
            r.Skip(length);
            continue;
        }
        Reader trackReader(r.Here(), length);
        // Moves on by the chunk's stated length, wherever the track's own end event lies inside
        // it.
        r.Skip(length);
        MidiTrack track;
        if (!ReadTrack(trackReader, out.division, track, error)) return false;
        out.lengthTicks = std::max(out.lengthTicks, track.endTick);
        out.tracks.push_back(std::move(track));
    }
    return true;
}

std::vector<MidiEvent> MidiSong::Merged() const {
    std::vector<MidiEvent> all;
    for (const MidiTrack& t : tracks) all.insert(all.end(), t.events.begin(), t.events.end());
    // The sort must be stable: events on one tick, such as a controller followed by a note, keep
    // the order they were appended in.
    std::stable_sort(all.begin(), all.end(), [](const MidiEvent& a, const MidiEvent& b) { return a.tick < b.tick; });
    return all;
}

uint32_t MidiSong::TempoAt(int64_t tick) const {
    uint32_t tempo = kDefaultMicrosecondsPerQuarter;
    int64_t at = -1;
    for (const MidiTrack& t : tracks) {
        for (const MidiEvent& e : t.events) {
            if (e.tick > tick) break;
            // With >=, a later event on the same tick wins, across tracks too, which matches the
            // order Merged gives. Starting from -1 lets a tempo at tick 0 count.
            if (e.IsTempo() && e.tick >= at) {
                tempo = e.Tempo();
                at = e.tick;
            }
        }
    }
    return tempo;
}

// Adds up the stretches between tempo changes. With 500000 from tick 0 and 1000000 from tick 768,
// tick 1536 lies at 0.5 + 1.0 = 1.5 seconds. A change on the asked tick itself adds nothing, as it
// only affects later time.
double MidiSong::SecondsAt(int64_t tick) const {
    double seconds = 0;
    int64_t from = 0;
    uint32_t tempo = kDefaultMicrosecondsPerQuarter;
    for (const MidiEvent& e : Merged()) {
        if (e.tick >= tick) break;
        if (!e.IsTempo()) continue;
        seconds += double(e.tick - from) * tempo / 1e6 / kMusicTicksPerQuarter;
        from = e.tick;
        tempo = e.Tempo();
    }
    return seconds + double(tick - from) * tempo / 1e6 / kMusicTicksPerQuarter;
}

}  // namespace plat

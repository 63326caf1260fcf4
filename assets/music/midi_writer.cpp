/*
 * Serialises a Song into the bytes of a MIDI file. WriteMidiFile collects a list of TrackEvents
 * with absolute ticks for the conductor and for each part, in whatever order is handy; AppendTrack
 * then sorts the list, turns ticks into the distances the format stores and adds the finished
 * chunk to the file.
 */
#include "assets/music/midi_writer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace music {
namespace {

// bytes is a complete message without its delta time, which is known only after sorting.
struct TrackEvent {
    int64_t tick;
    int order;  // on one tick: notes end, then controls, then notes start
    std::vector<uint8_t> bytes;
};

// Writes seven bits a byte, highest group first, with the top bit set while more bytes follow. The
// groups are found lowest first, so they are turned round in buf: 200 becomes 0x81 0x48. Five
// bytes are enough for 32 bits.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while (v >>= 7) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
    while (n) out.push_back(buf[--n]);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

TrackEvent Meta(int64_t tick, uint8_t type, const std::vector<uint8_t>& data) {
    TrackEvent e{tick, 1, {0xFF, type}};
    PutVarLen(e.bytes, static_cast<uint32_t>(data.size()));
    e.bytes.insert(e.bytes.end(), data.begin(), data.end());
    return e;
}

TrackEvent Text(int64_t tick, uint8_t type, const std::string& s) {
    return Meta(tick, type, std::vector<uint8_t>(s.begin(), s.end()));
}

// No event may lie after endTick, since the last distance is cast to unsigned. The sort is stable,
// so events of equal tick and order stay as they were pushed.
void AppendTrack(std::vector<uint8_t>& file, std::vector<TrackEvent> events, int64_t endTick) {
    std::stable_sort(events.begin(), events.end(), [](const TrackEvent& a, const TrackEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> body;
    int64_t now = 0;
    for (const TrackEvent& e : events) {
        PutVarLen(body, static_cast<uint32_t>(e.tick - now));
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    PutVarLen(body, static_cast<uint32_t>(endTick - now));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    Put32(file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
}

}  // namespace

std::vector<int64_t> SetupTicks(const Song& song) {
    std::vector<int64_t> ticks{0, song.startTick, song.loopStartTick};
    std::sort(ticks.begin(), ticks.end());
    ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
    return ticks;
}

std::vector<uint8_t> WriteMidiFile(const Song& song) {
    std::vector<uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    size_t trackCount = 1 + song.parts.size();
    file.push_back(static_cast<uint8_t>(trackCount >> 8));
    file.push_back(static_cast<uint8_t>(trackCount));
    file.push_back(kTicksPerQuarter >> 8);
    file.push_back(kTicksPerQuarter & 0xFF);

    std::vector<TrackEvent> conductor;
    conductor.push_back(Text(0, 0x03, song.title));
    // Microseconds a quarter note: a tempo of 120 gives 500000, stored as 07 A1 20.
    uint32_t tempo = static_cast<uint32_t>(std::lround(60000000.0 / song.tempo));
    conductor.push_back(Meta(0, 0x51, {uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)}));
    for (const MetreChange& m : song.metres) {
        // The format stores the denominator as a power of two, so 6/8 is written as 6 and 3.
        uint8_t power = 0;
        while ((1 << power) < m.denominator) ++power;
        conductor.push_back(Meta(m.tick, 0x58, {uint8_t(m.numerator), power, 24, 8}));
    }
    for (const Marker& s : song.sections) conductor.push_back(Text(s.tick, 0x06, s.text));
    AppendTrack(file, conductor, song.loopEndTick);

    for (size_t p = 0; p < song.parts.size(); ++p) {
        const Part& part = song.parts[p];
        uint8_t ch = static_cast<uint8_t>(part.channel);
        std::vector<TrackEvent> events;
        events.push_back(Text(0, 0x03, part.name));
        for (int64_t t : SetupTicks(song)) {
            if (!part.drums) {
                // Bank select has to come before the program change it applies to; equal order
                // values and the stable sort keep it so.
                events.push_back({t, 1, {uint8_t(0xB0 | ch), 0, 0}});
                events.push_back({t, 1, {uint8_t(0xB0 | ch), 32, 0}});
            }
            events.push_back({t, 1, {uint8_t(0xC0 | ch), uint8_t(part.program)}});
            events.push_back({t, 1, {uint8_t(0xB0 | ch), 7, uint8_t(part.volume)}});
            events.push_back({t, 1, {uint8_t(0xB0 | ch), 10, uint8_t(part.pan)}});
            events.push_back({t, 1, {uint8_t(0xB0 | ch), 91, uint8_t(part.reverb)}});
            events.push_back({t, 1, {uint8_t(0xB0 | ch), 93, uint8_t(part.chorus)}});
        }
        for (const Note& n : song.notes) {
            if (n.part != static_cast<int>(p)) continue;
            // A note that would ring past the loop end is cut there, which keeps its end inside
            // the track.
            int64_t end = std::min(n.tick + n.length, song.loopEndTick);
            events.push_back({n.tick, 2, {uint8_t(0x90 | ch), uint8_t(n.key), uint8_t(n.velocity)}});
            events.push_back({end, 0, {uint8_t(0x80 | ch), uint8_t(n.key), 64}});
        }
        AppendTrack(file, events, song.loopEndTick);
    }
    return file;
}

}  // namespace music

// The embedded music against the sound manager's table: every MIDI song
// reaches its loop end, loops on whole bars and leaves no note hanging across
// the loop jump; the streamed tracks have the fixed header, cover their loop
// ends and join without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/sound_manager.h"
#include "platform/midi_file.h"
#include "platform/resources.h"
#include "platform/sound_segment.h"

namespace {

bool IsMidi(int slot) { return std::strcmp(MusicTypeNames[slot], "MIDI") == 0; }

uint16_t ResourceIdOf(int slot) { return static_cast<uint16_t>(MusicTable[slot].resourceId & 0xFFFF); }

struct Metre {
    int64_t tick;
    int64_t barTicks;
};

// Time signatures of the song in order; 4/4 from tick 0 when none is given.
std::vector<Metre> Metres(const plat::MidiSong& song) {
    std::vector<Metre> out{{0, 4 * plat::kMusicTicksPerQuarter}};
    for (const plat::MidiEvent& e : song.Merged()) {
        if (e.status != 0xFF || e.data1 != 0x58 || e.data.size() < 2) continue;
        int64_t bar = e.data[0] * 4 * plat::kMusicTicksPerQuarter / (1 << e.data[1]);
        if (e.tick == 0) out.clear();
        out.push_back({e.tick, bar});
    }
    return out;
}

// The bar lines up to the end tick.
std::set<int64_t> BarLines(const std::vector<Metre>& metres, int64_t end) {
    std::set<int64_t> lines;
    for (size_t i = 0; i < metres.size(); ++i) {
        int64_t until = i + 1 < metres.size() ? metres[i + 1].tick : end;
        for (int64_t t = metres[i].tick; t <= until; t += metres[i].barTicks) lines.insert(t);
    }
    return lines;
}

class MidiSongs : public testing::TestWithParam<int> {};

TEST_P(MidiSongs, ReachesLoopEndAndLoopsOnWholeBars) {
    const int slot = GetParam();
    const CMusicEntry& row = MusicTable[slot];
    plat::ResourceBytes bytes = plat::FindResource(plat::ResourceType::Midi, ResourceIdOf(slot));
    ASSERT_TRUE(bytes) << "no MIDI resource " << ResourceIdOf(slot);
    plat::MidiSong song;
    std::string error;
    ASSERT_TRUE(plat::ReadMidiFile(bytes.data, bytes.size, song, &error)) << error;

    EXPECT_GE(song.lengthTicks, row.loopEnd);
    // The game's loader takes the song with the table's points.
    std::unique_ptr<plat::SoundSegment> segment(plat::SoundSegment::FromMemory(bytes.data, bytes.size));
    ASSERT_TRUE(segment);
    EXPECT_TRUE(segment->IsMidi());
    EXPECT_TRUE(segment->SetStartPoint(row.start));
    EXPECT_TRUE(segment->SetLoopPoints(row.loopStart, row.loopEnd));

    std::vector<Metre> metres = Metres(song);
    std::set<int64_t> bars = BarLines(metres, song.lengthTicks);
    EXPECT_TRUE(bars.count(row.start)) << "start " << row.start << " is not on a bar line";
    EXPECT_TRUE(bars.count(row.loopStart)) << "loop start " << row.loopStart << " is not on a bar line";
    EXPECT_TRUE(bars.count(row.loopEnd)) << "loop end " << row.loopEnd << " is not on a bar line";
    // One metre over the whole loop, so it is a whole number of its bars.
    int64_t loopBar = 0;
    for (const Metre& m : metres) {
        if (m.tick <= row.loopStart) loopBar = m.barTicks;
        else if (m.tick < row.loopEnd) ADD_FAILURE() << "the metre changes inside the loop at " << m.tick;
    }
    ASSERT_GT(loopBar, 0);
    EXPECT_EQ((row.loopEnd - row.loopStart) % loopBar, 0);
}

TEST_P(MidiSongs, EveryNoteEndsByTheLoopEndAndEveryChannelHasItsInstrument) {
    const int slot = GetParam();
    const CMusicEntry& row = MusicTable[slot];
    plat::ResourceBytes bytes = plat::FindResource(plat::ResourceType::Midi, ResourceIdOf(slot));
    ASSERT_TRUE(bytes);
    plat::MidiSong song;
    ASSERT_TRUE(plat::ReadMidiFile(bytes.data, bytes.size, song));

    std::map<std::pair<int, int>, int> sounding;  // (channel, key) -> open notes
    std::set<int> programmed, played;
    int notes = 0;
    for (const plat::MidiEvent& e : song.Merged()) {
        if (!e.IsChannelMessage()) continue;
        if (e.tick > row.loopEnd) ADD_FAILURE() << "an event after the loop end at " << e.tick;
        int ch = e.Channel();
        if (e.Kind() == 0xC0 && e.tick <= row.start) programmed.insert(ch);
        bool on = e.Kind() == 0x90 && e.data2 > 0;
        bool off = e.Kind() == 0x80 || (e.Kind() == 0x90 && e.data2 == 0);
        if (on) {
            ++sounding[{ch, e.data1}];
            played.insert(ch);
            ++notes;
        } else if (off && sounding[{ch, e.data1}] > 0) {
            --sounding[{ch, e.data1}];
        }
    }
    for (const auto& [note, open] : sounding) EXPECT_EQ(open, 0) << "channel " << note.first << " key " << note.second;
    // Melody, harmony, bass and drums: at least four channels, the drum channel among them.
    EXPECT_GE(played.size(), 4u);
    EXPECT_TRUE(played.count(9));
    for (int ch : played) {
        if (ch == 9) continue;
        EXPECT_TRUE(programmed.count(ch)) << "channel " << ch << " has no program by the start point";
    }
    EXPECT_GT(notes, 100);
}

std::vector<int> MidiSlots() {
    std::vector<int> out;
    for (int s = 0; s < kMusicSlotCount; ++s)
        if (IsMidi(s)) out.push_back(s);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, MidiSongs, testing::ValuesIn(MidiSlots()));

TEST(MusicTable, LoopsAreTheLengthsTheSongsWereWrittenFor) {
    // Quarter notes of each MIDI loop: plain, boss, heroine selection, stage clear.
    const std::pair<MusicSlot, int64_t> loops[] = {
        {MusicSlot::Plain, 208}, {MusicSlot::Boss, 160}, {MusicSlot::CharacterSelect, 32}, {MusicSlot::StageClear, 64}};
    for (const auto& [slot, quarters] : loops) {
        const CMusicEntry& row = MusicTable[static_cast<int>(slot)];
        EXPECT_EQ(row.loopEnd - row.loopStart, quarters * plat::kMusicTicksPerQuarter);
    }
}

// ---- streamed tracks -------------------------------------------------------

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

class StreamedTracks : public testing::TestWithParam<int> {};

TEST_P(StreamedTracks, HaveTheFixedHeaderAndCoverTheirLoopEnd) {
    const int slot = GetParam();
    const CMusicEntry& row = MusicTable[slot];
    plat::ResourceBytes w = plat::FindResource(plat::ResourceType::Wave, ResourceIdOf(slot));
    ASSERT_TRUE(w) << "no WAVE resource " << ResourceIdOf(slot);
    ASSERT_GE(w.size, 46u);
    const uint8_t* p = w.data;
    EXPECT_EQ(std::memcmp(p, "RIFF", 4), 0);
    EXPECT_EQ(Le32(p + 4), w.size - 8);
    EXPECT_EQ(std::memcmp(p + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Le32(p + 16), 18u);
    EXPECT_EQ(Le16(p + 20), 1);       // PCM
    EXPECT_EQ(Le16(p + 22), 2);       // stereo
    EXPECT_EQ(Le32(p + 24), 44100u);
    EXPECT_EQ(Le32(p + 28), 176400u); // average bytes a second
    EXPECT_EQ(Le16(p + 32), 4);
    EXPECT_EQ(Le16(p + 34), 16);
    EXPECT_EQ(Le16(p + 36), 0);       // extra size
    EXPECT_EQ(std::memcmp(p + 38, "data", 4), 0);
    EXPECT_EQ(Le32(p + 42), w.size - 46);
    EXPECT_GE(static_cast<int64_t>(w.size - 46), row.loopEnd);
    EXPECT_EQ(row.loopStart % 4, 0);
    EXPECT_EQ(row.loopEnd % 4, 0);
}

TEST_P(StreamedTracks, LoopJoinHasNoJump) {
    const int slot = GetParam();
    const CMusicEntry& row = MusicTable[slot];
    plat::ResourceBytes w = plat::FindResource(plat::ResourceType::Wave, ResourceIdOf(slot));
    ASSERT_TRUE(w);
    ASSERT_GE(static_cast<int64_t>(w.size - 46), row.loopEnd);
    const int64_t ls = row.loopStart / 4, le = row.loopEnd / 4;
    auto sample = [&](int64_t frame, int ch) {
        return static_cast<int16_t>(Le16(w.data + 46 + frame * 4 + ch * 2));
    };
    int64_t loud = 0;
    for (int ch = 0; ch < 2; ++ch) {
        // Steps and bends between neighbours on both sides of the join: the
        // join may be no bigger a step than the music's own, and it must go
        // on along the slope the loop end leaves on.
        int64_t steps = 0, bends = 0, count = 0;
        int largestBend = 0;
        for (int64_t f = 1; f < 512; ++f) {
            for (int64_t at : {le - 1 - f, ls + f}) {
                steps += std::abs(sample(at, ch) - sample(at - 1, ch));
                int bend = std::abs(sample(at + 1, ch) - 2 * sample(at, ch) + sample(at - 1, ch));
                bends += bend;
                largestBend = std::max(largestBend, bend);
                ++count;
            }
        }
        int join = std::abs(sample(ls, ch) - sample(le - 1, ch));
        int bend = std::abs(sample(ls, ch) - 2 * sample(le - 1, ch) + sample(le - 2, ch));
        EXPECT_LE(join, 4 * steps / count + 16) << "channel " << ch;
        EXPECT_LE(bend, std::min<int64_t>(largestBend, 4 * bends / count + 16)) << "channel " << ch;
        for (int64_t f = ls; f < le; f += 997) loud = std::max<int64_t>(loud, std::abs(sample(f, ch)));
    }
    // Real music, unless the build machine had no soundfont.
    if (loud == 0) GTEST_SKIP() << "the track is silent (built without a soundfont)";
    EXPECT_GT(loud, 3000);
}

std::vector<int> WaveSlots() {
    std::vector<int> out;
    for (int s = 0; s < kMusicSlotCount; ++s)
        if (!IsMidi(s)) out.push_back(s);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, StreamedTracks, testing::ValuesIn(WaveSlots()));

}  // namespace

/*
 * Checks the MIDI reader on files built in memory by the fixtures. Each test writes tracks, reads
 * them into a MidiSong and compares events, ticks, tempo and length, or expects a refusal.
 * Expected ticks are in music time, 768 to a quarter whatever the file's own resolution, so a file
 * tick is multiplied by 768 and divided by the division.
 */
#include <gtest/gtest.h>

#include "platform/midi_file.h"
#include "tests/audio/audio_fixtures.h"

using namespace testaudio;

TEST(MidiFile, ReadsRunningStatusTempoAndMetaEvents) {
    TrackWriter t;
    t.Tempo(0, 400000)
        .Message(0, 0xC0, 5)
        .Message(0, 0x90, 60, 100)
        .Message(96, 0x90, 60, 0, true)  // running status, velocity 0
        .Message(0, 0x90, 64, 90, true)
        .Meta(48, 0x06, {'l', 'o', 'o', 'p'})
        .Message(48, 0x90, 64, 0)  // after a meta event the status is written again
        .Message(0, 0xE1, 0x00, 0x40)
        .End(96);
    Bytes file = MakeMidi(0, 96, {t});
    plat::MidiSong song;
    std::string error;
    ASSERT_TRUE(plat::ReadMidiFile(file.data(), file.size(), song, &error)) << error;
    ASSERT_EQ(song.tracks.size(), 1u);
    const auto& e = song.tracks[0].events;
    // Nine events are written, but the end of the track is not kept as one; it counts only towards
    // lengthTicks.
    ASSERT_EQ(e.size(), 8u);
    EXPECT_TRUE(e[0].IsTempo());
    EXPECT_EQ(e[0].Tempo(), 400000u);
    EXPECT_EQ(e[1].status, 0xC0);
    EXPECT_EQ(e[1].data1, 5);
    EXPECT_EQ(e[3].status, 0x90);
    EXPECT_EQ(e[3].data1, 60);
    // A note-on with velocity 0 stays a note-on and is not turned into a note-off.
    EXPECT_EQ(e[3].data2, 0);
    EXPECT_EQ(e[3].tick, 768);  // 96 ticks of a 96 file are one quarter
    EXPECT_EQ(e[4].data1, 64);
    EXPECT_EQ(e[4].data2, 90);
    EXPECT_EQ(e[5].status, 0xFF);
    EXPECT_EQ(e[5].data1, 0x06);
    EXPECT_EQ(std::string(e[5].data.begin(), e[5].data.end()), "loop");
    // 96 + 48 = 144 file ticks, times 768 / 96 = 1152.
    EXPECT_EQ(e[5].tick, 1152);
    EXPECT_EQ(e[7].Channel(), 1);
    EXPECT_EQ(e[7].Kind(), 0xE0);
    EXPECT_EQ(song.lengthTicks, 768 * 3);
    EXPECT_EQ(song.TempoAt(0), 400000u);
    // Three quarters of 0.4 s each.
    EXPECT_DOUBLE_EQ(song.SecondsAt(768 * 3), 1.2);
}

TEST(MidiFile, ConvertsEveryResolutionToMusicTime) {
    for (int division : {24, 96, 120, 384, 480, 768, 960, 1000}) {
        SCOPED_TRACE(division);
        TrackWriter t;
        // A note every quarter and a half for 201 quarters; the ticks are
        // converted from the absolute time, so no rounding builds up.
        for (int i = 0; i < 134; ++i) t.Message(i ? division * 3 / 2 : 0, 0x90, 60, 100);
        t.End(division / 2);
        Bytes file = MakeMidi(1, division, {t});
        plat::MidiSong song;
        ASSERT_TRUE(plat::ReadMidiFile(file.data(), file.size(), song));
        EXPECT_EQ(song.division, division);
        const auto& e = song.tracks[0].events;
        // The last of the 134 notes lies 133 gaps after the first. At division 96 that is 144 *
        // 133 = 19152 file ticks, or 153216 in music time.
        int64_t fileTick = int64_t(division * 3 / 2) * 133;
        EXPECT_EQ(e.back().tick, fileTick * 768 / division);
        EXPECT_EQ(song.lengthTicks, (fileTick + division / 2) * 768 / division);
    }
    EXPECT_EQ(plat::ToMusicTicks(1, 480), 1);  // 1.6 truncated
    // 235 quarters of 768. Converting tick by tick, each truncated to 1, would give only 112800.
    EXPECT_EQ(plat::ToMusicTicks(480 * 235, 480), 180480);
}

TEST(MidiFile, MergesTracksByTimeAndTakesTheLongestAsTheLength) {
    TrackWriter tempo;
    tempo.Tempo(0, 500000).Tempo(192, 250000).End(0);
    TrackWriter notes;
    notes.Message(0, 0x90, 60, 100).Message(192, 0x80, 60, 0).Message(0, 0x90, 62, 100).End(384);
    Bytes file = MakeMidi(1, 192, {tempo, notes});
    plat::MidiSong song;
    ASSERT_TRUE(plat::ReadMidiFile(file.data(), file.size(), song));
    std::vector<plat::MidiEvent> all = song.Merged();
    // Two tempo events and three notes messages; the ends of the tracks are not among them.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_TRUE(all[0].IsTempo());
    EXPECT_EQ(all[1].status, 0x90);
    EXPECT_TRUE(all[2].IsTempo());  // same tick: the first track first
    EXPECT_EQ(all[2].tick, 768);
    // The notes track ends at 192 + 384 = 576 file ticks, three quarters, and the tempo track
    // after one.
    EXPECT_EQ(song.lengthTicks, 768 * 3);
    EXPECT_EQ(song.TempoAt(767), 500000u);
    // A tempo holds from its own tick on, so 767 still has the old one.
    EXPECT_EQ(song.TempoAt(768), 250000u);
    // One quarter at 0.5 s, then two at 0.25 s.
    EXPECT_DOUBLE_EQ(song.SecondsAt(768 * 3), 0.5 + 0.5);
}

TEST(MidiFile, RefusesMalformedFiles) {
    TrackWriter good;
    good.Message(0, 0x90, 60, 100).End(96);
    Bytes base = MakeMidi(0, 96, {good});
    plat::MidiSong song;
    // The unchanged file must be accepted first, so that each refusal below can be put down to the
    // one change made.
    ASSERT_TRUE(plat::ReadMidiFile(base.data(), base.size(), song));

    auto refused = [&](Bytes b, const char* why) {
        SCOPED_TRACE(why);
        EXPECT_FALSE(plat::ReadMidiFile(b.data(), b.size(), song));
    };
    refused(Bytes(base.begin(), base.end() - 2), "cut inside the last event");
    refused(Bytes(base.begin(), base.begin() + 10), "cut inside the header");
    Bytes b = base;
    b[0] = 'X';
    refused(b, "not a MIDI file");
    b = base;
    // The low byte of the format field, which is high byte first at bytes 8 and 9.
    b[9] = 2;
    refused(b, "format 2");
    b = base;
    // Bytes 12 and 13 hold the division; a set top bit marks it as time code instead of ticks per
    // quarter.
    b[12] = 0xE7;  // time-code resolution
    refused(b, "time-code resolution");
    b = base;
    b[13] = 0;
    b[12] = 0;
    refused(b, "resolution 0");
    TrackWriter noStatus;
    noStatus.Message(0, 0x90, 60, 100, true).End(0);
    Bytes raw = noStatus.Data();
    // The running flag alone cannot leave this byte out, as no status precedes it in the track. It
    // follows the one-byte delta.
    raw.erase(raw.begin() + 1);  // the first event's status byte
    TrackWriter empty;
    Bytes c = MakeMidi(0, 96, {empty});
    // The empty track ends the file, so the raw bytes appended here become its contents once its
    // length, in bytes 18 to 21, is set to 7.
    c.insert(c.end() - 0, raw.begin(), raw.end());
    c[21] = static_cast<uint8_t>(raw.size());
    refused(c, "data byte without a status");
    b = base;
    // The length grows from 8 to 48 while only 8 bytes follow.
    b[21] += 40;  // track length past the end of the file
    refused(b, "track past the end");
    EXPECT_FALSE(plat::ReadMidiFile(nullptr, 0, song));
}

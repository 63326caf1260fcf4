#include <gtest/gtest.h>

#include <memory>

#include "platform/midi_sequencer.h"
#include "platform/sound_segment.h"
#include "tests/audio/audio_fixtures.h"

using namespace testaudio;

namespace {

// A song at 768 a quarter: tempo 120 from 0 and 240 (250000 us) from 1536;
// channel 0 program 10 at 0, program 20 at 6000 (inside the loop), volume 50
// at 1000 and 90 at 7000; a note on every quarter (key = quarter number).
std::unique_ptr<plat::SoundSegment> LoopSong() {
    TrackWriter t;
    t.Tempo(0, 500000).Message(0, 0xC0, 10).Message(0, 0xB0, 7, 50);  // volume 50 at 0
    int64_t at = 0;
    auto to = [&](int64_t tick) {
        uint32_t d = static_cast<uint32_t>(tick - at);
        at = tick;
        return d;
    };
    t.Message(to(1000), 0xB0, 7, 60);
    t.Tempo(to(1536), 250000);
    for (int q = 2; q < 16; ++q) {
        if (q * 768 > 6000 && (q - 1) * 768 <= 6000) t.Message(to(6000), 0xC0, 20);
        if (q * 768 > 7000 && (q - 1) * 768 <= 7000) t.Message(to(7000), 0xB0, 7, 90);
        t.Message(to(q * 768), 0x90, static_cast<uint8_t>(q), 100);
    }
    t.End(to(16 * 768));
    Bytes file = MakeMidi(0, 768, {t});
    return std::unique_ptr<plat::SoundSegment>(plat::SoundSegment::FromMemory(file.data(), file.size()));
}

std::vector<int> NotesIn(const std::vector<SentMessage>& log, size_t from, size_t to) {
    std::vector<int> keys;
    for (size_t i = from; i < to; ++i) {
        if ((log[i].status & 0xF0) == 0x90) keys.push_back(log[i].data1);
    }
    return keys;
}

// Index of the message after the chase that begins at index `at` (the chase
// ends with the pitch bend of the last channel).
size_t AfterChase(const std::vector<SentMessage>& log, size_t at) {
    while (at < log.size() && (log[at].status & 0xF0) != 0xE0) ++at;
    return at + 1;
}

int LastValue(const std::vector<SentMessage>& log, size_t from, size_t to, uint8_t status, int data1 = -1) {
    int value = -1;
    for (size_t i = from; i < to; ++i) {
        if (log[i].status != status) continue;
        if (data1 >= 0 && log[i].data1 != data1) continue;
        value = data1 >= 0 ? log[i].data2 : log[i].data1;
    }
    return value;
}

void Play(plat::MidiSequencer& seq, RecordingSink& sink, int frames, float tempo = 1.0f) {
    for (int done = 0; done < frames; done += 64) {
        sink.position = seq.Position();
        seq.Advance(64, 44100, tempo);
    }
}

}  // namespace

TEST(MidiSequencer, StartingAtAPointAppliesTheStateInForceThere) {
    auto seg = LoopSong();
    ASSERT_TRUE(seg);
    EXPECT_EQ(seg->Length(), 16 * 768);
    ASSERT_TRUE(seg->SetStartPoint(3072));
    ASSERT_TRUE(seg->SetLoopPoints(6144, 9216));
    seg->SetRepeats(plat::kRepeatForever);
    RecordingSink sink;
    plat::MidiSequencer seq;
    seq.Start(*seg, sink);
    ASSERT_EQ(sink.resets, 1);
    size_t chaseEnd = AfterChase(sink.log, 0);
    // Program 10 and volume 60 are in force at 3072; the tempo is 240.
    EXPECT_EQ(LastValue(sink.log, 0, chaseEnd, 0xC0), 10);
    EXPECT_EQ(LastValue(sink.log, 0, chaseEnd, 0xB0, 7), 60);
    EXPECT_EQ(LastValue(sink.log, 0, chaseEnd, 0xB0, 123), 0);  // notes released first
    EXPECT_EQ(seq.Tempo(), 250000u);
    EXPECT_TRUE(NotesIn(sink.log, 0, chaseEnd).empty());

    // At 240 a minute a quarter lasts 0.25 s: 4 quarters take one second.
    Play(seq, sink, 44100 - 128);
    EXPECT_NEAR(seq.Position(), 3072 + 4 * 768 * (44032 / 44100.0), 0.01);
    EXPECT_EQ(NotesIn(sink.log, chaseEnd, sink.log.size()), (std::vector<int>{4, 5, 6, 7}));
}

TEST(MidiSequencer, LoopsBetweenItsPointsWithTheStateOfTheLoopStart) {
    auto seg = LoopSong();
    ASSERT_TRUE(seg->SetStartPoint(3072));
    ASSERT_TRUE(seg->SetLoopPoints(6144, 9216));  // quarters 8 to 12
    seg->SetRepeats(plat::kRepeatForever);
    RecordingSink sink;
    plat::MidiSequencer seq;
    seq.Start(*seg, sink);
    Play(seq, sink, 44100 * 5);  // 20 quarters: the first pass and three laps and more
    std::vector<int> keys = NotesIn(sink.log, 0, sink.log.size());
    std::vector<int> expected = {4, 5, 6, 7, 8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11};
    ASSERT_GE(keys.size(), expected.size());
    keys.resize(expected.size());
    EXPECT_EQ(keys, expected);

    // Every wrap releases the notes and goes back to the state at 6144:
    // program 20 (set at 6000), volume 60 (90 comes at 7000, inside the loop).
    int wraps = 0;
    for (size_t i = 1; i < sink.log.size(); ++i) {
        if (sink.log[i].status == 0xB0 && sink.log[i].data1 == 123 && sink.log[i].position > 6144) {
            size_t end = AfterChase(sink.log, i);
            EXPECT_EQ(LastValue(sink.log, i, end, 0xC0), 20);
            EXPECT_EQ(LastValue(sink.log, i, end, 0xB0, 7), 60);
            ++wraps;
            i = end;
        }
    }
    EXPECT_GE(wraps, 3);
    EXPECT_TRUE(seq.Playing());
    EXPECT_GE(seq.Position(), 6144);
    EXPECT_LT(seq.Position(), 9216);
}

TEST(MidiSequencer, RepeatCountsMasterTempoAndTheEnd) {
    auto seg = LoopSong();
    ASSERT_TRUE(seg->SetLoopPoints(6144, 9216));
    EXPECT_FALSE(seg->SetLoopPoints(6144, 16 * 768 + 1));  // past the end
    EXPECT_FALSE(seg->SetLoopPoints(9216, 9216));
    EXPECT_FALSE(seg->SetStartPoint(16 * 768));

    struct Case {
        uint32_t repeats;
        float tempo;
        int laps;
    };
    for (Case c : {Case{0, 1.0f, 0}, Case{1, 1.0f, 1}, Case{2, 2.0f, 2}}) {
        SCOPED_TRACE(c.repeats);
        seg->SetRepeats(c.repeats);
        RecordingSink sink;
        plat::MidiSequencer seq;
        seq.Start(*seg, sink);
        int frames = 0;
        while (seq.Playing() && frames < 44100 * 60) {
            seq.Advance(64, 44100, c.tempo);
            frames += 64;
        }
        EXPECT_FALSE(seq.Playing());
        std::vector<int> keys = NotesIn(sink.log, 0, sink.log.size());
        std::vector<int> expected = {2, 3, 4, 5, 6, 7};
        for (int lap = 0; lap < c.laps; ++lap) expected.insert(expected.end(), {8, 9, 10, 11});
        expected.insert(expected.end(), {8, 9, 10, 11, 12, 13, 14, 15});
        EXPECT_EQ(keys, expected);
        // Quarters 0-2 at 120, the rest at 240; the master tempo scales both.
        double seconds = (2 * 0.5 + (14 + 4 * c.laps) * 0.25) / c.tempo;
        EXPECT_NEAR(frames / 44100.0, seconds, 0.01);
    }
}

TEST(MidiSequencer, StopCutsEverySound) {
    auto seg = LoopSong();
    RecordingSink sink;
    plat::MidiSequencer seq;
    seq.Start(*seg, sink);
    Play(seq, sink, 4410);
    sink.log.clear();
    seq.Stop();
    EXPECT_FALSE(seq.Playing());
    ASSERT_EQ(sink.log.size(), 16u);
    for (int ch = 0; ch < 16; ++ch) {
        EXPECT_EQ(sink.log[ch].status, 0xB0 | ch);
        EXPECT_EQ(sink.log[ch].data1, 120);
    }
}

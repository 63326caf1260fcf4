// Stands in for the embedded resources of the game in this test program.
#include "tests/audio/test_resources.h"

#include "engine/sound_manager.h"
#include "tests/audio/audio_fixtures.h"

namespace testaudio {

// Left repeats after 32749 frames, but right then moves up by 7: frame 0 gives (-16000, -500) and
// frame 32749 gives (-16000, -493). Over 20 seconds right climbs only to -318, so both stay within
// 16 bits.
int16_t StreamLeft(int64_t frame) { return static_cast<int16_t>(frame % 32749 - 16000); }
int16_t StreamRight(int64_t frame) { return static_cast<int16_t>(frame / 32749 * 7 - 500); }
int16_t EffectFirstSample(int id) { return static_cast<int16_t>(1000 + 10 * id); }

// The layout of the platform's resource table.
struct TestResource {
    uint32_t type;
    uint32_t id;
    const uint8_t* data;
    uint64_t size;
};

namespace {

std::vector<int16_t> Track(int seconds) {
    std::vector<int16_t> s;
    for (int64_t i = 0; i < int64_t(seconds) * 44100; ++i) {
        s.push_back(StreamLeft(i));
        s.push_back(StreamRight(i));
    }
    return s;
}

Bytes Effect(int id) {
    std::vector<int16_t> s;
    for (int i = 0; i < kEffectFrames; ++i) {
        s.push_back(static_cast<int16_t>(EffectFirstSample(id) + i));
        s.push_back(static_cast<int16_t>(EffectFirstSample(id) + i));
    }
    return MakeWave(2, 44100, 16, Pcm16(s));
}

// At 250000 microseconds a quarter the song runs at 240 a minute. The first note falls at tick 0
// and the end mark comes 96 ticks after the last, so the length is exactly `quarters` quarters.
Bytes Song(int quarters) {
    TrackWriter t;
    t.Tempo(0, 250000).Message(0, 0xC0, 48);
    for (int q = 0; q < quarters; ++q) t.Message(q ? 96 : 0, 0x90, static_cast<uint8_t>(40 + q % 40), 80);
    t.End(96);
    return MakeMidi(0, 96, {t});
}

// `items` owns the file bytes and `table` points into them, so neither may change once the
// pointers are set. Type 3 marks wave files and type 4 MIDI songs.
struct Store {
    std::vector<Bytes> items;
    std::vector<TestResource> table;
    void Add(uint32_t type, uint32_t id, Bytes bytes) {
        items.push_back(std::move(bytes));
        table.push_back({type, id, nullptr, 0});
    }
    Store() {
        for (int id = 0; id < kSoundEffectCount; ++id) Add(3, static_cast<uint32_t>(SoundEffectResources[id]), Effect(id));
        Add(3, kStreamId, MakeStreamedWave(Track(kStreamSeconds)));
        Add(3, kCommonLayoutId, MakeWave(2, 44100, 16, Pcm16(Track(kStreamSeconds))));
        Add(3, kShortStreamId, MakeStreamedWave(Track(kShortStreamSeconds)));
        Add(4, kLongSongId, Song(200));
        Add(4, kShortSongId, Song(20));
        // Pointers and sizes are filled in after the last Add, when the list of items has stopped
        // growing.
        for (size_t i = 0; i < items.size(); ++i) {
            table[i].data = items[i].data();
            table[i].size = items[i].size();
        }
        table.push_back({0, 0, nullptr, 0});
    }
};

// Built on first use, while the table below is being initialised, and kept until the program ends,
// so the table's pointers stay valid.
Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

// Past the last entry this returns an end mark, so the spare places of the fixed table are filled.
// More than 29 resources would push the end mark out of its 30 places.
TestResource Entry(size_t i) { return i < TheStore().table.size() ? TheStore().table[i] : TestResource{0, 0, nullptr, 0}; }

}  // namespace testaudio

// The platform's resource lookup walks this table in place of the one the
// asset build writes into the game (29 resources and the end mark).
#define E(i) testaudio::Entry(i)
extern "C" const testaudio::TestResource tq2_resource_table[30] = {
    E(0),  E(1),  E(2),  E(3),  E(4),  E(5),  E(6),  E(7),  E(8),  E(9),  E(10), E(11), E(12), E(13), E(14),
    E(15), E(16), E(17), E(18), E(19), E(20), E(21), E(22), E(23), E(24), E(25), E(26), E(27), E(28), E(29),
};
#undef E

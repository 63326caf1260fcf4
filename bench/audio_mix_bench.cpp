// The audio cost of one game frame: mixing 17 ms of output with a MIDI song
// and four sound effects playing. Reports the share of the 17 ms frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/sound_manager.h"
#include "platform/audio_mixer.h"
#include "platform/headless/headless.h"
#include "platform/midi_file.h"
#include "platform/music_synth.h"
#include "platform/resources.h"
#include "platform/sound_performance.h"
#include "platform/sound_segment.h"

namespace {

constexpr int kFrameSamples = 750;  // 17 ms at 44.1 kHz

// Appends the low `bytes` bytes of v with the highest first, the order MIDI files use for their
// numbers: Be(file, 96, 2) adds 0x00 0x60.
void Be(std::vector<uint8_t>& b, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A song like the game's for when its music is not built in: at 150 a
// minute, a bass line and a melody in eighths, a three-note chord every half
// note and a drum pattern.
std::vector<uint8_t> BusySong() {
    std::vector<uint8_t> track;
    // The delta time goes out as a single byte, so it must stay below 128; a longer one would need
    // MIDI's multi-byte form. The song uses only 0 and 48.
    auto event = [&](uint32_t delta, std::initializer_list<uint8_t> bytes) {
        track.push_back(static_cast<uint8_t>(delta & 0x7F));
        track.insert(track.end(), bytes);
    };
    // The tempo is 0x061A80 = 400000 microseconds a quarter note, which gives 150 a minute.
    event(0, {0xFF, 0x51, 3, 0x06, 0x1A, 0x80});
    event(0, {0xC0, 33});  // bass
    event(0, {0xC1, 48});  // strings
    event(0, {0xC2, 73});  // flute
    const uint8_t scale[8] = {60, 62, 64, 65, 67, 69, 71, 72};
    for (int step = 0; step < 512; ++step) {
        // The operators run left to right, so the bass holds each of 36, 41, 46 and 39 for eight
        // steps, then starts over.
        uint8_t bass = static_cast<uint8_t>(36 + (step / 8 % 4) * 5 % 12);
        uint8_t tune = scale[(step * 3 + step / 5) % 8];
        event(0, {0x90, bass, 90});
        event(0, {0x92, tune, 90});
        event(0, {0x99, static_cast<uint8_t>(step % 4 == 0 ? 36 : step % 4 == 2 ? 38 : 42), 80});
        // The chord's keys come from bass, which changes only every eighth step. The release at
        // step % 4 == 3 therefore computes the same keys as this start, and no note is left
        // hanging.
        if (step % 4 == 0) {
            for (uint8_t k : {0, 4, 7}) event(0, {0x91, static_cast<uint8_t>(bass + 24 + k), 60});
        }
        // Only this event moves time on: 48 ticks of the 96 in a quarter make each step an eighth.
        event(48, {0x80, bass, 0});
        event(0, {0x82, tune, 0});
        event(0, {0x89, static_cast<uint8_t>(step % 4 == 0 ? 36 : step % 4 == 2 ? 38 : 42), 0});
        if (step % 4 == 3) {
            for (uint8_t k : {0, 4, 7}) event(0, {0x81, static_cast<uint8_t>(bass + 24 + k), 0});
        }
    }
    event(0, {0xFF, 0x2F, 0});
    // A six-byte header for format 0 with one track; the division follows. The track is built
    // beforehand because its byte length must precede its data.
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
    Be(file, 96, 2);
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    Be(file, static_cast<uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

void MixOneGameFrame(benchmark::State& state) {
    headless::ResetAll();
    plat::AudioMixer& mixer = plat::AudioMixer::Get();
    mixer.Reopen();
    plat::SoundPerformance music, effects;
    music.InitAudio();
    effects.InitAudio();
    plat::SoundPath* path = effects.CreateStandardPath();
    path->SetVolume(-193);

    plat::ResourceBytes song = plat::FindResource(plat::ResourceType::Midi, 33920);
    std::vector<uint8_t> busy = BusySong();
    std::unique_ptr<plat::SoundSegment> midi(song ? plat::SoundSegment::FromMemory(song.data, song.size)
                                                  : plat::SoundSegment::FromMemory(busy.data(), busy.size()));
    // Endless repeats keep the load steady however many iterations the library chooses to run.
    midi->SetRepeats(plat::kRepeatForever);
    music.Download(*midi);
    music.PlaySegment(*midi, false);

    std::vector<std::unique_ptr<plat::SoundSegment>> fx;
    for (int id : {15, 16, 19, 20}) {
        plat::ResourceBytes res = plat::FindResource(plat::ResourceType::Wave, static_cast<uint16_t>(SoundEffectResources[id]));
        // A missing effect is skipped, so fewer than four may play; the "effects" counter shows
        // the voices actually there.
        if (!res) continue;
        fx.emplace_back(plat::SoundSegment::FromMemory(res.data, res.size));
        fx.back()->SetRepeats(plat::kRepeatForever);
        effects.PlaySegment(*fx.back(), true, path);
    }
    // Two values per sample frame, for left and right.
    std::vector<int16_t> out(2 * kFrameSamples);
    for (int i = 0; i < 60; ++i) mixer.Mix(out.data(), kFrameSamples);  // the song under way
    for (auto _ : state) {
        mixer.Mix(out.data(), kFrameSamples);
        benchmark::DoNotOptimize(out.data());
    }
    // Inverting the rate gives time per iteration divided by 0.00017 s: a mix taking 85
    // microseconds reads as 0.5 percent.
    state.counters["percent_of_17ms_frame"] =
        benchmark::Counter(0.017 / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["effects"] = static_cast<double>(effects.VoiceCount());
    state.counters["soundfont"] = music.HasSynth() && !plat::FindSoundFont().empty();
    state.counters["game_song"] = song ? 1 : 0;
    // Both performances stop while the segments they play still exist.
    music.StopAll();
    effects.StopAll();
}
BENCHMARK(MixOneGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

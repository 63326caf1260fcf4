// Developer command: renders each music track from its start point through
// two passes of its loop (the MIDI songs through the game's sequencer and
// synthesizer, the streamed tracks' PCM as the game streams it) to
// OUTPUT_FOLDER/<name>.wav, for listening, spectrograms and
// level checks (sox <name>.wav -n stat; sox <name>.wav -n spectrogram).
//
// usage: tq2_render_music OUTPUT_FOLDER [NAME...]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "assets/music/midi_writer.h"
#include "assets/music/music_tracks.h"
#include "assets/music/streamed_track.h"
#include "assets/music/synth_render.h"
#include "assets/music/wave_writer.h"
#include "platform/midi_sequencer.h"
#include "platform/music_synth.h"
#include "platform/sound_segment.h"

namespace {

// A MIDI song as the game plays it, through the game's own sequencer and
// synthesizer: from the start point to the loop end, the loop once more, then
// the last notes' release.
std::vector<float> RenderMidiSong(const music::Song& song) {
    std::vector<uint8_t> file = music::WriteMidiFile(song);
    std::unique_ptr<plat::SoundSegment> segment(plat::SoundSegment::FromMemory(file.data(), file.size()));
    std::vector<float> out;
    if (!segment || !segment->SetStartPoint(song.startTick) ||
        !segment->SetLoopPoints(song.loopStartTick, song.loopEndTick))
        return out;
    segment->SetRepeats(1);
    plat::MusicSynth synth(music::kSampleRate);
    plat::MidiSequencer sequencer;
    sequencer.Start(*segment, synth);
    constexpr int kChunk = 256;
    int tail = 3 * music::kSampleRate;
    std::vector<float> block(kChunk * 2);
    while (tail > 0) {
        if (sequencer.Playing())
            sequencer.Advance(kChunk, music::kSampleRate, 1.0f);
        else
            tail -= kChunk;
        synth.Render(block.data(), kChunk);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tq2_render_music OUTPUT_FOLDER [NAME...]\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::filesystem::create_directories(outDir);
    const std::string soundfont = music::FindSoundFont();
    if (soundfont.empty()) std::cerr << "tq2_render_music: no General MIDI soundfont; rendering silence\n";
    std::vector<std::string> wanted(argv + 2, argv + argc);

    for (int slot = 0; slot < music::kMusicTrackCount; ++slot) {
        const music::MusicTrack t = music::GetMusicTrack(slot);
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), t.name) == wanted.end()) continue;
        music::Song song;
        std::string error;
        if (!music::LoadTrackSong(t, song, error)) {
            std::cerr << "tq2_render_music: " << error << "\n";
            return 1;
        }
        std::vector<int16_t> pcm;
        if (t.streamed) {
            const int64_t ls = t.loopStart / music::kStreamBytesPerFrame;
            const int64_t le = t.loopEnd / music::kStreamBytesPerFrame;
            pcm = music::ToPcm16(music::RenderStreamedTrack(song, soundfont, ls, le), t.peak);
            std::vector<int16_t> loop(pcm.begin() + ls * 2, pcm.begin() + le * 2);
            pcm.insert(pcm.end(), loop.begin(), loop.end());
        } else {
            // Unscaled, so the levels are the synthesizer's own.
            pcm = music::ToPcm16(RenderMidiSong(song), 0.0);
        }
        std::filesystem::path path = outDir / (std::string(t.name) + ".wav");
        std::vector<uint8_t> bytes = music::WriteWaveFile(pcm);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        std::printf("%-16s %7.1f s  %s\n", t.name, pcm.size() / 2.0 / music::kSampleRate, path.c_str());
    }
    return 0;
}

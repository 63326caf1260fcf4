// Developer command: renders each music track from its start point through
// two passes of its loop (the streamed tracks exactly as the game streams
// their PCM) to OUTPUT_FOLDER/<name>.wav, for listening, spectrograms and
// level checks (sox <name>.wav -n stat; sox <name>.wav -n spectrogram).
//
// usage: tq2_render_music OUTPUT_FOLDER [NAME...]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "assets/music/music_tracks.h"
#include "assets/music/streamed_track.h"
#include "assets/music/synth_render.h"
#include "assets/music/wave_writer.h"

namespace {

// A MIDI song as the sequencer plays it: from the start point to the loop
// end, then the loop once more, and the last notes' release.
std::vector<float> RenderMidiSong(const music::Song& song, const std::string& soundfont) {
    const double framesPerTick = music::kSampleRate * 60.0 / (song.tempo * music::kTicksPerQuarter);
    const int64_t firstPass = song.loopEndTick - song.startTick;
    auto pass1 = [&](int64_t tick) { return std::llround((tick - song.startTick) * framesPerTick); };
    auto pass2 = [&](int64_t tick) {
        return std::llround((firstPass + tick - song.loopStartTick) * framesPerTick);
    };
    std::vector<music::SynthEvent> events;
    music::AddSongEvents(song, song.startTick, song.loopEndTick, pass1, events);
    music::AddSongEvents(song, song.loopStartTick, song.loopEndTick, pass2, events);
    int64_t frames = pass2(song.loopEndTick) + 3 * music::kSampleRate;
    std::vector<float> out;
    music::RenderEvents(soundfont, events, 0, frames, out);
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
            pcm.insert(pcm.end(), pcm.begin() + ls * 2, pcm.begin() + le * 2);
        } else {
            // Unscaled, so the levels are the synthesizer's own.
            pcm = music::ToPcm16(RenderMidiSong(song, soundfont), 0.0);
        }
        std::filesystem::path path = outDir / (std::string(t.name) + ".wav");
        std::vector<uint8_t> bytes = music::WriteWaveFile(pcm);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        std::printf("%-16s %7.1f s  %s\n", t.name, pcm.size() / 2.0 / music::kSampleRate, path.c_str());
    }
    return 0;
}

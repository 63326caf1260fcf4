// Build step: writes the four MIDI songs and renders the two streamed tracks,
// then the resource list of the music family.
//
// usage: tq2gen_music OUTPUT_FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "assets/music/midi_writer.h"
#include "assets/music/music_tracks.h"
#include "assets/music/streamed_track.h"
#include "assets/music/synth_render.h"
#include "assets/music/wave_writer.h"

namespace {

// A file that cannot be opened leaves the stream in its failed state; the write then does nothing
// and the result is false.
bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

// Exits with 2 for a wrong call and 1 when a score or an output file fails.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tq2gen_music OUTPUT_FOLDER\n";
        return 2;
    }
    // The list written below holds these paths, so making them absolute keeps its entries valid
    // from another working directory.
    const std::filesystem::path outDir = std::filesystem::absolute(argv[1]);
    const std::string soundfont = music::FindSoundFont();
    if (soundfont.empty()) std::cerr << "tq2gen_music: no General MIDI soundfont; the streamed tracks are silent\n";

    // Sized once and filled before a thread starts, because the render threads keep references to
    // its elements.
    std::vector<music::Song> songs(music::kMusicTrackCount);
    for (int i = 0; i < music::kMusicTrackCount; ++i) {
        std::string error;
        // Scores are checked before the first render: returning while a started thread is still
        // unjoined would terminate the program.
        if (!music::LoadTrackSong(music::GetMusicTrack(i), songs[i], error)) {
            std::cerr << "tq2gen_music: " << error << "\n";
            return 1;
        }
    }

    // The streamed tracks take the time; each renders on its own thread.
    std::vector<std::vector<uint8_t>> files(music::kMusicTrackCount);
    std::vector<std::thread> renders;
    for (int i = 0; i < music::kMusicTrackCount; ++i) {
        const music::MusicTrack t = music::GetMusicTrack(i);
        if (!t.streamed) {
            files[i] = music::WriteMidiFile(songs[i]);
            continue;
        }
        // i is captured by value because the loop goes on changing it. Each thread writes just its
        // own element of files, which is not resized, so no lock is needed.
        renders.emplace_back([&, i] {
            const music::MusicTrack s = music::GetMusicTrack(i);
            // The table counts loop points in PCM bytes, the renderer in frames of 4 bytes: byte
            // 400000 is frame 100000.
            std::vector<float> pcm = music::RenderStreamedTrack(songs[i], soundfont, s.loopStart / music::kStreamBytesPerFrame,
                                                                s.loopEnd / music::kStreamBytesPerFrame);
            files[i] = music::WriteWaveFile(music::ToPcm16(pcm, s.peak));
        });
    }
    // The files may be read only after this, when the renders have finished.
    for (std::thread& r : renders) r.join();

    std::ofstream list(outDir / "music.list");
    for (int i = 0; i < music::kMusicTrackCount; ++i) {
        const music::MusicTrack t = music::GetMusicTrack(i);
        std::filesystem::path path = outDir / (std::string(t.name) + (t.streamed ? ".wav" : ".mid"));
        if (!WriteFile(path, files[i])) {
            std::cerr << "tq2gen_music: cannot write " << path << "\n";
            return 1;
        }
        list << (t.streamed ? "WAVE " : "MIDI ") << t.resourceId << " " << path.string() << "\n";
    }
    return list ? 0 : 1;
}

// Developer command: renders every sound effect (and, when asked, the MIDI
// music tracks) through the game's sound manager and mixer on the headless
// backend, into WAVE files for listening and checking.
//
// usage: tq2_render_sounds OUT_FOLDER [--music SECONDS] [--midi FILE SECONDS]
//   --music  also the game's MIDI tracks, each from its start point for that long
//   --midi   also a standard MIDI file from disk (from 0, looping the whole song)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/sound_manager.h"
#include "engine/win_main.h"
#include "platform/audio_mixer.h"
#include "platform/headless/headless.h"
#include "platform/sound_performance.h"
#include "platform/sound_segment.h"

namespace {

void Put(std::FILE* f, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
}

bool WriteWave(const std::string& path, const std::vector<int16_t>& stereo) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    uint32_t data = static_cast<uint32_t>(stereo.size() * 2);
    std::fputs("RIFF", f);
    Put(f, 36 + data, 4);
    std::fputs("WAVEfmt ", f);
    Put(f, 16, 4);
    Put(f, 1, 2);
    Put(f, 2, 2);
    Put(f, 44100, 4);
    Put(f, 44100 * 4, 4);
    Put(f, 4, 2);
    Put(f, 16, 2);
    std::fputs("data", f);
    Put(f, data, 4);
    for (int16_t s : stereo) Put(f, static_cast<uint16_t>(s), 2);
    return std::fclose(f) == 0;
}

// A fresh backend and manager, with audio kept from the first feed.
void Fresh(CSoundManager& sound) {
    headless::ResetAll();
    headless::SetKeepAudio(true);
    plat::AudioMixer::Get().Reopen();
    g_hWnd = 1;
    sound.Init();
    sound.SetSoundEffectVolume(100);
    sound.SetMusicVolume(100);
}

void Step(CSoundManager& sound, int ms) {
    for (int i = 0; i < ms; ++i) {
        headless::Advance(1);
        sound.Update();
    }
}

// The kept audio from the first frame any sound reached the output.
std::vector<int16_t> Sounded() {
    const std::vector<int16_t>& kept = headless::KeptAudio();
    size_t first = 0;
    while (first < kept.size() && kept[first] == 0) ++first;
    return std::vector<int16_t>(kept.begin() + static_cast<long>(first & ~size_t(1)), kept.end());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tq2_render_sounds OUT_FOLDER [--music SECONDS]\n");
        return 2;
    }
    std::string folder = argv[1];
    int musicSeconds = 0, midiSeconds = 0;
    const char* midiPath = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--music") == 0 && i + 1 < argc) {
            musicSeconds = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--midi") == 0 && i + 2 < argc) {
            midiPath = argv[++i];
            midiSeconds = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            return 2;
        }
    }

    int failures = 0;
    for (int id = 0; id < kSoundEffectCount; ++id) {
        CSoundManager sound;
        Fresh(sound);
        if (!sound.PlaySoundEffect(static_cast<SoundEffectId>(id))) {
            std::fprintf(stderr, "effect %d: not loaded\n", id);
            ++failures;
            continue;
        }
        do Step(sound, 10);
        while (sound.m_pEffectsPerformance->VoiceCount() > 0);
        Step(sound, 200);  // what was queued when the voice ended
        char name[64];
        std::snprintf(name, sizeof name, "/effect%02d.wav", id);
        std::vector<int16_t> audio = Sounded();
        // Down to the effect's own length (the rest is the queue's silence).
        size_t end = audio.size();
        while (end > 2 && audio[end - 1] == 0 && audio[end - 2] == 0) end -= 2;
        audio.resize(end);
        if (!WriteWave(folder + name, audio)) return 1;
        std::printf("%s %.3f s\n", name + 1, audio.size() / 2 / 44100.0);
    }

    for (int slot = 0; slot < kMusicSlotCount && musicSeconds > 0; ++slot) {
        if (std::strcmp(MusicTypeNames[slot], "MIDI") != 0) continue;
        CSoundManager sound;
        Fresh(sound);
        const CMusicEntry& row = MusicTable[slot];
        MusicSlot s = static_cast<MusicSlot>(slot);
        if (!sound.LoadMusic(s, static_cast<int32_t>(row.resourceId), "MIDI", 1.0f, static_cast<int32_t>(row.start),
                             static_cast<int32_t>(row.loopStart), static_cast<int32_t>(row.loopEnd))) {
            std::fprintf(stderr, "music slot %d: not loaded\n", slot);
            ++failures;
            continue;
        }
        sound.m_musicSegments[slot]->SetRepeats(plat::kRepeatForever);
        sound.m_trackVolume[slot] = static_cast<int32_t>(row.volume);
        sound.PlayMusic(s);
        Step(sound, musicSeconds * 1000);
        char name[64];
        std::snprintf(name, sizeof name, "/music%d.wav", slot);
        if (!WriteWave(folder + name, headless::KeptAudio())) return 1;
        std::printf("%s %d s\n", name + 1, musicSeconds);
    }
    if (midiPath) {
        std::ifstream in(midiPath, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::unique_ptr<plat::SoundSegment> song(plat::SoundSegment::FromMemory(bytes.data(), bytes.size()));
        if (!song || !song->IsMidi()) {
            std::fprintf(stderr, "%s: not a standard MIDI file we play\n", midiPath);
            return 1;
        }
        headless::ResetAll();
        plat::AudioMixer::Get().Reopen();
        plat::SoundPerformance performance;
        performance.InitAudio();
        song->SetRepeats(plat::kRepeatForever);
        performance.PlaySegment(*song, false);
        std::vector<int16_t> audio(2 * 44100 * static_cast<size_t>(midiSeconds));
        plat::AudioMixer::Get().Mix(audio.data(), 44100 * midiSeconds);
        if (!WriteWave(folder + "/midi.wav", audio)) return 1;
        std::printf("midi.wav %d s\n", midiSeconds);
    }
    g_hWnd = 0;
    return failures ? 1 : 0;
}

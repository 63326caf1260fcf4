#pragma once
// The sound manager: the game's 24 sound effects on an effects performance,
// its MIDI music on a music performance and its two long tracks streamed
// through looping buffers. One instance, reached through GetSoundManager.
#include <cstddef>
#include <cstdint>

#include "platform/window.h"

namespace plat {
class AudioEvent;
class SoundLoader;
class SoundPath;
class SoundPerformance;
class SoundSegment;
class StreamBuffer;
class StreamDevice;
}  // namespace plat

enum class SoundEffectId : int32_t {
    Guard = 11,
    Hurt = 12,
    Decide = 18,
    Cursor = 22,
    Refuse = 23,
};
constexpr int kSoundEffectCount = 24;

enum class MusicSlot : int32_t {
    Plain = 0,
    Forest = 1,
    Fortress = 2,
    Boss = 3,
    CharacterSelect = 4,
    StageClear = 5,
};
constexpr int kMusicSlotCount = 6;

// A row of the music table. MIDI points are in music time (768 a quarter
// note), WAVE points are byte offsets into the PCM data. The resource id and
// the volume are read as their low 32 bits; the id reaches the resource lookup
// as its low 16 bits.
struct CMusicEntry {
    int64_t start;
    int64_t loopStart;
    int64_t loopEnd;
    int64_t resourceId;
    int64_t volume;  // percent
};

extern const CMusicEntry MusicTable[kMusicSlotCount];
extern const char MusicTypeNames[kMusicSlotCount][8];  // "MIDI" or "WAVE"
// The WAVE resource of each sound effect, by SoundEffectId.
extern const int32_t SoundEffectResources[kSoundEffectCount];

// Percent (capped at 100) to hundredths of a decibel: 100 -> 0, 80 -> -193,
// 50 -> -602, 0 or less -> -9600 (silence).
int32_t PercentToHundredthsDb(int32_t percent);

class CSoundManager {
public:
    // One streamed track: a six-second looping buffer refilled two seconds
    // at a time when its play position passes one of three points. The
    // track's resource has a fixed layout: RIFF header (bytes 0-11), "fmt "
    // header (12-19) with an 18-byte PCM format record (20-37), "data"
    // header (38-45), PCM from byte 46.
    struct Stream {
        plat::StreamBuffer* buffer = nullptr;
        plat::AudioEvent* events[3] = {};
        uint32_t positions[3] = {};   // notification byte offsets, one per event
        uint32_t chunkSize = 0;       // bytes of one refill (two seconds)
        uint8_t rewound = 0;          // the next notification refills nothing
        const uint8_t* data = nullptr;  // the WAVE resource's bytes
        size_t dataSize = 0;
        int64_t writtenOffset = 0;    // PCM offset the next refill copies from
        int64_t loopStart = 0;
        int64_t loopEnd = 0;
    };

    CSoundManager();
    ~CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    bool Init();
    bool LoadSoundEffect(SoundEffectId id, int32_t resourceId);
    bool LoadMusic(MusicSlot slot, int32_t resourceId, const char* typeName, float tempo, int32_t start,
                   int32_t loopStart, int32_t loopEnd);
    bool PlayMusic(MusicSlot slot);
    bool StopMusic();
    bool PlaySoundEffect(SoundEffectId id);
    bool Update();
    bool SetMusicVolume(int32_t percent);
    bool SetSoundEffectVolume(int32_t percent);
    // The MIDI slot the music performance is playing, or -1.
    int GetPlayingMusic();
    void Release();

    // A music slot's playing volume in percent: track volume x music volume / 100.
    int32_t PlayingVolume(MusicSlot slot) const;

    plat::SoundPerformance* m_pEffectsPerformance = nullptr;
    plat::SoundPerformance* m_pMusicPerformance = nullptr;
    plat::SoundPath* m_pMusicPath = nullptr;
    plat::SoundPath* m_pEffectsPath = nullptr;
    plat::SoundLoader* m_pLoader = nullptr;
    // A caller makes a loaded MIDI slot repeat without end with
    // m_musicSegments[slot]->SetRepeats(plat::kRepeatForever).
    plat::SoundSegment* m_effectSegments[kSoundEffectCount] = {};
    plat::SoundSegment* m_musicSegments[kMusicSlotCount] = {};
    plat::StreamDevice* m_pDirectSound = nullptr;
    plat::WindowHandle m_hWnd = 0;
    Stream m_streams[kMusicSlotCount];
    int32_t m_trackVolume[kMusicSlotCount];
    float m_tempo[kMusicSlotCount];
    int32_t m_musicVolume = 80;
    int32_t m_effectVolume = 80;
    int32_t m_guardLength[kSoundEffectCount];
    int32_t m_guardCounter[kSoundEffectCount];

private:
    bool PreFill(Stream& stream);
    bool Refill(Stream& stream, int point);
    void ReleaseStream(Stream& stream);
    void ReleaseMusicSegment(int slot);
};

CSoundManager& GetSoundManager();

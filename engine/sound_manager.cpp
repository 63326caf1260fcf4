/*
 * Plays effects and MIDI music as segments on two separate performances, and long WAVE tracks
 * through looping buffers topped up while they play. Init must come first, since the load calls
 * need the loader, performances and stream device it makes. LoadMusic fills a slot with a segment
 * or a stream, and PlayMusic uses the stream if there is one. Update has to be called regularly:
 * it feeds the audio, counts down the effect guards and refills the streams.
 */
#include "engine/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/win_main.h"
#include "platform/audio_mixer.h"
#include "platform/audio_volume.h"
#include "platform/resources.h"
#include "platform/sound_performance.h"
#include "platform/sound_segment.h"
#include "platform/stream_buffer.h"

namespace {

constexpr size_t kStreamFormatOffset = 20;
constexpr size_t kStreamPcmOffset = 46;
// The buffer must hold exactly three chunks, because Refill writes one chunk into the third
// between two notification points.
constexpr uint32_t kStreamBufferSeconds = 6;
constexpr uint32_t kStreamChunkSeconds = 2;

// Resource ids can exceed 16 bits: 2001001 becomes 34921, while 16961 stays as it is.
uint16_t LowId(int32_t resourceId) { return static_cast<uint16_t>(resourceId & 0xFFFF); }

// The streamed layout, checked at its fixed offsets: a resource of another
// layout or format, or too short for its loop end, is refused.
bool IsStreamableWave(const plat::ResourceBytes& res, int64_t loopStart, int64_t loopEnd) {
    if (!res || res.size < kStreamPcmOffset) return false;
    const uint8_t* b = res.data;
    if (std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0 || std::memcmp(b + 12, "fmt ", 4) != 0 ||
        std::memcmp(b + 38, "data", 4) != 0) {
        return false;
    }
    uint32_t fmtLength = b[16] | (b[17] << 8) | (b[18] << 16) | (uint32_t(b[19]) << 24);
    if (fmtLength != 18) return false;
    plat::WaveFormat format = plat::WaveFormat::FromBytes(b + kStreamFormatOffset);
    if (!format.IsPlayablePcm() || format.avgBytesPerSec != format.samplesPerSec * format.blockAlign) return false;
    // An empty loop would leave CopyTrack copying nothing for ever, and a point inside a sample
    // frame would split it.
    if (loopStart < 0 || loopStart >= loopEnd || loopStart % format.blockAlign || loopEnd % format.blockAlign) return false;
    return static_cast<int64_t>(res.size - kStreamPcmOffset) >= loopEnd;
}

// Copies bytes of a streamed track from its written offset on, going back
// to the loop start whenever the loop end is reached.
void CopyTrack(CSoundManager::Stream& s, uint8_t* out, uint32_t count) {
    const uint8_t* pcm = s.data + kStreamPcmOffset;
    while (count > 0) {
        // Bytes before the loop start are heard once, as an intro. At 176400 bytes a second, a
        // Fortress chunk of 352800 begun at 12700800 takes 171600 bytes up to the loop end
        // 12872400, then 181200 from 1430220, leaving the offset at 1611420.
        if (s.writtenOffset >= s.loopEnd) s.writtenOffset = s.loopStart;
        uint32_t take = static_cast<uint32_t>(std::min<int64_t>(count, s.loopEnd - s.writtenOffset));
        std::memcpy(out, pcm + s.writtenOffset, take);
        out += take;
        count -= take;
        s.writtenOffset += take;
    }
}

}  // namespace

// The cast drops the fraction, so 80 percent gives -193.8 and then -193. Zero has to leave before
// the logarithm, which would be minus infinity.
int32_t PercentToHundredthsDb(int32_t percent) {
    if (percent > 100) percent = 100;
    if (percent <= 0) return plat::kVolumeSilent;
    return static_cast<int32_t>(std::log10(percent / 100.0) * 20.0 * 100.0);
}

// The arrays set here have no initialisers in the class. A guard length of 2 makes a played effect
// ignore new requests until Update has run twice.
CSoundManager::CSoundManager() {
    for (int i = 0; i < kMusicSlotCount; ++i) {
        m_trackVolume[i] = 100;
        m_tempo[i] = 1.0f;
    }
    for (int i = 0; i < kSoundEffectCount; ++i) {
        m_guardLength[i] = 2;
        m_guardCounter[i] = 0;
    }
}

// Release leaves the streams and their device alone, so they are deleted here, each buffer before
// the device that created it.
CSoundManager::~CSoundManager() {
    Release();
    for (Stream& s : m_streams) ReleaseStream(s);
    delete m_pDirectSound;
    m_pDirectSound = nullptr;
}

// Can be called again: only missing objects are created, though the effects are loaded anew.
// Without a window no stream device is made, and WAVE tracks are refused until a later call finds
// one.
bool CSoundManager::Init() {
    if (!m_pMusicPerformance) {
        m_pMusicPerformance = new plat::SoundPerformance;
        m_pMusicPerformance->InitAudio();
        m_pMusicPath = m_pMusicPerformance->CreateStandardPath();
    }
    if (!m_pEffectsPerformance) {
        m_pEffectsPerformance = new plat::SoundPerformance;
        m_pEffectsPerformance->InitAudio();
        m_pEffectsPath = m_pEffectsPerformance->CreateStandardPath();
    }
    if (g_hWnd != 0 && !m_pDirectSound) {
        m_pDirectSound = new plat::StreamDevice;
        m_hWnd = g_hWnd;
    }
    if (!m_pLoader) m_pLoader = new plat::SoundLoader;
    for (int id = 0; id < kSoundEffectCount && m_pEffectsPerformance; ++id) {
        LoadSoundEffect(static_cast<SoundEffectId>(id), SoundEffectResources[id]);
    }
    SetMusicVolume(m_musicVolume);
    SetSoundEffectVolume(m_effectVolume);
    return true;
}

// The new segment is loaded before the old one is dropped, so a missing or unreadable resource
// leaves the old effect in place.
bool CSoundManager::LoadSoundEffect(SoundEffectId id, int32_t resourceId) {
    int index = static_cast<int>(id);
    if (!m_pLoader || !m_pEffectsPerformance || index < 0 || index >= kSoundEffectCount) return false;
    plat::ResourceBytes res = plat::FindResource(plat::ResourceType::Wave, LowId(resourceId));
    if (!res) return false;
    plat::SoundSegment* segment = m_pLoader->LoadSegment(res.data, res.size);
    if (!segment) return false;
    if (plat::SoundSegment* old = m_effectSegments[index]) {
        m_pEffectsPerformance->Unload(*old);
        delete old;
    }
    m_effectSegments[index] = segment;
    return m_pEffectsPerformance->Download(*segment);
}

void CSoundManager::ReleaseMusicSegment(int slot) {
    plat::SoundSegment*& segment = m_musicSegments[slot];
    if (!segment) return;
    if (m_pMusicPerformance) m_pMusicPerformance->Unload(*segment);
    delete segment;
    segment = nullptr;
}

// Also clears a stream that was never filled, since deleting null does nothing. The buffer was
// given pointers to the events and so goes first. The resource bytes are not freed, only
// forgotten.
void CSoundManager::ReleaseStream(Stream& s) {
    delete s.buffer;
    for (plat::AudioEvent*& e : s.events) {
        delete e;
        e = nullptr;
    }
    s.buffer = nullptr;
    s.data = nullptr;
    s.dataSize = 0;
    s.chunkSize = 0;
}

// Stops all music first, because what the slot holds is about to be deleted and may be playing.
// The old segment is gone even when the new load fails. A WAVE track uses neither tempo nor start:
// it begins at PCM byte 0.
bool CSoundManager::LoadMusic(MusicSlot slotId, int32_t resourceId, const char* typeName, float tempo, int32_t start,
                              int32_t loopStart, int32_t loopEnd) {
    int slot = static_cast<int>(slotId);
    if (!m_pLoader || slot < 0 || slot >= kMusicSlotCount) return false;
    StopMusic();
    ReleaseMusicSegment(slot);
    bool wave = typeName && std::strcmp(typeName, "WAVE") == 0;
    if (!wave) {
        plat::ResourceType type;
        if (!plat::ResourceTypeFromName(typeName, type) || !m_pMusicPerformance) return false;
        plat::ResourceBytes res = plat::FindResource(type, LowId(resourceId));
        if (!res) return false;
        plat::SoundSegment* segment = m_pLoader->LoadSegment(res.data, res.size);
        if (!segment) return false;
        if (!segment->IsMidi() || !m_pMusicPerformance->Download(*segment) || !segment->SetStartPoint(start) ||
            !segment->SetLoopPoints(loopStart, loopEnd)) {
            delete segment;
            return false;
        }
        m_musicSegments[slot] = segment;
        m_tempo[slot] = tempo;
        return true;
    }

    Stream& s = m_streams[slot];
    ReleaseStream(s);
    s.rewound = 1;
    s.loopStart = loopStart;
    s.loopEnd = loopEnd;
    plat::ResourceBytes res = plat::FindResource(plat::ResourceType::Wave, LowId(resourceId));
    if (!m_pDirectSound || !IsStreamableWave(res, loopStart, loopEnd)) return false;
    plat::WaveFormat format = plat::WaveFormat::FromBytes(res.data + kStreamFormatOffset);
    plat::StreamBuffer* buffer = m_pDirectSound->CreateBuffer(format, kStreamBufferSeconds * format.avgBytesPerSec);
    if (!buffer) return false;
    s.buffer = buffer;
    s.data = res.data;
    s.dataSize = res.size;
    s.chunkSize = kStreamChunkSeconds * format.avgBytesPerSec;
    plat::StreamNotification positions[3];
    for (int i = 0; i < 3; ++i) {
        s.events[i] = new plat::AudioEvent;
        // Multiplied in 64 bits so that size times i cannot wrap. A buffer of 1058400 bytes gets
        // points at 0, 352800 and 705600.
        s.positions[i] = static_cast<uint32_t>(uint64_t(buffer->Size()) * i / 3);
        positions[i] = {s.positions[i], s.events[i]};
    }
    if (!buffer->SetNotificationPositions(positions, 3)) {
        ReleaseStream(s);
        return false;
    }
    return PreFill(s);
}

// The whole buffer from the start of the track; the next refill goes on
// from where this one ends.
bool CSoundManager::PreFill(Stream& s) {
    uint8_t* locked = s.buffer->Lock(0, s.buffer->Size());
    if (!locked) return false;
    s.writtenOffset = 0;
    CopyTrack(s, locked, s.buffer->Size());
    // Signals left from earlier playing are cleared, or Update would take one for the notification
    // of the new start.
    for (plat::AudioEvent* e : s.events) e->Reset();
    return s.buffer->Unlock(locked);
}

// Refills the third of the buffer that ends at notification point r: the
// third the play position has just left.
bool CSoundManager::Refill(Stream& s, int point) {
    uint32_t length = s.buffer->Size();
    // With 1058400 bytes in three chunks of 352800, point 0 refills from 705600, point 1 from 0
    // and point 2 from 352800.
    uint32_t offset = point == 0 ? length - s.chunkSize : s.positions[point - 1];
    uint8_t* locked = s.buffer->Lock(offset, s.chunkSize);
    if (!locked) return false;
    CopyTrack(s, locked, s.chunkSize);
    return s.buffer->Unlock(locked);
}

bool CSoundManager::PlayMusic(MusicSlot slotId) {
    int slot = static_cast<int>(slotId);
    if (slot < 0 || slot >= kMusicSlotCount) return false;
    int32_t volume = PercentToHundredthsDb(PlayingVolume(slotId));
    if (plat::StreamBuffer* buffer = m_streams[slot].buffer) {
        buffer->SetVolume(volume);
        return buffer->Play(true);
    }
    plat::SoundSegment* segment = m_musicSegments[slot];
    if (!m_pMusicPerformance || !segment) return false;
    // The MIDI slots share one performance, so its tempo and volume are set again for the slot at
    // each play.
    m_pMusicPerformance->SetMasterTempo(m_tempo[slot]);
    m_pMusicPerformance->SetMasterVolume(volume);
    // A new primary segment starts at once (nothing waits for a beat).
    return m_pMusicPerformance->PlaySegment(*segment, false);
}

bool CSoundManager::StopMusic() {
    for (Stream& s : m_streams) {
        if (!s.buffer) continue;
        s.buffer->Stop();
        s.buffer->SetCurrentPosition(0);
        s.rewound = 1;
        if (!PreFill(s)) return false;
    }
    if (!m_pMusicPerformance) return false;
    m_pMusicPerformance->StopAll();
    return true;
}

bool CSoundManager::PlaySoundEffect(SoundEffectId id) {
    int index = static_cast<int>(id);
    if (index < 0 || index >= kSoundEffectCount) return false;
    plat::SoundSegment* segment = m_effectSegments[index];
    if (!m_pEffectsPerformance || !segment) return false;
    // A request during the guard time counts as success but starts nothing, so quick repeats of
    // one effect do not pile up.
    if (m_guardCounter[index] > 0) return true;
    segment->SetRepeats(0);
    m_pEffectsPerformance->SetMasterTempo(1.0f);
    // The effects' loudness is the effects path's volume; the performance
    // itself stays at full level.
    if (!m_pEffectsPerformance->SetMasterVolume(plat::kVolumeFull)) return false;
    if (!m_pEffectsPerformance->PlaySegment(*segment, true, m_pEffectsPath)) return false;
    m_guardCounter[index] = m_guardLength[index];
    return true;
}

bool CSoundManager::Update() {
    plat::FeedAudio();
    for (int32_t& counter : m_guardCounter) {
        if (counter > 0) --counter;
    }
    for (Stream& s : m_streams) {
        if (!s.buffer) continue;
        // The third just left is heard again about four seconds later, so its signal must be
        // served within that time.
        int point = plat::TakeSignalledEvent(s.events, 3);
        if (point < 0) continue;
        if (s.rewound) {
            // The notification of the play's start: that third is fresh.
            s.rewound = 0;
            return true;
        }
        if (!Refill(s, point)) return false;
    }
    return true;
}

// One master volume serves all MIDI slots, so it follows the slot now playing; with none playing,
// PlayMusic sets it later. Each stream has a buffer volume of its own.
bool CSoundManager::SetMusicVolume(int32_t percent) {
    m_musicVolume = percent;
    if (m_pMusicPerformance) {
        int slot = GetPlayingMusic();
        if (slot >= 0) {
            m_pMusicPerformance->SetMasterVolume(PercentToHundredthsDb(PlayingVolume(static_cast<MusicSlot>(slot))));
        }
    }
    for (int slot = 0; slot < kMusicSlotCount; ++slot) {
        if (m_streams[slot].buffer) {
            m_streams[slot].buffer->SetVolume(PercentToHundredthsDb(PlayingVolume(static_cast<MusicSlot>(slot))));
        }
    }
    return true;
}

bool CSoundManager::SetSoundEffectVolume(int32_t percent) {
    // Stored even when there is no path yet; Init applies it once the path exists.
    m_effectVolume = percent;
    if (!m_pEffectsPath) return false;
    return m_pEffectsPath->SetVolume(PercentToHundredthsDb(percent));
}

int CSoundManager::GetPlayingMusic() {
    if (!m_pMusicPerformance) return -1;
    for (int slot = 0; slot < kMusicSlotCount; ++slot) {
        if (m_musicSegments[slot] && m_pMusicPerformance->IsPlaying(*m_musicSegments[slot])) return slot;
    }
    return -1;
}

// Segments are unloaded and deleted while their performance still exists. The pointers are set to
// null, so a second call does nothing and Init can build everything again.
void CSoundManager::Release() {
    if (m_pMusicPerformance) m_pMusicPerformance->StopAll();
    for (int slot = 0; slot < kMusicSlotCount; ++slot) ReleaseMusicSegment(slot);
    if (m_pEffectsPerformance) m_pEffectsPerformance->StopAll();
    for (plat::SoundSegment*& segment : m_effectSegments) {
        if (!segment) continue;
        if (m_pEffectsPerformance) m_pEffectsPerformance->Unload(*segment);
        delete segment;
        segment = nullptr;
    }
    delete m_pMusicPerformance;  // closes it down; its path goes with it
    m_pMusicPerformance = nullptr;
    m_pMusicPath = nullptr;
    delete m_pEffectsPerformance;
    m_pEffectsPerformance = nullptr;
    m_pEffectsPath = nullptr;
    delete m_pLoader;
    m_pLoader = nullptr;
}

int32_t CSoundManager::PlayingVolume(MusicSlot slot) const {
    // In 64 bits: a volume read from a settings file may be any number.
    int64_t product = int64_t(m_trackVolume[static_cast<int>(slot)]) * m_musicVolume / 100;
    // Dividing by 100 alone need not bring an extreme product back into 32 bits. Results above 100
    // are normal: 150 x 80 / 100 is 120, which the decibel conversion caps at 100.
    return static_cast<int32_t>(std::clamp<int64_t>(product, INT32_MIN, INT32_MAX));
}

// The exit handler is registered after the manager is built, so it runs before the manager's
// destructor, whose own Release then finds nothing left.
CSoundManager& GetSoundManager() {
    static CSoundManager manager;
    static const bool registered = (std::atexit([] { GetSoundManager().Release(); }), true);
    (void)registered;
    return manager;
}

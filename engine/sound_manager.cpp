#include "engine/sound_manager.h"

#include <cmath>
#include <cstdlib>

int32_t PercentToHundredthsDb(int32_t percent) {
    if (percent > 100) percent = 100;
    if (percent <= 0) return -9600;
    return static_cast<int32_t>(std::log10(percent / 100.0) * 20.0 * 100.0);
}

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

// STAND-IN: the audio layer is being built; nothing is heard yet.
bool CSoundManager::Init() { return SetMusicVolume(m_musicVolume) && SetSoundEffectVolume(m_effectVolume); }
bool CSoundManager::LoadSoundEffect(SoundEffectId, int32_t) { return false; }
bool CSoundManager::LoadMusic(MusicSlot, int32_t, const char*, float, int32_t, int32_t, int32_t) { return false; }
bool CSoundManager::PlayMusic(MusicSlot) { return false; }
bool CSoundManager::StopMusic() { return false; }
bool CSoundManager::PlaySoundEffect(SoundEffectId) { return false; }
bool CSoundManager::Update() { return true; }
bool CSoundManager::SetMusicVolume(int32_t percent) {
    m_musicVolume = percent;
    return true;
}
bool CSoundManager::SetSoundEffectVolume(int32_t percent) {
    m_effectVolume = percent;
    return true;
}
int CSoundManager::GetPlayingMusic() { return -1; }
void CSoundManager::Release() {}
bool CSoundManager::PreFill(Stream&) { return false; }
bool CSoundManager::Refill(Stream&, int) { return false; }
void CSoundManager::ReleaseStream(Stream&) {}

int32_t CSoundManager::PlayingVolume(MusicSlot slot) const {
    return m_trackVolume[static_cast<int>(slot)] * m_musicVolume / 100;
}

CSoundManager& GetSoundManager() {
    static CSoundManager manager;
    static const bool registered = (std::atexit([] { GetSoundManager().Release(); }), true);
    (void)registered;
    return manager;
}

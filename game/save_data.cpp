#include "game/save_data.h"

#include <cstring>

#include "game/game_main.h"

CSaveData::CSaveData() { Reset(); }

void CSaveData::Reset() {
    std::memset(m_buffer, 0, sizeof m_buffer);
    SetInt(4, 1);
    SetInt(48, 1);
    SetInt(52, 80);
    SetInt(56, 80);
}

int32_t CSaveData::GetInt(size_t offset) const {
    uint32_t value = static_cast<uint32_t>(m_buffer[offset]) | static_cast<uint32_t>(m_buffer[offset + 1]) << 8 |
                     static_cast<uint32_t>(m_buffer[offset + 2]) << 16 | static_cast<uint32_t>(m_buffer[offset + 3]) << 24;
    return static_cast<int32_t>(value);
}

void CSaveData::SetInt(size_t offset, int32_t value) {
    uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) m_buffer[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

bool CSaveData::SaveNamed() { return Save("save"); }

// The whole record replaces the file in one step (written beside it, then
// renamed over it), so an interrupted save leaves the old file whole.
bool CSaveData::Save(const char* name) {
    return GetGameMain().m_saveFile.Replace(name, m_buffer, static_cast<uint32_t>(kSize));
}

bool CSaveData::LoadNamed() { return Load("save"); }

bool CSaveData::Load(const char* /*name*/) {
    uint32_t done = 0;
    bool ok = GetGameMain().m_saveFile.Read(m_buffer, static_cast<uint32_t>(kSize), &done);
    m_loadedBytes = ok ? done : 0;
    return ok;
}

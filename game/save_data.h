#pragma once
// A settings record: the raw 65,536-byte image of one settings file ("save"
// or "keyconfig"), read and written whole. Numbers in it are little-endian
// 32-bit integers at fixed byte offsets.
#include <cstddef>
#include <cstdint>

class CSaveData {
public:
    static constexpr size_t kSize = 65536;

    // The record defaults: every byte 0, then 1 at offsets 4 and 48 and 80 at
    // offsets 52 and 56.
    CSaveData();
    virtual ~CSaveData() = default;

    virtual void Reset();
    // Save and Load with the name "save".
    virtual bool SaveNamed();
    // Replaces the whole file `name` beside the executable with the record
    // (see CSaveFile::Replace); true when the new file is in place.
    virtual bool Save(const char* name);
    virtual bool LoadNamed();
    // Reads up to the whole record from the file the game's save file has
    // open; true when the read succeeded, whatever it got (m_loadedBytes).
    virtual bool Load(const char* name);

    int32_t GetInt(size_t offset) const;
    void SetInt(size_t offset, int32_t value);
    uint8_t GetByte(size_t offset) const { return m_buffer[offset]; }
    void SetByte(size_t offset, uint8_t value) { m_buffer[offset] = value; }

    uint8_t m_buffer[kSize];
    // Bytes the last Load got.
    size_t m_loadedBytes = 0;
};

// Byte offsets of the "save" record.
namespace save_record {
constexpr size_t kClearFlags = 8;  // 10 x int32
constexpr size_t kDifficulty = 48;
constexpr size_t kEffectVolume = 52;
constexpr size_t kMusicVolume = 56;
}  // namespace save_record

// Byte offsets of the "keyconfig" record.
namespace keyconfig_record {
constexpr size_t kKeyBindings = 4;  // 12 x int32, binding slots 0-11
constexpr size_t kButtonMap = 60;   // 8 rows x 10 bytes: [action][button]
constexpr size_t kButtonRows = 8;
constexpr size_t kEnd = 140;        // a file shorter than this holds no whole assignment
}  // namespace keyconfig_record

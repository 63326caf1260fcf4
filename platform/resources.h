#pragma once
// The program's embedded resources: images, sounds and music compiled into the
// executable by the asset build step, looked up by type and 16-bit id.
#include <cstddef>
#include <cstdint>

namespace plat {

enum class ResourceType : uint32_t {
    Bitmap = 1,   // 8-bit palette device-independent bitmap (file header stripped)
    RawData = 2,  // raw bytes: the PNG images
    Wave = 3,     // RIFF PCM
    Midi = 4,     // standard MIDI file
};

struct ResourceBytes {
    const uint8_t* data = nullptr;
    size_t size = 0;
    explicit operator bool() const { return data != nullptr; }
};

// The bytes of a resource, or an empty result when no resource of that type
// and id is embedded.
ResourceBytes FindResource(ResourceType type, uint16_t id);

// Resource type from its name as the game tables spell it ("WAVE", "MIDI").
// Unknown names give false.
bool ResourceTypeFromName(const char* name, ResourceType& out);

}  // namespace plat

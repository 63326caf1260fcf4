#include "platform/resources.h"

#include <cstring>

namespace {
struct EmbeddedResource {
    uint32_t type;
    uint32_t id;
    const uint8_t* data;
    uint64_t size;
};
}  // namespace

// Written by the asset build step; absent (null) in programs that link no
// resources, which then find nothing.
extern "C" __attribute__((weak)) const EmbeddedResource tq2_resource_table[];

namespace plat {

ResourceBytes FindResource(ResourceType type, uint16_t id) {
    const EmbeddedResource* entry = tq2_resource_table;
    if (entry == nullptr) return {};
    for (; entry->data != nullptr; ++entry) {
        if (entry->type == static_cast<uint32_t>(type) && entry->id == id) {
            return {entry->data, static_cast<size_t>(entry->size)};
        }
    }
    return {};
}

bool ResourceTypeFromName(const char* name, ResourceType& out) {
    if (name == nullptr) return false;
    if (std::strcmp(name, "WAVE") == 0) { out = ResourceType::Wave; return true; }
    if (std::strcmp(name, "MIDI") == 0) { out = ResourceType::Midi; return true; }
    return false;
}

}  // namespace plat

#pragma once
// Decodes the images of a list of texture loads on worker threads, ahead of
// the LoadTexture calls that take them: the start-up's long list of images
// then loads in a fraction of the time. A texture taken from here is the one
// LoadTexture would have made itself; the main thread decodes a listed image
// itself when no worker has started on it yet, so nothing waits idle.
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/graphics.h"

struct TextureLoad {
    TextureSlotId slot;
    ResourceId id;
    uint16_t size;
};

class CTexturePreloader {
public:
    CTexturePreloader() = default;
    ~CTexturePreloader() { Finish(); }
    CTexturePreloader(const CTexturePreloader&) = delete;
    CTexturePreloader& operator=(const CTexturePreloader&) = delete;

    // Starts on `loads` (in the order they will be taken) with up to
    // `workers` threads, and makes this the preloader LoadTexture asks.
    // Loads of slots already holding a texture are left out.
    void Start(const std::vector<TextureLoad>& loads, int workers);
    // Waits for the workers and frees every image not taken; LoadTexture
    // decodes by itself again.
    void Finish();
    bool Running() const { return !m_items.empty(); }

    // The texture of a listed load, once decoded (waiting for a worker still
    // on it): true with `out` set, or true with `out` null when the image
    // could not be decoded. False when the load is not listed.
    bool Take(TextureSlotId slot, ResourceId id, uint16_t size, std::unique_ptr<plat::Texture>& out);

    // The preloader LoadTexture asks, or null.
    static CTexturePreloader* Active();

    // Worker threads for a long list on this machine.
    static int DefaultWorkers();

private:
    enum State : uint8_t { kWaiting, kDecoding, kDone };
    struct Item {
        TextureLoad load{};
        std::atomic<uint8_t> state{kWaiting};
        std::unique_ptr<plat::Texture> texture;  // null when the decode failed
        bool taken = false;
    };

    void Work();
    void Decode(Item& item);

    std::vector<std::unique_ptr<Item>> m_items;
    std::vector<int32_t> m_itemOfSlot;  // index into m_items by slot, -1: none
    std::atomic<size_t> m_next{0};
    std::vector<std::thread> m_workers;
};

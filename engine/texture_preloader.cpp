/*
 * Shares a list of images between worker threads and the caller of Take, with an atomic state on
 * each item deciding who decodes it. Start completes the list before any thread runs, and Finish
 * joins the threads before clearing it, so the list itself needs no lock.
 */
#include "engine/texture_preloader.h"

#include <algorithm>

namespace {
CTexturePreloader* g_activePreloader = nullptr;
}  // namespace

CTexturePreloader* CTexturePreloader::Active() { return g_activePreloader; }

int CTexturePreloader::DefaultWorkers() {
    // A few threads take most of the gain; the rest of the machine is left
    // to whatever else runs.
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    // Eight cores give 3 workers; one core, or an unknown count reported as 0, gives none, and
    // Take then decodes each image itself.
    return std::clamp(cores - 1, 0, 3);
}

void CTexturePreloader::Start(const std::vector<TextureLoad>& loads, int workers) {
    Finish();
    m_itemOfSlot.assign(kTextureSlots, -1);
    for (const TextureLoad& load : loads) {
        if (load.slot < 0 || load.slot >= kTextureSlots || load.size == 0) continue;
        // When a slot is listed twice, the first load wins.
        if (g_textureRefCount[load.slot] != 0 || m_itemOfSlot[load.slot] >= 0) continue;
        auto item = std::make_unique<Item>();
        item->load = load;
        m_itemOfSlot[load.slot] = static_cast<int32_t>(m_items.size());
        m_items.push_back(std::move(item));
    }
    if (m_items.empty()) return;
    m_next = 0;
    g_activePreloader = this;
    for (int i = 0; i < workers; ++i) m_workers.emplace_back([this] { Work(); });
}

void CTexturePreloader::Finish() {
    // Workers stop at the first item past the list.
    m_next = m_items.size();
    for (std::thread& worker : m_workers) worker.join();
    m_workers.clear();
    m_items.clear();
    m_itemOfSlot.clear();
    if (g_activePreloader == this) g_activePreloader = nullptr;
}

void CTexturePreloader::Work() {
    for (;;) {
        size_t i = m_next.fetch_add(1);
        if (i >= m_items.size()) return;
        Item& item = *m_items[i];
        uint8_t waiting = kWaiting;
        // Only one thread can move an item out of waiting, so no image is decoded twice.
        if (item.state.compare_exchange_strong(waiting, kDecoding)) Decode(item);
    }
}

void CTexturePreloader::Decode(Item& item) {
    auto texture = std::make_unique<plat::Texture>(item.load.size);
    if (DecodeTextureImage(item.load.id, texture->Texels(), item.load.size)) item.texture = std::move(texture);
    // Done is stored after a failed decode too, or Take would wait for ever. The release order
    // makes the texture pointer visible to the thread that reads this state.
    item.state.store(kDone, std::memory_order_release);
    item.state.notify_all();
}

bool CTexturePreloader::Take(TextureSlotId slot, ResourceId id, uint16_t size, std::unique_ptr<plat::Texture>& out) {
    if (slot < 0 || slot >= static_cast<TextureSlotId>(m_itemOfSlot.size()) || m_itemOfSlot[slot] < 0) return false;
    Item& item = *m_items[static_cast<size_t>(m_itemOfSlot[slot])];
    if (item.taken || item.load.id != id || item.load.size != size) return false;
    uint8_t waiting = kWaiting;
    if (item.state.compare_exchange_strong(waiting, kDecoding)) Decode(item);
    for (uint8_t state = item.state.load(std::memory_order_acquire); state != kDone;
         state = item.state.load(std::memory_order_acquire)) {
        item.state.wait(state, std::memory_order_acquire);
    }
    // An item is handed out once; asking again returns false.
    item.taken = true;
    out = std::move(item.texture);
    return true;
}

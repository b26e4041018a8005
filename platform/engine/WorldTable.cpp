#include "platform/engine/WorldTable.h"

#include <array>
#include <atomic>
#include <exception>
#include <mutex>

namespace Engine {

namespace {
constexpr uint32_t kChunkBits = 8;
constexpr uint32_t kChunkSize = 1u << kChunkBits;
constexpr uint32_t kChunkCount = 1024;  // at most this many times kChunkSize worlds alive at once

struct Slot {
    std::atomic<World*> world{nullptr};
    std::atomic<uint32_t> generation{1};
    uint32_t nextFree = 0;  // 1 + index of the next free slot, 0 at the end of the list
};

// Trivially destructible and constant-initialised, so worlds that outlive static destruction
// (a world held by a static) still find the table intact. Chunks are never freed.
constinit std::array<std::atomic<Slot*>, kChunkCount> gChunks{};
constinit std::mutex gMutex;
constinit uint32_t gUsed = 0;      // slots ever handed out
constinit uint32_t gFreeHead = 0;  // 1 + index of the first free slot, 0 when none

Slot* SlotAt(uint32_t index) {
    const uint32_t chunk = index >> kChunkBits;
    if (chunk >= kChunkCount) return nullptr;
    Slot* base = gChunks[chunk].load(std::memory_order_acquire);
    return base ? base + (index & (kChunkSize - 1)) : nullptr;
}
}  // namespace

WorldId WorldTable::Add(World* world) {
    std::lock_guard lock(gMutex);
    uint32_t index;
    if (gFreeHead != 0) {
        index = gFreeHead - 1;
        gFreeHead = SlotAt(index)->nextFree;
    } else {
        index = gUsed++;
        const uint32_t chunk = index >> kChunkBits;
        if (chunk >= kChunkCount) std::terminate();  // more live worlds than any use of the engine makes
        if (!gChunks[chunk].load(std::memory_order_relaxed)) {
            gChunks[chunk].store(new Slot[kChunkSize], std::memory_order_release);
        }
    }
    Slot* slot = SlotAt(index);
    slot->nextFree = 0;
    slot->world.store(world, std::memory_order_release);
    return WorldId{index, slot->generation.load(std::memory_order_relaxed)};
}

void WorldTable::Remove(WorldId id) {
    std::lock_guard lock(gMutex);
    Slot* slot = SlotAt(id.index);
    if (!slot || slot->generation.load(std::memory_order_relaxed) != id.generation) return;
    slot->world.store(nullptr, std::memory_order_release);
    uint32_t next = id.generation + 1;
    if (next == 0) next = 1;  // 0 names no world
    slot->generation.store(next, std::memory_order_release);
    slot->nextFree = gFreeHead;
    gFreeHead = id.index + 1;
}

World* WorldTable::Find(WorldId id) {
    if (id.generation == 0) return nullptr;
    Slot* slot = SlotAt(id.index);
    if (!slot || slot->generation.load(std::memory_order_acquire) != id.generation) return nullptr;
    return slot->world.load(std::memory_order_acquire);
}

}  // namespace Engine

/*
 * Finds the current world's record and counts housekeeping requests in it; one request raises both
 * counters.
 */
#include "platform/render/RenderRecord.h"

#include "platform/engine/World.h"

namespace Render {

RenderRecord& RenderRecord::Current() { return Engine::World::Current().Get<RenderRecord>(); }

void CollectGarbageAndUnloadAssets() {
    auto& r = RenderRecord::Current();
    ++r.garbageCollections;
    ++r.unusedAssetUnloads;
}

}  // namespace Render

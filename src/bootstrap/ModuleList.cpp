/*
 * Walks the module table in two separate passes, one for component types and one for wiring,
 * passing over entries that lack the function.
 */
#include "bootstrap/ModuleList.h"

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Bootstrap {

void RegisterModuleTypes(Engine::ComponentRegistry& registry, std::span<const Core::ModuleEntry> modules) {
    for (const auto& m : modules)
        if (m.registerTypes) m.registerTypes(registry);
}

void WireModules(Engine::World& world, std::span<const Core::ModuleEntry> modules) {
    auto& wired = world.Get<WiredModules>();
    if (!wired.folders.empty()) {
        Engine::Debug::LogError("[Bootstrap] the modules are already wired into this world");
        return;
    }
    for (const auto& m : modules) {
        if (!m.wire) continue;
        m.wire(world);
        // Recorded only after wire returns; one entry is enough for the check above to refuse
        // another pass.
        wired.folders.emplace_back(m.folder);
    }
}

}  // namespace Bootstrap

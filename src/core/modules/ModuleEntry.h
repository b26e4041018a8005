#pragma once

#include <span>

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace Core {

// One library's module in the generated module list: its folder (the list's order follows the
// layers), what it registers for templates and what it wires into a world. Either may be missing.
struct ModuleEntry {
    const char* folder = nullptr;
    void (*registerTypes)(Engine::ComponentRegistry&) = nullptr;
    void (*wire)(Engine::World&) = nullptr;

    template <class M>
    static constexpr ModuleEntry Of(const char* folder) {
        ModuleEntry e;
        e.folder = folder;
        if constexpr (requires(Engine::ComponentRegistry& r) { M::RegisterTypes(r); }) e.registerTypes = &M::RegisterTypes;
        if constexpr (requires(Engine::World& w) { M::Wire(w); }) e.wire = &M::Wire;
        return e;
    }
};

}  // namespace Core

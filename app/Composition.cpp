/*
 * Fills the component registry and picks the starting scene from a JSON resource.
 */
#include "Composition.h"

#include "core/CoroutineRunner.h"
#include "core/RuntimeEventManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/World.h"

void RegisterAllComponents(Engine::ComponentRegistry& registry) {
    registry.Register<Core::CoroutineRunner>("CoroutineRunner");
    registry.Register<Quillory::RuntimeEventManager>("RuntimeEventManager");
}

std::string FirstSceneName(Engine::World& world) {
    auto index = world.resources().LoadJson("scenes/index");
    if (!index) return {};
    auto it = index->find("scenes");
    // The order matters: the first element is read only from a non-empty array. A missing or
    // malformed list gives an empty name.
    if (it == index->end() || !it->is_array() || it->empty() || !(*it)[0].is_string()) return {};
    return (*it)[0].get<std::string>();
}

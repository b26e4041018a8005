/*
 * Answers whether a scene name is in the build's scene index, which is loaded again on every call.
 * A missing world, a missing or misshapen index or an empty name all answer false.
 */
#include "modes/slots/BuildScenes.h"

#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory::GameModesSelection {

bool BuildScenes::Contains(const std::string& sceneName) {
    auto* world = Engine::World::CurrentOrNull();
    if (!world || sceneName.empty()) return false;
    const auto index = world->resources().LoadJson("scenes/index");
    if (!index || !index->is_object()) return false;
    const auto it = index->find("scenes");
    if (it == index->end() || !it->is_array()) return false;
    for (const auto& name : *it) {
        if (name.is_string() && name.get<std::string>() == sceneName) return true;
    }
    return false;
}

}  // namespace Quillory::GameModesSelection

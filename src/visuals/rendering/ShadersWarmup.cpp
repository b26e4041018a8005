/*
 * Reads the shader variant list and records its number of entries, at most once per world.
 */
#include "visuals/rendering/ShadersWarmup.h"

#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory {

void ShadersWarmup::StartupShadersWarmup() {
    auto& s = Engine::World::Current().Statics<ShadersWarmup>();
    if (s.ran) return;
    // Set before loading, so a missing or malformed list is not tried again on later calls.
    s.ran = true;
    auto& resources = Engine::Resources::Current();
    if (!resources.Exists("Shaders/ShaderVariants")) return;
    auto doc = resources.LoadJson("Shaders/ShaderVariants");
    if (!doc) return;
    const auto it = doc->find("variants");
    if (it != doc->end() && it->is_array()) s.warmedVariants = static_cast<int32_t>(it->size());
}

}  // namespace Quillory

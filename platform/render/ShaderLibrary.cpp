/*
 * Keeps the findable shader names and a lookup counter in the current world's statics, so worlds
 * don't share them; a failed Find counts too.
 */
#include "platform/render/ShaderLibrary.h"

#include "platform/engine/World.h"

namespace Render {

void ShaderLibrary::Add(const std::string& name) { Engine::World::Current().Statics<ShaderLibrary>().names.insert(name); }

bool ShaderLibrary::Find(const std::string& name) {
    auto& s = Engine::World::Current().Statics<ShaderLibrary>();
    ++s.lookups;
    return s.names.count(name) > 0;
}

int64_t ShaderLibrary::LookupCount() { return Engine::World::Current().Statics<ShaderLibrary>().lookups; }

}  // namespace Render

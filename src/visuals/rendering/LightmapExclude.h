#pragma once
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Keeps the renderers below it out of any lightmap target.
class LightmapExclude : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory

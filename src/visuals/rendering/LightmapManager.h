#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "visuals/rendering/LightmapTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The baking step's record of lightmap targets per placed template; read by nothing at run time.
class LightmapManager : public Engine::Behaviour {
public:
    struct LMObject {
        std::string srcPrefab;
        std::vector<Engine::Ref<LightmapTarget>> lightmapTargets;
        glm::ivec3 direction{0};
        int32_t childCount = 0;
        int32_t childTransformsSum = 0;
    };

    std::vector<Engine::Ref<LightmapTarget>> lightmapTargets;
    std::vector<LMObject> lmObjects;

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory

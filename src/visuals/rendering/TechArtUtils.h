#pragma once
#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Bounds.h"
#include "platform/render/MeshFilter.h"

namespace Quillory {

// Measuring meshes, random points in a box and finding components, inactive ones included.
class TechArtUtils {
public:
    struct Statics {
        std::mt19937 random{std::random_device{}()};
    };
    // The world box around every vertex; the inverted start box (±100000) for no vertex at all.
    static Render::Bounds GetMeshBounds(const std::vector<Render::MeshFilter*>& meshFilters);
    static glm::vec3 Random(glm::vec3 min, glm::vec3 max);
    template <class T>
    static std::vector<T*> FindObjectsOfTypeIncludingDisabled() {
        std::vector<T*> out;
        for (auto* root : Engine::World::Current().RootObjects()) {
            for (T* c : root->GetComponentsInChildren<T>(true)) out.push_back(c);
        }
        return out;
    }
};

}  // namespace Quillory

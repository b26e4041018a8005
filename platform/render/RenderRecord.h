#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/RenderTexture.h"

namespace Engine {
class GameObject;
}

namespace Render {

class Material;
class Mesh;

// What the null renderer of one world was asked to submit, kept for tests and logs: instanced
// draws, immediate-mode line segments, static batches, blits, and the resource housekeeping calls.
struct RenderRecord {
    struct InstancedDraw {
        std::shared_ptr<Mesh> mesh;
        int32_t submesh = 0;
        std::shared_ptr<Material> material;
        std::vector<glm::mat4> matrices;
        MaterialPropertyBlock block;
    };
    struct Line {
        glm::vec3 from{0}, to{0};
        Color color;
    };
    struct StaticBatch {
        std::vector<Engine::Ref<Engine::GameObject>> members;
        Engine::Ref<Engine::GameObject> root;
    };
    struct Blit {
        std::string source, destination;
        std::shared_ptr<Material> material;
        int32_t pass = -1;
    };

    std::vector<InstancedDraw> instancedDraws;
    std::vector<Line> lines;
    int32_t passesActivated = 0;
    std::vector<StaticBatch> staticBatches;
    std::vector<Blit> blits;
    int32_t garbageCollections = 0;
    int32_t unusedAssetUnloads = 0;
    int32_t temporariesInUse = 0;
    // Formats the stand-in platform refuses to render into (none unless a test says so).
    std::set<RenderTextureFormat> unsupportedFormats;

    static RenderRecord& Current();

    // A stand-in that runs for a whole match would otherwise grow without end: each list keeps its
    // latest kKept submissions once it reaches twice that many.
    static constexpr size_t kKept = 1024;
    template <class List>
    static void KeepLatest(List& list) {
        if (list.size() >= 2 * kKept) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(kKept));
    }
};

// Releases what nothing references any more; counted only.
void CollectGarbageAndUnloadAssets();

}  // namespace Render

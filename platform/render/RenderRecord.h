#pragma once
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
};

// The null renderer's drawing calls.
class Graphics {
public:
    // The most instances one instanced draw takes.
    static constexpr int32_t kMaxInstancesPerDraw = 1023;
    static void DrawMeshInstanced(std::shared_ptr<Mesh> mesh, int32_t submesh, std::shared_ptr<Material> material,
                                  std::vector<glm::mat4> matrices, const MaterialPropertyBlock& block);
    static void Blit(std::string source, std::string destination, std::shared_ptr<Material> material = nullptr, int32_t pass = -1);
};

// Immediate-mode lines: Begin, pairs of vertices, End.
class GL {
public:
    static void Begin();
    static void Color(const Render::Color& c);
    static void Vertex(glm::vec3 v);
    static void End();
};

// Batches objects for drawing together under a root; a list of what was combined.
class StaticBatchingUtility {
public:
    static void Combine(const std::vector<Engine::GameObject*>& objects, Engine::GameObject* root);
};

// Releases what nothing references any more; counted only.
void CollectGarbageAndUnloadAssets();

}  // namespace Render

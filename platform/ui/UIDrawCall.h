#pragma once
#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"

namespace Gui {

class Panel;

enum class ColorSpace : int32_t { Gamma = 0, Linear = 1 };

// One batch of a panel's widgets as a renderer would draw it. Headless: it keeps the state only.
class UIDrawCall : public Engine::Behaviour {
public:
    static constexpr int kSpareCount = 20;
    static constexpr size_t kInitialVertexCapacity = 256;
    static constexpr int32_t kMaxVertices = 65000;
    static constexpr size_t kIndexCacheSize = 10;
    using IndexBuffer = std::shared_ptr<const std::vector<int32_t>>;

    struct Statics {
        std::vector<Engine::Ref<UIDrawCall>> inactiveList;
        std::vector<Engine::Ref<UIDrawCall>> activeList;
        // Quad index buffers by length, shared by all draw calls; the oldest goes first.
        std::deque<IndexBuffer> indexCache;
        // The project's colour space, and the one the draw calls read once, when first needed.
        ColorSpace projectColorSpace = ColorSpace::Gamma;
        std::optional<ColorSpace> colorSpace;
    };
    // The uploaded mesh's box around its vertices, in the draw call's space.
    struct MeshBounds {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        bool operator==(const MeshBounds&) const = default;
    };

    UIDrawCall();

    int32_t widgetCount = 0;
    int32_t depthStart = INT32_MAX;
    int32_t depthEnd = INT32_MIN;
    bool alwaysOnScreen = false;
    // The owning panel, and the panel whose clipping applies.
    Engine::Ref<Panel> manager;
    Engine::Ref<Panel> panel;
    std::string clipTexture;
    int32_t renderQueue = 3000;
    bool isDirty = false;
    std::vector<glm::vec3> verts, norms;
    std::vector<glm::vec4> tans, uv2;
    std::vector<glm::vec2> uvs;
    std::vector<Color> cols;
    // Called once, at the first geometry upload after the draw call was made or recycled.
    std::function<void(UIDrawCall*)> onCreateDrawCall;

    // Uploads the filled buffers (4 vertices per quad) and empties them.
    void UpdateGeometry(int32_t count, bool computeBounds = false);
    int32_t triangles() const { return triangles_; }
    int32_t uploadedVertexCount() const { return meshVertexCount_; }
    const IndexBuffer& indices() const { return indices_; }
    const MeshBounds& bounds() const { return bounds_; }
    void MarkNew() { isNew_ = true; }

    // The draw calls in use.
    static std::vector<Engine::Ref<UIDrawCall>>& ActiveList();
    // A spare draw call made active (destroyed spares are passed over), else a new one; either way
    // it joins the active list.
    static UIDrawCall* Take(const std::string& name = "");

    // The spare draw calls kept for reuse.
    static std::vector<Engine::Ref<UIDrawCall>>& InactiveList();
    // Creates the start-up stock of spare draw calls, each on an object kept across scene loads,
    // pausing one frame after every fifth.
    static Engine::Routine PrewarmSpares();

    static void SetProjectColorSpace(ColorSpace space);
    static Color GammaToLinear(const Color& c);

private:
    void ClearBuffers();
    bool BoundsNeedRecompute(size_t n) const;
    static IndexBuffer QuadIndices(size_t indexCount);
    int32_t triangles_ = 0;
    int32_t meshVertexCount_ = 0;
    IndexBuffer indices_;
    MeshBounds bounds_;
    bool isNew_ = true;
};

}  // namespace Gui

/*
 * Scatters the clouds once in Start and submits them again on each drawn frame in Update. The
 * matrices stay fixed after Start, so the elapsed time in the property block is the only per-frame
 * input that changes. Mesh and material are resolved while the component's data is read.
 */
#include "visuals/rendering/CloudsGenerator.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/render/FrameDrawing.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshAssets.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderRecord.h"
#include "visuals/rendering/TechArtUtils.h"

namespace Quillory {

void CloudsGenerator::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CloudsGenerator>("CloudsGenerator")
        .Setter("EmitterSize",
                [](CloudsGenerator& c, const Engine::Json& j) {
                    c.EmitterSize = Render::Bounds(j.at("center").get<glm::vec3>(), j.at("size").get<glm::vec3>());
                })
        .Field("population", &CloudsGenerator::population)
        .Setter("material", [](CloudsGenerator& c, const Engine::Json& j) { c.material = Render::MaterialLibrary::Load(j.get<std::string>()); })
        .Setter("mesh", [](CloudsGenerator& c, const Engine::Json& j) { c.mesh = Render::MeshAssets::Read(j); });
}

void CloudsGenerator::Start() {
    // Clearing first keeps a repeated Start from adding a second population to the first. A
    // population of zero or less leaves the list empty, and Update then submits no draw.
    matrices_.clear();
    for (int32_t i = 0; i < population; ++i) {
        // Each matrix is a pure translation to a point of the emitter box. The object's own
        // transform is not applied, so moving the object does not move the clouds.
        matrices_.push_back(glm::translate(glm::mat4(1), TechArtUtils::Random(EmitterSize.min(), EmitterSize.max())));
    }
    block_ = Render::MaterialPropertyBlock();
    startedAt_ = Engine::Time::realtimeSinceStartup();
}

void CloudsGenerator::Update() {
    // Nothing to show on a frame nobody draws; the clock lives in the material, so nothing is lost.
    if (!Render::FrameDrawing::Drawing()) return;
    // The subtraction happens in double and only the difference is narrowed to float, which keeps
    // small time steps exact enough even when the program has run for long.
    block_.SetFloat(Render::Shader::PropertyToID("_TimeIn"), static_cast<float>(Engine::Time::realtimeSinceStartup() - startedAt_));
    // One draw takes at most the renderer's instance limit: a larger population goes in batches.
    for (size_t first = 0; first < matrices_.size(); first += Render::Graphics::kMaxInstancesPerDraw) {
        // The minimum cuts the last batch short: if the limit were 1000, a population of 2500
        // would go out as 1000, 1000 and 500.
        const size_t last = std::min(matrices_.size(), first + Render::Graphics::kMaxInstancesPerDraw);
        Render::Graphics::DrawMeshInstanced(mesh, 0, material,
                                            std::vector<glm::mat4>(matrices_.begin() + static_cast<std::ptrdiff_t>(first),
                                                                   matrices_.begin() + static_cast<std::ptrdiff_t>(last)),
                                            block_);
    }
}

}  // namespace Quillory

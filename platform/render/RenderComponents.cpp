/*
 * Registers the render components by name, with the setters and fields that fill them from JSON.
 * RendererFields adds the entries common to the renderer types, and each type then adds its own.
 * Materials go through MaterialLibrary and meshes through MeshAssets, so components that name the
 * same path in one world share one object. The two fail differently: a material that cannot be
 * loaded arrives as null, while a bad mesh throws out of its setter.
 */
#include "platform/render/RenderComponents.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshAssets.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Render {

namespace {
// R is the concrete component type, because the builder's setters take that type; it must offer
// the Renderer members used here.
template <class R>
void RendererFields(Engine::ComponentRegistry::Builder<R>& b) {
    b.Setter("sharedMaterial", [](R& r, const Engine::Json& j) { r.SetSharedMaterial(MaterialLibrary::Load(j.get<std::string>())); })
        .Setter("sharedMaterials",
                [](R& r, const Engine::Json& j) {
                    std::vector<std::shared_ptr<Material>> ms;
                    // A material that fails to load leaves a null in its place, so the ones after
                    // it keep their positions in the list.
                    for (const auto& p : j) ms.push_back(MaterialLibrary::Load(p.get<std::string>()));
                    r.SetSharedMaterials(std::move(ms));
                })
        .Setter("enabled", [](R& r, const Engine::Json& j) { r.SetEnabled(j.get<bool>()); })
        .Setter("localBounds",
                [](R& r, const Engine::Json& j) {
                    // Both keys are required: at() throws when either is missing.
                    r.SetLocalBounds(Bounds(j.at("center").get<glm::vec3>(), j.at("size").get<glm::vec3>()));
                })
        .Setter("sortingOrder", [](R& r, const Engine::Json& j) { r.sortingOrder = j.get<int32_t>(); })
        .Setter("sortingLayerName", [](R& r, const Engine::Json& j) { r.sortingLayerName = j.get<std::string>(); });
}
}  // namespace

void RegisterRenderComponents(Engine::ComponentRegistry& registry) {
    // The shared fields are all this type has, so its builder gets nothing further.
    auto mesh = registry.Register<MeshRenderer>("MeshRenderer");
    RendererFields(mesh);
    auto skinned = registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    RendererFields(skinned);
    // A mesh of its own, as a skin's model brings one.
    skinned.Setter("sharedMesh", [](SkinnedMeshRenderer& r, const Engine::Json& j) { r.sharedMesh = MeshAssets::Read(j); });
    auto line = registry.Register<LineRenderer>("LineRenderer");
    RendererFields(line);
    // Replaces the whole list, including the two points a new line starts with; an empty array
    // leaves the line without points.
    line.Setter("positions", [](LineRenderer& l, const Engine::Json& j) { l.SetPositions(j.get<std::vector<glm::vec3>>()); })
        .Setter("useWorldSpace", [](LineRenderer& l, const Engine::Json& j) { l.useWorldSpace = j.get<bool>(); })
        .Setter("loop", [](LineRenderer& l, const Engine::Json& j) { l.loop = j.get<bool>(); })
        .Setter("startWidth", [](LineRenderer& l, const Engine::Json& j) { l.startWidth = j.get<float>(); })
        .Setter("endWidth", [](LineRenderer& l, const Engine::Json& j) { l.endWidth = j.get<float>(); })
        .Setter("widthMultiplier", [](LineRenderer& l, const Engine::Json& j) { l.widthMultiplier = j.get<float>(); })
        .Setter("startColor", [](LineRenderer& l, const Engine::Json& j) { l.startColor = j.get<Color>(); })
        .Setter("endColor", [](LineRenderer& l, const Engine::Json& j) { l.endColor = j.get<Color>(); });
    // Reads through the same cache as the skinned renderer, so a filter and a skin naming one path
    // hold the same mesh, and a change made through one shows in the other. An inline document
    // gives each component its own.
    registry.Register<MeshFilter>("MeshFilter").Setter(
        "sharedMesh", [](MeshFilter& f, const Engine::Json& j) { f.sharedMesh = MeshAssets::Read(j); });
    // Shadows are given by the enum's number, so 2 means Soft; the cast needs a setter, while the
    // plain members are bound directly.
    registry.Register<Light>("Light")
        .Setter("shadows", [](Light& l, const Engine::Json& j) { l.shadows = static_cast<LightShadows>(j.get<int32_t>()); })
        .Field("shadowCustomResolution", &Light::shadowCustomResolution)
        .Field("intensity", &Light::intensity);
    // Projection values pass through Camera's own setters; the remaining entries write straight to
    // its public members.
    registry.Register<Camera>("Camera")
        .Setter("orthographic", [](Camera& c, const Engine::Json& j) { c.SetOrthographic(j.get<bool>()); })
        .Setter("orthographicSize", [](Camera& c, const Engine::Json& j) { c.SetOrthographicSize(j.get<float>()); })
        .Setter("fieldOfView", [](Camera& c, const Engine::Json& j) { c.SetFieldOfView(j.get<float>()); })
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask);
}

}  // namespace Render

/*
 * Declares the component that links one grass object to the manager's depth ordering and to the
 * tint of skinned meshes. The manager reads distanceToCamera for its sort and calls
 * UpdateRenderQueues, which refreshes that distance for the following pass.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/render/Color.h"

namespace Engine {
class ComponentRegistry;
}
namespace Render {
class Camera;
class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace Render

namespace Quillory::Match {

class GrassCutterManager;

// Default holds until the first grass contact; from then on the state names the target of the
// latest fade, which may still be running.
enum class GrassTintState : int32_t { Default = 0, InGrass = 1, OutGrass = 2 };

// A grass object whose materials the manager puts in render order by distance to the camera; it
// also tints a set of skinned meshes while a grass collider stays in its trigger.
class GrassCutterController : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kGatherDelay = 1.0f;
    static constexpr float kTintTime = 0.5f;

    // Stays 0 until the first manager pass that finds a camera.
    float distanceToCamera = 0.0f;
    std::vector<Engine::Ref<Render::MeshRenderer>> meshRenderers;
    std::vector<Engine::Ref<Render::SkinnedMeshRenderer>> playerSkinnedMeshRenderers;
    Render::Color origColor;
    Render::Color inGrassColor;

    GrassTintState TintState() const { return tint_; }
    size_t GatheredMaterials() const { return materials_.size(); }
    // Gather replaces this camera if it finds one itself, so a lasting choice must be set after
    // the gather delay.
    void SetCamera(Render::Camera* camera) { camera_ = camera; }
    void UpdateRenderQueues(int32_t queue);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    Engine::Routine Gather();
    Engine::Routine Tint(Render::Color to);
    static bool IsGrass(Engine::Collider* other);

    // Filled once by Gather; renderers added to meshRenderers later are not picked up.
    std::vector<std::shared_ptr<Render::Material>> materials_;
    Engine::Ref<Render::Camera> camera_;
    Engine::Ref<GrassCutterManager> manager_;
    GrassTintState tint_ = GrassTintState::Default;
    Engine::RoutineHandle tintRoutine_;
};

}  // namespace Quillory::Match

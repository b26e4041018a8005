/*
 * Drives one wave by real elapsed time. Start notes the start time, fetches the material, gives it
 * the values that stay fixed and scales the object to the width. Update then feeds the material
 * the elapsed seconds until the object is destroyed. Without a renderer or material, the timing
 * and the removal still run.
 */
#include "visuals/rendering/GroundHighlightController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory {

void GroundHighlightController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GroundHighlightController>("GroundHighlightController")
        .Reference("mr", &GroundHighlightController::mr)
        .Field("timeout", &GroundHighlightController::timeout)
        .Field("duration", &GroundHighlightController::duration)
        .Field("width", &GroundHighlightController::width);
}

void GroundHighlightController::Start() {
    startedAt_ = Engine::Time::realtimeSinceStartup();
    if (Render::MeshRenderer* r = mr.Get()) material_ = r->material();
    if (material_) {
        material_->SetVector(std::string_view("_Center"), glm::vec4(transform()->position(), 0));
        material_->SetFloat(std::string_view("_CenterWaveTime"), duration);
        material_->SetFloat(std::string_view("_Width"), width);
    }
    transform()->SetLocalScale({2.5f * width, 1, 2.5f * width});
}

void GroundHighlightController::Update() {
    const float elapsed = static_cast<float>(Engine::Time::realtimeSinceStartup() - startedAt_);
    if (material_) material_->SetFloat(std::string_view("_TimeIn"), elapsed);
    // With a timeout of 1 and a duration of 2, the object goes on the first Update past 3 seconds.
    if (elapsed > timeout + duration) world()->Destroy(gameObject());
}

}  // namespace Quillory

/*
 * Writes the shadow settings again on each enable, replacing values set in between; an object
 * without a light is left alone.
 */
#include "visuals/rendering/LightController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Light.h"

namespace Quillory {

void LightController::Register(Engine::ComponentRegistry& registry) { registry.Register<LightController>("LightController"); }

void LightController::OnEnable() {
    if (auto* light = GetComponent<Render::Light>()) {
        light->shadowCustomResolution = 4096;
        light->shadows = Render::LightShadows::Hard;
    }
}

}  // namespace Quillory

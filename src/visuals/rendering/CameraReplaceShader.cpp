/*
 * On each enable, hands the configured shader to the camera component on the same object; an
 * object that has no camera is left alone.
 */
#include "visuals/rendering/CameraReplaceShader.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Camera.h"

namespace Quillory {

void CameraReplaceShader::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CameraReplaceShader>("CameraReplaceShader").Field("replaceShader", &CameraReplaceShader::replaceShader);
}

void CameraReplaceShader::OnEnable() {
    if (auto* camera = GetComponent<Render::Camera>()) camera->SetReplacementShader(replaceShader, "RenderType");
}

}  // namespace Quillory

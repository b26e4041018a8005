/*
 * Draws the fraction as an angle on the renderer's material. Reaching full starts a routine that
 * sets the angle back to zero after the fade time, and any lower fraction cancels that routine.
 */
#include "ui/progressindication/ProgressIndicationFlowShader.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/render/Shader.h"

namespace Quillory::UI {

void ProgressIndicationFlowShader::Awake() {
    if (renderer) material_ = renderer->material();
    angleId_ = Render::Shader::PropertyToID("_Angle");
    outlineAlphaId_ = Render::Shader::PropertyToID("_OutlineAlpha");
}

void ProgressIndicationFlowShader::SetProgress(float fraction) {
    if (material_) {
        // A fraction of 0.25 becomes 90 degrees.
        material_->SetFloat(angleId_, fraction * 360.0f);
        material_->SetFloat(outlineAlphaId_, fraction > 0.001f ? 1.0f : 0.0f);
    }
    if (fraction < 1.0f) {
        // A pending clear would otherwise wipe the angle of the new fill.
        if (reset_.IsRunning()) StopCoroutine(reset_);
        reset_ = nullptr;
    } else if (!reset_.IsRunning()) {
        reset_ = StartCoroutine(ClearAfterFade());
    }
}

Engine::Routine ProgressIndicationFlowShader::ClearAfterFade() {
    const float start = Engine::Time::time();
    // Waits at least one frame, even with a fade time of 0.
    do {
        co_await Engine::NextFrame{};
    } while (Engine::Time::time() - start < flowFadeTime);
    if (material_) material_->SetFloat(angleId_, 0.0f);
}

void ProgressIndicationFlowShader::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ProgressIndicationFlowShader>("ProgressIndicationFlowShader")
        .Reference("renderer", &ProgressIndicationFlowShader::renderer)
        .Field("flowFadeTime", &ProgressIndicationFlowShader::flowFadeTime);
}

}  // namespace Quillory::UI

/*
 * Renders a camera with a replacement shader into a temporary texture and blooms that into Mrt0,
 * less often while the character stands still. OnEnable borrows the texture and notes the camera's
 * target, Update picks the frame interval from the character's motion, and LateUpdate renders and
 * filters on the frames that interval allows. OnDisable returns the texture, which also stops
 * LateUpdate from rendering.
 */
#include "visuals/rendering/CameraBloomController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderRecord.h"
#include "visuals/rendering/RenderTextureUtils.h"

namespace Quillory {

void CameraBloomController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CameraBloomController>("CameraBloomController")
        .Reference("camera", &CameraBloomController::camera)
        .Field("replaceShader", &CameraBloomController::replaceShader)
        .Setter("Mrt0",
                [](CameraBloomController& c, const Engine::Json& j) {
                    // Keys absent from the JSON fall back to a 512x512 texture with 24 depth bits.
                    c.Mrt0 = std::make_shared<Render::RenderTexture>(j.value("width", 512), j.value("height", 512), j.value("depth", 24));
                    c.Mrt0->name = j.value("name", std::string("Mrt0"));
                })
        .Field("resolution", &CameraBloomController::resolution)
        .Field("iterations", &CameraBloomController::iterations)
        .Field("intensity", &CameraBloomController::intensity)
        .Field("threshold", &CameraBloomController::threshold)
        .Field("softKnee", &CameraBloomController::softKnee)
        .Field("bloomShader", &CameraBloomController::bloomShader)
        .Reference("characterPoint", &CameraBloomController::characterPoint);
}

void CameraBloomController::OnEnable() {
    noCharacter_ = !characterPoint;
    if (characterPoint) lastRotation_ = characterPoint->localEulerAngles();
    Render::Camera* cam = camera.Get();
    savedTarget_ = cam ? cam->targetTexture() : nullptr;
    noSavedTarget_ = !savedTarget_;
    // Without Mrt0 no source is borrowed, and LateUpdate then returns early until the component is
    // enabled again with one.
    if (Mrt0) {
        source_ = Render::RenderTexture::GetTemporary(Mrt0->width, Mrt0->height, Mrt0->depth, Mrt0->format);
        source_->name = "BloomPreviewSource";
        source_->useMipMap = true;
    }
    // Read only here, so a new resolution waits for the next enable. The filter uses it to notice
    // a change; its levels are sized from Mrt0.
    bloomSize_ = RenderTextureUtils::GetScreenResolution(resolution);
    if (!filter_) filter_.emplace(bloomShader);
}

void CameraBloomController::Update() {
    Engine::Transform* point = characterPoint.Get();
    if (!point) {
        frameInterval_ = 2;
        return;
    }
    const glm::vec3 rotation =
        angles_.Get(point->rotation(), [](const glm::quat& q) { return glm::degrees(glm::eulerAngles(q)); });
    const glm::vec3 position = point->position();
    // Motion is measured against the previous frame, so a slow turn of 0.05 degrees a frame counts
    // as still.
    if (glm::length(rotation - lastRotation_) < 0.1f && glm::length(position - lastPosition_) < 0.001f) {
        if (stillTimer_ < 0.01f) {
            frameInterval_ = 2;
        } else {
            // Two seconds of stillness must pass before the rate drops. With 0.5 second frames the
            // timer goes 2, 1.5, 1, 0.5, 0, and the fifth still frame sets the interval to 2.
            stillTimer_ -= Engine::Time::deltaTime();
        }
    } else {
        frameInterval_ = 1;
        stillTimer_ = 2;
    }
    lastRotation_ = rotation;
    lastPosition_ = position;
}

void CameraBloomController::LateUpdate() {
    Render::Camera* cam = camera.Get();
    // An interval of 1 passes every frame and 2 only the even ones; it must never be 0, as it is
    // the divisor. On skipped frames this method leaves Mrt0 as it was.
    if (!cam || !cam->enabled() || !source_ || Engine::Time::frameCount() % frameInterval_ != 0) return;
    // Mode 0 makes OnRenderImage run the filter, so it must be set before the call below; mode 1
    // returns it to plain copying.
    renderMode_ = 0;
    cam->SetReplacementShader(replaceShader, "RenderType");
    cam->SetTargetTexture(source_);
    cam->Render();
    OnRenderImage(source_, Mrt0);
    // Restores the target noted in OnEnable, so one assigned to the camera since then is replaced.
    cam->SetTargetTexture(noSavedTarget_ ? nullptr : savedTarget_);
    renderMode_ = 1;
    cam->ResetReplacementShader();
}

void CameraBloomController::OnRenderImage(const std::shared_ptr<Render::RenderTexture>& image,
                                          const std::shared_ptr<Render::RenderTexture>& output) {
    if (renderMode_ == 0) {
        // This branch writes to Mrt0 whatever output was passed.
        if (!filter_ || !Mrt0) return;
        filter_->iterations = iterations;
        filter_->intensity = intensity;
        filter_->threshold = threshold;
        filter_->softKnee = softKnee;
        filter_->Apply(image, Mrt0, bloomSize_);
        return;
    }
    Render::Graphics::Blit(image ? image->name : std::string(), output ? output->name : std::string("CameraTarget"));
}

void CameraBloomController::OnDisable() {
    // filter_ and its chain outlive disabling, so enabling again reuses them.
    Render::RenderTexture::ReleaseTemporary(source_);
    source_.reset();
}

}  // namespace Quillory

/*
 * Rescales the listed cameras when the screen's height over width changes, and does nothing on
 * frames where it stays the same. The excess over the threshold drives the scaling, applied to
 * base values remembered per camera.
 */
#include "visuals/rendering/CameraScaler.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"

namespace Quillory {

void CameraScaler::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CameraScaler>("CameraScaler")
        .Setter("cameraList",
                [](CameraScaler& s, const Engine::Json& j) {
                    // The list gets its full length first, because each deferred callback writes
                    // its camera into slot i when the reference is resolved.
                    s.cameraList.assign(j.size(), {});
                    for (size_t i = 0; i < j.size(); ++i) {
                        Engine::Resources::Current().DeferReference(&s, j.at(i).get<std::string>(),
                            [i](Engine::Component& owner, Engine::Object* target) {
                                static_cast<CameraScaler&>(owner).cameraList[i] = dynamic_cast<Render::Camera*>(target);
                            },
                            Engine::ReferenceKind<Render::Camera>());
                    }
                })
        .Field("aspectThreshold", &CameraScaler::aspectThreshold)
        .Field("ortCameraFactor", &CameraScaler::ortCameraFactor)
        .Field("perspCameraFactor", &CameraScaler::perspCameraFactor);
}

void CameraScaler::LateUpdate() {
    const int32_t width = Engine::Screen::width();
    if (width <= 0) return;
    ratio_ = static_cast<float>(Engine::Screen::height()) / static_cast<float>(width);
    if (ratio_ == lastRatio_) return;
    // The first ratio applied is the screen as found, not a change of it: only a later one is logged.
    const bool changed = lastRatio_ != 0;
    lastRatio_ = ratio_;
    const float extra = ratio_ > aspectThreshold ? ratio_ - aspectThreshold : 0.0f;
    for (const auto& ref : cameraList) {
        Render::Camera* camera = ref.Get();
        if (!camera) continue;
        // The base is captured only on first sight of a camera. Reading it again later would pick
        // up an already scaled value, and successive changes would compound.
        auto [it, fresh] = cameraDict.try_emplace(camera->GetInstanceID());
        if (fresh) it->second = {camera->orthographicSize(), camera->fieldOfView()};
        const CameraScalerSettings& base = it->second;
        if (camera->orthographic()) {
            // With the default factors a ratio of 2.0 gives an extra of 0.223: an orthographic
            // size of 5 becomes about 5.63, and a field of view of 60 about 65.6. At or below the
            // threshold the base values come back.
            camera->SetOrthographicSize(base.size + extra * ortCameraFactor * base.size);
        } else {
            camera->SetFieldOfView(extra * perspCameraFactor + base.fov);
        }
    }
    if (changed) Engine::Debug::LogError("Camera Scaler");
}

}  // namespace Quillory

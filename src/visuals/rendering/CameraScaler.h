#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Widens cameras on screens taller than a threshold ratio (height over width), from the size and
// field of view each camera had when first seen.
class CameraScaler : public Engine::Behaviour {
public:
    struct CameraScalerSettings {
        float size = 1;
        float fov = 30;
    };

    std::vector<Engine::Ref<Render::Camera>> cameraList;
    std::map<int64_t, CameraScalerSettings> cameraDict;  // by the camera's instance id
    float aspectThreshold = 1.777f;
    float ortCameraFactor = 0.567f;
    float perspCameraFactor = 25;

    static void Register(Engine::ComponentRegistry& registry);
    void LateUpdate() override;

private:
    float ratio_ = 0;
    float lastRatio_ = 0;
};

}  // namespace Quillory

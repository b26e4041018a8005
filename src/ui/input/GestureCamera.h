#pragma once
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "ui/input/DragGesture.h"
#include "ui/input/PinchGesture.h"
#include "ui/input/RotateGesture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A camera rig over a 3D view: drag pans, pinch zooms (and tilts), two-finger rotation turns it
// about the vertical; scripts move, zoom and turn it smoothly. The rig turns about y, its pivot
// child tilts about x, and the camera sits on the pivot at height zoom.
class GestureCamera : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<GestureCamera> instance;
    };
    static GestureCamera* instance();

    Engine::Ref<Render::Camera> camera;
    Engine::Ref<Engine::Transform> pivot;
    Engine::Ref<DragGesture> dragGesture;
    Engine::Ref<PinchGesture> pinchGesture;
    Engine::Ref<RotateGesture> rotateGesture;
    glm::vec3 cameraMoveStart{0.0f};
    bool limitByRadius = false;
    float Radius = 5.0f;
    glm::vec3 cameraMoveRect{100.0f, 100.0f, 100.0f};
    float minZoomValue = 2.0f;
    float maxZoomValue = 15.0f;
    bool isClanWar = false;
    float minZoomForTopDownView = 0.95f;
    bool tiltWithZoom = true;
    bool gesturesEnabled = true;

    Engine::Transform* CameraTransform() const { return transform(); }
    glm::vec3 Position() const { return transform()->position(); }
    void SetPosition(const glm::vec3& p) { transform()->SetPosition(LimitPosition(p)); }
    float ZoomValue() const { return zoom_; }
    void SetZoomValue(float value);
    // Of the latest rig; 0 without one (and with equal limits).
    static float ZoomValue01();
    static void SetZoomValue01(float fraction);
    glm::vec3 LimitPosition(glm::vec3 p) const;

    void SmoothZoom(float target, float speed);
    void SmoothMove(const glm::vec3& position, float speed);
    void SmoothRotateX(const glm::vec3& euler, float speed);
    void SmoothRotateY(const glm::vec3& euler, float speed);
    void SmoothRotate(const glm::vec3& euler, float speed) {
        SmoothRotateX(euler, speed);
        SmoothRotateY(euler, speed);
    }
    void SmoothRotate(const glm::quat&, float) {}
    void RotateBy(const glm::vec3& delta);

    // The smooth animations' state; each runs until its own end rule.
    glm::vec3 lastDragPoint{0.0f};
    float pinchStartZoom = 0.0f;
    bool smoothZoomActive = false;
    float smoothZoomTarget = 0.0f;
    float smoothZoomSpeed = 0.0f;
    bool smoothMoveActive = false;
    glm::vec3 smoothMoveTarget{0.0f};
    float smoothMoveSpeed = 0.0f;
    float moveLastDistance = std::numeric_limits<float>::max();
    bool smoothRotateYActive = false;
    glm::quat smoothRotateYTarget{1, 0, 0, 0};
    bool smoothRotateXActive = false;
    glm::quat smoothRotateXTarget{1, 0, 0, 0};
    float smoothRotateSpeed = 0.0f;

    // The point on the ground plane (y = 0) under a screen point; zero when the ray misses it.
    glm::vec3 WorldPointUnder(glm::vec2 screenPoint) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float Normalised() const;
    void UpdateZoom();
    void UpdateMove();
    void UpdateRotationY();
    void UpdateRotationX();
    void Unsubscribe();

    float zoom_ = 10.0f;

    Engine::Ref<DragGesture> subDrag_;
    Engine::Ref<PinchGesture> subPinch_;
    uint64_t dragStartToken_ = 0, dragEndToken_ = 0, pinchToken_ = 0;
};

}  // namespace Quillory::UI

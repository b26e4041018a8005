/*
 * Declares the component that plays a scripted camera shot and the state its steps share. Move and
 * Place store the zoom's settings, and the coroutines read them later, so those fields must stay
 * unchanged until the zoom has ended.
 */
#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}
namespace Curves {
class AnimationCurve;
}

namespace Quillory::Match {

class PlayerCameraController;

// Takes the camera rig over for scripted shots (fly-in and zoom) and hands it back when its zoom
// starts.
class CameraMover : public Engine::Behaviour {
  public:
    // Orthographic sizes, which are half the visible height; AspectSize chooses among them.
    static constexpr float kTallSize = 12.95f, kWideSize = 10.6667f, kMiddleSize = 12.0f;
    static constexpr float kWaitBeforeZoom = 2.0f;

    Engine::Ref<PlayerCameraController> playerCamera;
    Engine::Event<> ZoomStarted;
    Engine::Event<> ZoomFinished;

    static void Register(Engine::ComponentRegistry& registry);

    // The zoomed-out size for a screen of height / width r.
    static float AspectSize(float r);
    float AspectSize() const;

    void PrepareZoom(float startSize, float zoomSpeed);
    void Move(const Curves::AnimationCurve* curve, glm::vec3 start, glm::vec3 end, float startSize,
              float zoomSpeed, float lagSpeed, float moveTime);
    // Puts the rig in place at once and leaves the start of the zoom to the caller.
    void Place(glm::vec3 position, float size, float zoomSpeed, float lagSpeed);
    void StartZoom();
    bool IsZooming() const { return zoom_.IsRunning(); }
    float TargetSize() const { return targetSize_; }

  private:
    float Size() const;
    void SetSize(float size);
    Engine::Routine MoveRoutine(glm::vec3 start, glm::vec3 end, float moveTime);
    Engine::Routine WaitRoutine();
    Engine::Routine ZoomRoutine();

    // The size the zoom ends on: chosen from the screen shape by PrepareZoom, or the camera's
    // earlier size in Place.
    float targetSize_ = 0;
    float zoomSpeed_ = 0;
    // Not owned; null makes the zoom jump straight to its target size.
    const Curves::AnimationCurve* curve_ = nullptr;
    // The follow camera's own lag speed, held while a shot's value replaces it.
    float savedLagSpeed_ = 0;
    Engine::RoutineHandle zoom_, move_;
};

}  // namespace Quillory::Match

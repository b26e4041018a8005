/*
 * Changes the player camera's orthographic size gradually. OnExecute and OnReset each choose a
 * target and start a motion, and Update carries it out frame by frame. The camera is looked up
 * anew each time, so none is held between frames.
 */
#include "combat/feedback/CombatCameraSetSizeExecution.h"

#include <algorithm>

#include "combat/CombatFields.h"
#include "combat/feedback/CombatFeedbackLinks.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"

namespace CombatConstructionSystem {

void CombatCameraSetSizeExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCameraSetSizeExecution>(registry, "CombatCameraSetSizeExecution")
        .Execution()
        .Value("newSize", &CombatCameraSetSizeExecution::newSize)
        .Value("setSizeSpeed", &CombatCameraSetSizeExecution::setSizeSpeed);
}

void CombatCameraSetSizeExecution::StartMotion(float current, float target) {
    targetSize = target;
    // The direction is fixed at the start, so Update knows on which side of the target to stop.
    growing = target > current;
    running = true;
}

void CombatCameraSetSizeExecution::OnExecute() {
    Render::Camera* camera = CombatFeedbackLinks::PlayerCamera();
    if (!camera) return;
    // Must be read before the motion changes the size, since the reset returns to it.
    savedSize = camera->orthographicSize();
    StartMotion(savedSize, newSize);
}

void CombatCameraSetSizeExecution::OnReset() {
    Render::Camera* camera = CombatFeedbackLinks::PlayerCamera();
    if (!camera) return;
    StartMotion(camera->orthographicSize(), savedSize);
}

void CombatCameraSetSizeExecution::Update() {
    if (!running) return;
    Render::Camera* camera = CombatFeedbackLinks::PlayerCamera();
    if (!camera) {
        running = false;
        return;
    }
    const float step = setSizeSpeed * Engine::Time::deltaTime();
    float size = camera->orthographicSize();
    // Clamping to the target prevents overshoot: at speed 5 and a frame of 0.1, a size of 9.8
    // heading for 10 ends at 10, not 10.3.
    size = growing ? std::min(size + step, targetSize) : std::max(size - step, targetSize);
    camera->SetOrthographicSize(size);
    if (growing ? size >= targetSize : size <= targetSize) running = false;
}

}  // namespace CombatConstructionSystem

/*
 * Creates ground waves on a timer for a player. Start's coroutine decides once whether a player
 * controller sits above this object and, if so, sets the active flag, the clock and the Update
 * pass going. From then on Update alternates between two steps: an elapsed period raises the
 * pending flag, and the next Update turns that flag into a wave placed at this object's x and z.
 */
#include "visuals/rendering/GroundHighlightGenerator.h"

#include "match/player/control/PlayerController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/UpdateIdle.h"
#include "visuals/rendering/GroundHighlightController.h"

namespace Quillory {

void GroundHighlightGenerator::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GroundHighlightGenerator>("GroundHighlightGenerator")
        .Field("groundWave", &GroundHighlightGenerator::groundWave)
        .Field("timeout", &GroundHighlightGenerator::timeout)
        .Field("duration", &GroundHighlightGenerator::duration)
        .Field("width", &GroundHighlightGenerator::width);
}

void GroundHighlightGenerator::Start() {
    StartCoroutine([](GroundHighlightGenerator* self) -> Engine::Routine {
        co_await Engine::WaitForSeconds(1);
        if (self->GetComponentInParent<Match::PlayerController>()) {
            self->active_ = true;
            self->startedAt_ = Engine::Time::realtimeSinceStartup();
            // Update may have idled itself during the one-second wait, so without this call the
            // waves would not begin.
            Engine::SetUpdateIdle(*self, false);
        }
    }(this));
}

// Its Update does nothing until the player's waves begin: out of the Update pass until then.
void GroundHighlightGenerator::Update() {
    if (!active_) {
        Engine::SetUpdateIdle(*this, true);
        return;
    }
    if (spawnPending_) {
        // Cleared before loading, so a missing template logs one error per period and not one per
        // frame.
        spawnPending_ = false;
        auto t = Engine::Resources::Current().LoadTemplate(groundWave);
        Engine::GameObject* wave = t ? Engine::Resources::Current().Instantiate(*t) : nullptr;
        auto* controller = wave ? wave->GetComponent<GroundHighlightController>() : nullptr;
        if (!controller) {
            Engine::Debug::LogError("[GroundHighlightGenerator] no ground wave template " + groundWave);
            if (wave) world()->Destroy(wave);
        } else {
            if (controller->mr) controller->mr->SetEnabled(true);
            // The wave's own Start and Update read these values, so they replace whatever the
            // template carried.
            controller->timeout = timeout;
            controller->duration = duration;
            controller->width = width;
            const glm::vec3 p = transform()->position();
            wave->transform()->SetPosition({p.x, 0, p.z});
        }
    }
    if (Engine::Time::realtimeSinceStartup() - startedAt_ > timeout + duration) {
        spawnPending_ = true;
        // The clock restarts from now, so the time by which a frame overran the period is not
        // carried into the next one.
        startedAt_ = Engine::Time::realtimeSinceStartup();
    }
}

}  // namespace Quillory

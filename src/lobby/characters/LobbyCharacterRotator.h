/*
 * Holds the tuning values and the state of a touch-driven spin. Touch callbacks only change state;
 * the transform is turned in Update and in the return routine, and put back at once by
 * ResetRotation and OnDisable. Speed(), Allowed(), Rotated() and Returning() expose that state
 * read-only.
 */
#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchReceiver.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// Lets the player spin the lobby's character with a finger; it slows down, and two seconds after
// it stops the model swings back to its rest pose.
class LobbyCharacterRotator : public Engine::Behaviour, public Gui::TouchReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);
    struct Statics {
        // Raised at the end of every Update, even when the model did not move.
        Engine::Event<> visualUpdated;
    };
    static Engine::Event<>& OnVisualUpdated();
    static constexpr float kPauseSeconds = 0.5f;

    Engine::Ref<Engine::Transform> lobbyCharacter;
    Engine::Ref<Engine::Behaviour> boxCollider;
    // Scales the horizontal drag delta; the result is converted with pi / 180 before the cap.
    float rotationSpeed = 15.0f;
    float rotationImpulseSlowDownSpeed = 4.0f;
    // Largest turn in degrees for one Update.
    float rotationMaxSpeed = 40.0f;
    float timerBeforeReturnRotation = 2.0f;
    // Share of the remaining way covered per second, so the return slows as it nears rest.
    float backRotationSpeed = 3.0f;
    Engine::Ref<Engine::Behaviour> ignoreScrollDetector;

    void SetLobbyCharacter(Engine::Transform* character) { lobbyCharacter = character; }
    void ResetRotation();
    void PauseRotation();
    void OnPress(bool pressed) override;
    void OnDrag(const glm::vec2& delta) override;
    bool HandlesDrag() const override { return true; }

    float Speed() const { return speed_; }
    bool Allowed() const { return allowed_; }
    bool Rotated() const { return rotated_; }
    bool Returning() const { return returnRoutine_.IsRunning(); }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine ReturnRoutine();
    Engine::Routine PauseRoutine();
    void SetIgnoreZone(bool on);
    void OnSquadUpdated();

    float speed_ = 0.0f;
    // Set by an accepted drag and cleared when ReturnRoutine finishes.
    bool rotated_ = false;
    bool allowed_ = false;
    bool dragging_ = false;
    Engine::RoutineHandle returnRoutine_;
    Engine::RoutineHandle pauseRoutine_;
    // 0 means not subscribed.
    uint64_t squadToken_ = 0;
};

}  // namespace Quillory::Lobby

#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Collider;
}

namespace Quillory::Match {

class BaseWeapon;
class PlayerAnimationController;

// The character's visual half as the player actor uses it: the weapon, the character collider,
// the aiming settings and the attack animation's three moments.
class PlayerCharacterView : public Engine::Behaviour {
  public:
    Engine::Ref<BaseWeapon> weapon;
    // Drives the state machine and raises the attack moments below; none: a stand-in cycle does.
    Engine::Ref<PlayerAnimationController> animationController;
    Engine::Ref<Engine::Collider> characterCollider;
    float maxAngleForAttack = 15;
    float targetFindDistance = 10;
    float PlayerRotationLerpMultiplier = 20;
    bool invisible = false;
    // Scales the camera's shot kick for this character.
    float cameraShakeMultiplier = 1;

    // The attack animation's moments (the animation controller raises them).
    Engine::Event<> PreShootMoment;
    Engine::Event<> ShootMoment;
    Engine::Event<> ShootEnded;
    // The attack animation's camera-shake moment.
    Engine::Event<> CameraShakeMoment;
    // Whether the local player sees this character outside grass.
    Engine::Event<bool> GrassVisibilityChanged;

    bool IsInvisible() const { return invisible; }
};

}  // namespace Quillory::Match

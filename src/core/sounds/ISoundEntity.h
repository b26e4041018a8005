#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Event.h"

namespace Engine {
class Transform;
}

namespace Core {

// Sound types sent by the shooting animation's events.
enum class ShootSoundType : int32_t { None = -1, Shoot = 0, LoopShoot = 1 };

// The events of a player entity that its sounds follow. The entity raises each from the
// corresponding event of its own parts (animation receiver, weapon, ammunition, abilities, views).
struct SoundEntityEvents {
    Engine::Event<> initialized;
    Engine::Event<const std::string&> killed;              // the killer's text
    Engine::Event<> endShootAtTarget;
    Engine::Event<float> healed;                           // the amount
    Engine::Event<const std::string&> animationSound;      // "Step", …
    Engine::Event<ShootSoundType> animationShoot;
    Engine::Event<const std::string&, bool> remotePlayerEvent;  // ability name, on
    Engine::Event<> weaponReset;
    Engine::Event<int32_t> grassStateChanged;
    Engine::Event<> targetMarkShown;
    Engine::Event<const std::string&> abilityActivated;
    Engine::Event<const std::string&> abilityDeactivated;
    Engine::Event<> ammoDepleted;
    Engine::Event<> slotReloaded;
};

// What the sound code reads of a player entity (the local player, remote players and bots).
// The implementer is a scene component, so the sound code can tell when it is gone.
class ISoundEntity {
public:
    virtual ~ISoundEntity() = default;
    virtual bool IsInitialized() const = 0;
    // Controlled by this client.
    virtual bool IsMine() const = 0;
    // The game controller's local player.
    virtual bool IsLocalPlayer() const = 0;
    virtual bool IsKilled() const = 0;
    virtual bool IsShooting() const = 0;
    virtual std::string CharacterName() const = 0;
    virtual Engine::Transform* mainTransform() const = 0;
    virtual SoundEntityEvents& SoundEvents() = 0;
};

}  // namespace Core

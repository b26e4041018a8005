#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Event.h"

namespace Engine {
class Object;
class Transform;
}  // namespace Engine

namespace Quillory::Match {

class ITargetable;

// How the network controller sees one of the entity's weapons.
class INetworkWeapon {
public:
    using Bullet = Engine::Object*;
    using ShotHandler = std::function<void(int32_t weaponId, Bullet bullet, glm::vec3 start, glm::vec3 aim,
                                           ITargetable* target)>;

    virtual ~INetworkWeapon() = default;
    virtual int32_t WeaponId() const = 0;
    virtual bool IsShootWeapon() const = 0;
    virtual bool IgnoreSynchLocalCorrection() const = 0;
    // The weapon's attack event (target, or none for a replayed attack).
    virtual void AddAttacked(const Engine::EventKey& key, std::function<void(ITargetable*)> handler) = 0;
    virtual void RemoveAttacked(const Engine::EventKey& key) = 0;
    // One call per bullet a shooting weapon launches; other weapons never call it.
    virtual void AddShotFired(const Engine::EventKey&, ShotHandler) {}
    virtual void RemoveShotFired(const Engine::EventKey&) {}
};

// How the network controller sees its player entity.
class INetworkPlayer {
public:
    virtual ~INetworkPlayer() = default;
    virtual std::string PlayerId() const = 0;
    // The one entity the local human steers.
    virtual bool IsLocalPlayer() const = 0;
    virtual int32_t ViewId() const = 0;
    virtual float CurrentHealth() const = 0;
    virtual INetworkWeapon* CurrentWeapon() = 0;
    virtual INetworkWeapon* WeaponById(int32_t id) = 0;
    virtual Engine::Transform* mainTransform() const = 0;
    // Raised at the first step of each respawn with the place to stand.
    virtual Engine::Event<glm::vec3, glm::quat>& PositionSetEvent() = 0;
};

}  // namespace Quillory::Match

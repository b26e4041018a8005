#pragma once
#include <cstdint>
#include <string>

namespace Engine {
class Transform;
}

namespace Quillory::Match {

// How the network controller sees one of the entity's weapons.
class INetworkWeapon {
public:
    virtual ~INetworkWeapon() = default;
    virtual int32_t WeaponId() const = 0;
    virtual bool IsShootWeapon() const = 0;
    virtual bool IgnoreSynchLocalCorrection() const = 0;
};

// How the network controller sees its player entity.
class INetworkPlayer {
public:
    virtual ~INetworkPlayer() = default;
    virtual std::string PlayerId() const = 0;
    // The one entity the local human steers.
    virtual bool IsLocalPlayer() const = 0;
    virtual float CurrentHealth() const = 0;
    virtual INetworkWeapon* CurrentWeapon() = 0;
    virtual INetworkWeapon* WeaponById(int32_t id) = 0;
    virtual Engine::Transform* mainTransform() const = 0;
};

}  // namespace Quillory::Match

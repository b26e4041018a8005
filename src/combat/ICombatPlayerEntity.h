#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace Engine {
class Transform;
}
namespace Quillory::Match {
class ITargetable;
}

namespace CombatConstructionSystem {

// What the kit asks of a player entity (the player actor implements it alongside IDamageable).
class ICombatPlayerEntity {
public:
    virtual ~ICombatPlayerEntity() = default;
    virtual int32_t PlayerTeam() const = 0;
    virtual std::string PlayerId() const = 0;
    virtual Quillory::Match::ITargetable* CurrentTarget() const = 0;
    // The displacement over the last frame, for aim lead.
    virtual glm::vec3 FrameDisplacement() const { return glm::vec3(0); }
    virtual Engine::Transform* WeaponShootPoint() const { return nullptr; }
    virtual Engine::Transform* WeaponAimPoint() const { return nullptr; }
    virtual void Heal(float amount) = 0;
    virtual void SetImmortal(bool on) = 0;
    virtual void Kill() = 0;
    virtual void StartCombatBan(float seconds) = 0;
    // Tells every client to reveal the player from grass (the network controller's call 1, kind 5).
    virtual void RevealFromGrass() = 0;
};

}  // namespace CombatConstructionSystem

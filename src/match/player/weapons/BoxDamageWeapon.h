#pragma once
#include <glm/glm.hpp>

#include "match/player/weapons/BaseWeapon.h"

namespace Quillory::Match {

// Instant damage to every registered target inside a rectangle around the owner; the rectangle
// does not turn with the owner.
class BoxDamageWeapon : public BaseWeapon {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    glm::vec3 raycastBoxCenter{0};
    glm::vec3 raycastBoxSize{1};

    bool IsInBox(ITargetable* target) const;

  protected:
    void PerformAttack(ITargetable* target, glm::vec3 aimPosition) override;
};

}  // namespace Quillory::Match

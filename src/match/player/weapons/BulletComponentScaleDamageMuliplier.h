#pragma once
#include <glm/glm.hpp>

#include "match/player/weapons/BulletComponentDamageMultiplier.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// Turns the growth of the bullet's scale in flight into a damage factor.
class BulletComponentScaleDamageMuliplier : public BulletComponentDamageMultiplier {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    float damageMultiplier = 1;
    float minDamageMultiplier = 0;
    // 0 or less: no upper bound.
    float maxDamageMultiplier = -1;

    void Awake() override;
    float Multiplier() override;
    float MeanScale();

  private:
    float initialMeanScale_ = 1;
};

}  // namespace Quillory::Match

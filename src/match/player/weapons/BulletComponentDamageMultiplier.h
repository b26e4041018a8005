#pragma once
#include "platform/engine/Behaviour.h"

namespace Quillory::Match {

// A factor on every damage of the bullet it sits on.
class BulletComponentDamageMultiplier : public Engine::Behaviour {
  public:
    virtual float Multiplier() = 0;
};

}  // namespace Quillory::Match

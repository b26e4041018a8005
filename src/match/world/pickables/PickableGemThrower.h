#pragma once
#include "matchbase/IGemThrower.h"

namespace Quillory::Match {

// Gems thrown by the pickables manager.
class PickableGemThrower : public IGemThrower {
  public:
    void ThrowGem(glm::vec3 from, glm::vec3 to) override;
};

}  // namespace Quillory::Match

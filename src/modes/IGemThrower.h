#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Service.h"

namespace Quillory::Modes {

// The pickables' gem throw.
class IGemThrower : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Modes::ModesModule";

    // A gem flies from `from` and lands at `to`.
    virtual void ThrowGem(glm::vec3 /*from*/, glm::vec3 /*to*/) {}
};

}  // namespace Quillory::Modes

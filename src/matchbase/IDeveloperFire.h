#pragma once
#include "platform/engine/Service.h"

namespace Quillory::Match {

// The developer fire button as the player controller and its stand-in target read it.
class IDeveloperFire : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::DevtoolsModule";

    // True while the developer fire button is held.
    virtual bool IsDevShooting() const { return false; }
};

}  // namespace Quillory::Match

#pragma once
#include "platform/engine/Service.h"

namespace Quillory::Match {

// The mobs of the match map.
class IMatchMobs : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Mobs::MobsModule";

    virtual void StartMobs() {}
};

}  // namespace Quillory::Match

#pragma once
#include "platform/engine/Service.h"

namespace Quillory::Modes {

// The object pools' preparation before the round.
class IPoolPreparation : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Modes::ModesModule";

    virtual void PreparePools() {}
    // The countdown waits until this answers false.
    virtual bool PoolsPreparing() { return false; }
};

}  // namespace Quillory::Modes

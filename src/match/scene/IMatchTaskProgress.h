#pragma once
#include "platform/engine/Service.h"

namespace Quillory::Match {

// The tasks' progress changed during the match.
class IMatchTaskProgress : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::TasksModule";

    // Sends it at once.
    virtual void SendTaskProgress() {}
};

}  // namespace Quillory::Match

#pragma once
#include <cstdint>
#include <set>

#include "platform/engine/Json.h"

namespace Quillory::Analytics {

// The in-house analytics: events travel in the progress stream as analytics commands.
class InhouseAnalytics {
  public:
    static InhouseAnalytics& Instance();

    bool enabled = true;
    // Event ids kept out of the progress stream.
    std::set<int32_t> excluded;

    void Send(int32_t eventId, const Engine::Json& parameters);
    // The player level-up: gems and vacant cards paid, and the level reached.
    void SendLevelUp(int32_t gems, int32_t cards, int32_t level);

    static constexpr int32_t kLevelUp = 23;
};

}  // namespace Quillory::Analytics

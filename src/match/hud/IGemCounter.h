#pragma once
#include <string>

namespace Quillory::Match {

// The gem badge of a player's above-head interface; the game modes provide it.
class IGemCounter {
public:
    virtual ~IGemCounter() = default;
    virtual void Init(const std::string& playerId) = 0;
    // Shows the count again, restarting the effects of the thresholds reached.
    virtual void Refresh() = 0;
};

}  // namespace Quillory::Match

#pragma once
#include <cstdint>

namespace Quillory {

// The lobby's searching panel as the matchmaking window drives it (the lobby's panel implements it).
class IMatchmakingPanel {
public:
    virtual ~IMatchmakingPanel() = default;
    // Shows the panel with its search animation, both count labels hidden, and the cancel button
    // except for a squad member who is not the squad master.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // Shows both count labels and the maximum as "/{0}".
    virtual void SetMaxPlayerCount(int32_t count) = 0;
    virtual void SetPlayerCount(int32_t count) = 0;
};

}  // namespace Quillory

#pragma once
#include <cstdint>

namespace Quillory::Hud {

// Which revive countdown the display shows: the one on screen keeps its place against a longer
// countdown of another teammate; the local player's own always replaces it.
class RespawnCountdown {
public:
    enum class Action { Ignore, Hide, Show };

    Action Apply(bool isLocalPlayer, int32_t seconds);
    bool Shown() const { return shown_; }
    int32_t StartValue() const { return start_; }

private:
    bool shown_ = false;
    int32_t start_ = 0;
};

}  // namespace Quillory::Hud

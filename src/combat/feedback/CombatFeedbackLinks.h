#pragma once
#include <functional>

namespace Render {
class Camera;
}

namespace CombatConstructionSystem {

// What feedback asks of the match presentation, through hooks it registers in the current world:
// the player camera (none until the match has one).
class CombatFeedbackLinks {
public:
    struct Statics {
        std::function<Render::Camera*()> playerCamera;
    };
    static Statics& Hooks();
    static Render::Camera* PlayerCamera();
};

}  // namespace CombatConstructionSystem

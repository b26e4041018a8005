/*
 * Reaches the presentation through hooks kept in the current world's statics.
 */
#include "combat/feedback/CombatFeedbackLinks.h"

#include "platform/engine/World.h"

namespace CombatConstructionSystem {

CombatFeedbackLinks::Statics& CombatFeedbackLinks::Hooks() {
    return Engine::World::Current().Statics<CombatFeedbackLinks>();
}

Render::Camera* CombatFeedbackLinks::PlayerCamera() {
    auto& f = Hooks().playerCamera;
    // Calling an empty std::function throws, so an unset hook gives null instead.
    return f ? f() : nullptr;
}

}  // namespace CombatConstructionSystem

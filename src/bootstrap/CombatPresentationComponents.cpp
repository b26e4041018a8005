/*
 * Registers what the player sees and feels of combat, passing one registry through five areas:
 * particles, feedback, visibility, visuals and widgets. Each area keeps its own list of names and
 * fields; only their order is decided here.
 */
#include "bootstrap/CombatComponents.h"

#include "combat/feedback/CombatFeedbackComponents.h"
#include "combat/particles/CombatParticlesComponents.h"
#include "combat/visibility/CombatVisibilityComponents.h"
#include "combat/visuals/CombatVisualsComponents.h"
#include "combat/widgets/CombatWidgetsComponents.h"

namespace Bootstrap {

using namespace CombatConstructionSystem;

void RegisterCombatPresentationComponents(Engine::ComponentRegistry& registry) {
    CombatParticlesComponents::Register(registry);
    CombatFeedbackComponents::Register(registry);
    CombatVisibilityComponents::Register(registry);
    CombatVisualsComponents::Register(registry);
    CombatWidgetsComponents::Register(registry);
}

}  // namespace Bootstrap

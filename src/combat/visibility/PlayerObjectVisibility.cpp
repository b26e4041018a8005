/*
 * Lets an object either follow a unit's visibility or hold a fixed state. Follow() creates the
 * handle on first use and keeps it for later units, while SetVisible() drops it.
 */
#include "combat/visibility/PlayerObjectVisibility.h"

#include "combat/CombatFields.h"
#include "combat/CombatLinks.h"

namespace CombatConstructionSystem {

void PlayerObjectVisibility::Register(Engine::ComponentRegistry& registry) {
    Fields<PlayerObjectVisibility>(registry, "PlayerObjectVisibility")
        .Ref("mainObject", &PlayerObjectVisibility::mainObject);
}

void PlayerObjectVisibility::Follow(CombatUnit* unit) {
    if (!handle) handle = CombatLinks::MakeVisualHandle(MainObject());
    handle->Attach(unit);
}

void PlayerObjectVisibility::SetVisible(bool visible) {
    if (handle) {
        handle->Detach(visible);
        handle.reset();
    }
    // Comes after the detach, so the requested state is the last one applied, and it works without
    // a handle too.
    if (Engine::GameObject* go = MainObject()) go->SetActive(visible);
}

}  // namespace CombatConstructionSystem

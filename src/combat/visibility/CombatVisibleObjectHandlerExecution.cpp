/*
 * Switches a plain object and a player object together, and optionally moves both out from under
 * their parent. For the player object, on means following the unit's visibility and off means a
 * fixed hidden state. Reset inverts the switch and can reattach both, with the player object's
 * reattachment controlled separately.
 */
#include "combat/visibility/CombatVisibleObjectHandlerExecution.h"

#include "combat/CombatFields.h"
#include "combat/visibility/PlayerObjectVisibility.h"

namespace CombatConstructionSystem {

void CombatVisibleObjectHandlerExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatVisibleObjectHandlerExecution>(registry, "CombatVisibleObjectHandlerExecution")
        .Execution()
        .Ref("obj", &CombatVisibleObjectHandlerExecution::obj)
        .Ref("objectToTurnOn", &CombatVisibleObjectHandlerExecution::objectToTurnOn)
        .Ref("parent", &CombatVisibleObjectHandlerExecution::parent)
        .Value("onActivateAfterExecute", &CombatVisibleObjectHandlerExecution::onActivateAfterExecute)
        .Value("resetParentAfterExecute", &CombatVisibleObjectHandlerExecution::resetParentAfterExecute)
        .Value("dontResetParentOnReset", &CombatVisibleObjectHandlerExecution::dontResetParentOnReset)
        .Value("showOnReset", &CombatVisibleObjectHandlerExecution::showOnReset);
}

// Reports on obj alone, not on the player object, and gives false when obj is null.
bool CombatVisibleObjectHandlerExecution::IsObjectActive() const {
    Engine::GameObject* go = obj.Get();
    return go && go->activeSelf();
}

void CombatVisibleObjectHandlerExecution::OnExecute() {
    if (Engine::GameObject* go = obj.Get()) {
        go->SetActive(onActivateAfterExecute);
        if (resetParentAfterExecute) go->transform()->SetParent(nullptr, true);
    }
    PlayerObjectVisibility* visibility = objectToTurnOn.Get();
    // The two objects are independent: obj has already been handled when the player object is
    // missing.
    if (!visibility) return;
    if (onActivateAfterExecute) {
        visibility->Follow(GetCombatUnit());
    } else {
        // Also ends any following, so the unit's visibility can't bring the object back.
        visibility->SetVisible(false);
    }
    if (resetParentAfterExecute) {
        if (Engine::GameObject* main = visibility->MainObject()) main->transform()->SetParent(nullptr, true);
    }
}

void CombatVisibleObjectHandlerExecution::OnReset() {
    if (Engine::GameObject* go = obj.Get()) {
        go->SetActive(!onActivateAfterExecute);
        if (resetParentAfterExecute) go->transform()->SetParent(parent.Get(), true);
    }
    PlayerObjectVisibility* visibility = objectToTurnOn.Get();
    if (!visibility) return;
    if (onActivateAfterExecute) {
        // showOnReset matters only in this branch; when execute hid the object, reset makes it
        // follow the unit instead.
        visibility->SetVisible(showOnReset);
    } else {
        visibility->Follow(GetCombatUnit());
    }
    // dontResetParentOnReset holds back only the player object: with both flags true, obj returns
    // under parent while the main object stays detached.
    if (resetParentAfterExecute && !dontResetParentOnReset) {
        if (Engine::GameObject* main = visibility->MainObject()) main->transform()->SetParent(parent.Get(), true);
    }
}

}  // namespace CombatConstructionSystem

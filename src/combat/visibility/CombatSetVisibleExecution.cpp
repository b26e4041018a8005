#include "combat/visibility/CombatSetVisibleExecution.h"

namespace CombatConstructionSystem {

Engine::GameObject* CombatSetVisibleExecution::Target() const {
    return targetObject ? targetObject.Get() : gameObject();
}

bool CombatSetVisibleExecution::IsVisible() const {
    Engine::GameObject* go = Target();
    return go && go->activeSelf();
}

void CombatSetVisibleExecution::Awake() { stateAtWake = IsVisible(); }

void CombatSetVisibleExecution::OnExecute() {
    Engine::GameObject* go = Target();
    if (!go) return;
    const bool before = go->activeSelf();
    go->SetActive(value);
    const bool visible = checkByPrevValue ? before : value;
    (visible ? OnVisible : OnDisappear).Invoke(this, nullptr);
}

void CombatSetVisibleExecution::OnReset() {
    if (Engine::GameObject* go = Target()) go->SetActive(stateAtWake);
}

}  // namespace CombatConstructionSystem

/*
 * Switches an object's active state and then raises an event telling which way it went. Awake()
 * saves the state that OnReset() later restores, so it has to run before the first execute changes
 * the object.
 */
#include "combat/visibility/CombatSetVisibleExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatSetVisibleExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSetVisibleExecution>(registry, "CombatSetVisibleExecution")
        .Execution()
        .Ref("targetObject", &CombatSetVisibleExecution::targetObject)
        .Value("value", &CombatSetVisibleExecution::value)
        .Value("checkByPrevValue", &CombatSetVisibleExecution::checkByPrevValue)
        .Event("OnVisible", &CombatSetVisibleExecution::OnVisible)
        .Event("OnDisappear", &CombatSetVisibleExecution::OnDisappear);
}

// Without a configured object, the execution acts on the object it sits on.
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
    // Read before SetActive(), since afterwards the previous state is lost.
    const bool before = go->activeSelf();
    go->SetActive(value);
    // With checkByPrevValue the event reports the state before the switch: an active object with
    // value false is turned off, yet OnVisible fires. Without it, OnDisappear fires.
    const bool visible = checkByPrevValue ? before : value;
    (visible ? OnVisible : OnDisappear).Invoke(this, nullptr);
}

// Restores the state without raising either event.
void CombatSetVisibleExecution::OnReset() {
    if (Engine::GameObject* go = Target()) go->SetActive(stateAtWake);
}

}  // namespace CombatConstructionSystem

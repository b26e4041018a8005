/*
 * Listens to MarksChanged and passes each change on to the handlers configured for that mark name.
 * The event carries a name but no count, so Changed reads the marks afresh from the controller,
 * and a handler gets the state as it stands when the event arrives.
 */
#include "combat/marks/CombatEffectMarksExcecutionController.h"

#include "combat/CombatComponent.h"
#include "combat/CombatFields.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/GameObject.h"

namespace CombatConstructionSystem {

void CombatEffectMarksExcecutionController::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEffectMarksExcecutionController>(registry, "CombatEffectMarksExcecutionController")
        .Records(
            "effectMarkEvents", &CombatEffectMarksExcecutionController::effectMarkEvents,
            [] { return EffectMarkEvents{}; },
            [](auto& r, const Engine::Json& j) {
                r.Record().markType = j.value("markType", std::string());
                if (j.contains("handler")) r.Ref(j.at("handler"), &EffectMarkEvents::handler);
            });
}

void CombatEffectMarksExcecutionController::Awake() {
    for (CombatComponent* c : GetComponentsInChildren<CombatComponent>(true)) c->Bind(nullptr, nullptr);
    CombatEffectMarksController::S().MarksChanged.Add(
        Engine::EventKey::Of(this),
        [this](IDamageable* d, IDamageDealer* dealer, const std::string& n) { Changed(d, dealer, n); }).Detach();
}

void CombatEffectMarksExcecutionController::OnDestroy() {
    // The event belongs to the world's statics and can outlive this component, while its handler
    // captures this, so the subscription has to go here.
    CombatEffectMarksController::S().MarksChanged.Remove(Engine::EventKey::Of(this));
}

void CombatEffectMarksExcecutionController::Changed(IDamageable* d, IDamageDealer* dealer, const std::string& name) {
    CombatEffectMarksController* marks = CombatEffectMarksController::Instance();
    if (!d || !d->mainTransform() || !marks) return;
    // Marks of all dealers count, not just those of the one in the event. Two left give 2 and both
    // marks; when the last one goes, handlers still run, with 0 and an empty list.
    std::vector<EffectMark> named;
    for (const EffectMark& m : marks->GetMarks(d)) {
        if (m.markType == name) named.push_back(m);
    }
    for (const auto& e : effectMarkEvents) {
        if (e.markType != name) continue;
        if (CombatEffectMarkHandler* h = e.handler.Get()) {
            h->Handle(d, dealer, static_cast<int32_t>(named.size()), named);
        }
    }
}

}  // namespace CombatConstructionSystem

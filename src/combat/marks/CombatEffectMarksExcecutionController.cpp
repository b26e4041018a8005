#include "combat/marks/CombatEffectMarksExcecutionController.h"

#include "combat/CombatComponent.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/GameObject.h"

namespace CombatConstructionSystem {

void CombatEffectMarksExcecutionController::Awake() {
    for (CombatComponent* c : GetComponentsInChildren<CombatComponent>(true)) c->Bind(nullptr, nullptr);
    CombatEffectMarksController::S().MarksChanged.Add(
        Engine::EventKey::Of(this),
        [this](IDamageable* d, IDamageDealer* dealer, const std::string& n) { Changed(d, dealer, n); });
}

void CombatEffectMarksExcecutionController::OnDestroy() {
    CombatEffectMarksController::S().MarksChanged.Remove(Engine::EventKey::Of(this));
}

void CombatEffectMarksExcecutionController::Changed(IDamageable* d, IDamageDealer* dealer, const std::string& name) {
    CombatEffectMarksController* marks = CombatEffectMarksController::Instance();
    if (!d || !d->mainTransform() || !marks) return;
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

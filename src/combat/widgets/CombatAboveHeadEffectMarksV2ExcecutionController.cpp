/*
 * Listens for added and removed effect marks and forwards those on its container's damageable to
 * the matching widget handlers. Awake subscribes under a key made from this object, and OnDestroy
 * removes both subscriptions under the same key. UpdateWidgets filters by damageable and mark
 * name, gathers the current marks of that name and hands them to each matching entry. The layout
 * is refreshed last, when configured.
 */
#include "combat/widgets/CombatAboveHeadEffectMarksV2ExcecutionController.h"

#include "combat/CombatComponent.h"
#include "combat/CombatFields.h"
#include "combat/IAboveHeadContainer.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "combat/widgets/CombatEffectMarkUIHandler.h"
#include "platform/engine/GameObject.h"
#include "ui/WidgetLayout.h"

namespace CombatConstructionSystem {

void CombatAboveHeadEffectMarksV2ExcecutionController::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatAboveHeadEffectMarksV2ExcecutionController>(
        registry, "CombatAboveHeadEffectMarksV2ExcecutionController")
        .Pointer("aboveHeadUiContainer",
                 &CombatAboveHeadEffectMarksV2ExcecutionController::aboveHeadUiContainer)
        .Value("needUpdateTableAfterEvent",
               &CombatAboveHeadEffectMarksV2ExcecutionController::needUpdateTableAfterEvent)
        .Ref("widgetLayout", &CombatAboveHeadEffectMarksV2ExcecutionController::widgetLayout)
        .Records(
            "effectMarkEvents", &CombatAboveHeadEffectMarksV2ExcecutionController::effectMarkEvents,
            [] { return EffectMarkUIEvents{}; },
            [](auto& r, const Engine::Json& j) {
                r.Record().markType = j.value("markType", std::string());
                if (j.contains("handler")) r.Ref(j.at("handler"), &EffectMarkUIEvents::handler);
            });
}

void CombatAboveHeadEffectMarksV2ExcecutionController::Awake() {
    auto& marks = CombatEffectMarksController::S();
    const Engine::EventKey key = Engine::EventKey::Of(this);
    // The lambda captures this, so the subscription must not outlive the object; Detach gives up
    // the returned handle, which leaves OnDestroy to end it by key.
    marks.MarkAdded.Add(key, [this](IDamageable* d, IDamageDealer* dealer, const std::string& name) {
        UpdateWidgets(d, dealer, name, false);
    }).Detach();
    marks.MarkRemoved.Add(key, [this](IDamageable* d, IDamageDealer* dealer, const std::string& name) {
        UpdateWidgets(d, dealer, name, true);
    }).Detach();
    // The components below this controller are bound with neither a unit nor an entity, so they
    // must cope with both being null.
    for (CombatComponent* c : GetComponentsInChildren<CombatComponent>(true)) c->Bind(nullptr, nullptr);
}

void CombatAboveHeadEffectMarksV2ExcecutionController::OnDestroy() {
    auto& marks = CombatEffectMarksController::S();
    marks.MarkAdded.Remove(Engine::EventKey::Of(this));
    marks.MarkRemoved.Remove(Engine::EventKey::Of(this));
}

void CombatAboveHeadEffectMarksV2ExcecutionController::OnEnable() {
    // Every widget starts in its removed state.
    for (const auto& e : effectMarkEvents) {
        // Invokes the event directly instead of going through OnMarkChanged, so the handler's
        // stored marks and its owner filter are not involved.
        if (CombatEffectMarkUIHandler* h = e.handler.Get()) h->onRemovedEventExecution.Invoke(h, nullptr);
    }
}

void CombatAboveHeadEffectMarksV2ExcecutionController::UpdateWidgets(IDamageable* d, IDamageDealer* dealer,
                                                                      const std::string& markName, bool removed) {
    IAboveHeadContainer* container = aboveHeadUiContainer.Get();
    // The events carry the damageable they concern, and one that is not this container's owner is
    // ignored.
    if (!d || !container || container->Damageable() != d) return;
    std::vector<EffectMark> named;
    if (CombatEffectMarksController* marks = CombatEffectMarksController::Instance()) {
        // With current marks A, B, A and markName A, named ends up with two entries. On removal it
        // holds what GetMarks still reports, so it need not be empty.
        for (const EffectMark& m : marks->GetMarks(d)) {
            if (m.markType == markName) named.push_back(m);
        }
    }
    for (const auto& e : effectMarkEvents) {
        if (e.markType != markName) continue;
        if (CombatEffectMarkUIHandler* h = e.handler.Get()) {
            h->OnMarkChanged(d, dealer, removed, static_cast<int32_t>(named.size()), named);
        }
    }
    if (auto* layout = widgetLayout.Get(); layout && needUpdateTableAfterEvent) {
        layout->CollectWidgets();
        layout->Reposition();
    }
}

}  // namespace CombatConstructionSystem

/*
 * Binds a set of bars, a start arrow and a gem badge to one owner at a time. Awake indexes the
 * named bars and hooks the arrow's hide tween, Init ties the container to a unit and a damageable,
 * and LateUpdate then hands the damageable's health to hpBar. Detach undoes the tie so that the
 * container can be given to another owner. The unit also refers back to its container, and both
 * Detach and OnDestroy clear that link.
 */
#include "match/hud/AboveHeadUIContainer.h"

#include "match/hud/IGemCounter.h"
#include "platform/engine/Resources.h"
#include "platform/engine/GameObject.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "match/hud/AboveHeadProgressBarKillShotUI.h"
#include "match/hud/AboveHeadProgressBarUI.h"
#include "match/hud/HpBarUI.h"
#include "match/hud/ReloadBarUI.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/UpdateIdle.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace Quillory::Match {

void AboveHeadUIContainer::SetDamageable(CombatConstructionSystem::IDamageable* d) { explicit_ = d; }

void AboveHeadUIContainer::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::Fields<AboveHeadUIContainer>(registry, "AboveHeadUIContainer")
        .Ref("hpBar", &AboveHeadUIContainer::hpBar)
        .Ref("healthBar", &AboveHeadUIContainer::healthBar)
        .Ref("reloadBar", &AboveHeadUIContainer::reloadBar)
        .Ref("combatKillShotBar", &AboveHeadUIContainer::combatKillShotBar)
        .Ref("startGameArrowObj", &AboveHeadUIContainer::startGameArrowObj)
        .Ref("startGameArrowShowTweener", &AboveHeadUIContainer::startGameArrowShowTweener)
        .Ref("startGameArrowHideTweener", &AboveHeadUIContainer::startGameArrowHideTweener)
        .Ref("widgetForCheckClipping", &AboveHeadUIContainer::widgetForCheckClipping)
        .Ref("devBotInfo", &AboveHeadUIContainer::devBotInfo)
        .Ref("gemsCounter", &AboveHeadUIContainer::gemsCounter)
        .Ref("damagePopupPoint", &AboveHeadUIContainer::damagePopupPoint)
        .Refs("progressBars", &AboveHeadUIContainer::bars)
        .Custom("gemCounter", [](AboveHeadUIContainer& c, const Engine::Json& j) {
            // A value that is not a string is ignored and leaves gemCounter unset.
            if (!j.is_string()) return;
            // The name is resolved later: the last function finds the IGemCounter component on the
            // target object, and the one before it stores that as a plain Component. GemCounter()
            // casts it back to the interface.
            Engine::Resources::Current().DeferReference(
                &c, j.get<std::string>(),
                [](Engine::Component& owner, Engine::Object* target) {
                    static_cast<AboveHeadUIContainer&>(owner).gemCounter = dynamic_cast<Engine::Component*>(target);
                },
                [](Engine::GameObject* go) -> Engine::Object* { return dynamic_cast<Engine::Object*>(go->GetComponent<IGemCounter>()); });
        });
}

// Leaves explicit_ alone, so a damageable set earlier through SetDamageable still feeds the health
// bar after this call. The gem badge, however, takes its id from the damageable passed here.
void AboveHeadUIContainer::Init(CombatConstructionSystem::CombatUnit* unit,
                                CombatConstructionSystem::IDamageable* damageable, bool showReloadBar) {
    unit_ = unit;
    attached_ = damageable;
    if (unit) unit->SetAboveHeadContainer(this);
    if (reloadBar) reloadBar->gameObject()->SetActive(showReloadBar);
    // Each player's badge follows that player's gems.
    if (auto* counter = GemCounter(); counter && damageable) counter->Init(damageable->DamagableId());
    initialized_ = true;
}

IGemCounter* AboveHeadUIContainer::GemCounter() const { return dynamic_cast<IGemCounter*>(gemCounter.Get()); }

void AboveHeadUIContainer::RefreshGemCounter() {
    if (auto* counter = GemCounter()) counter->Refresh();
}

// Read by the bar every frame: inline there.
inline CombatConstructionSystem::IDamageable* AboveHeadUIContainer::DamageableNow() const {
    // Falls through to the attached damageable when none is set by hand, so SetDamageable(nullptr)
    // returns the bar to the one from Init.
    if (CombatConstructionSystem::IDamageable* d = explicit_.Get()) return d;
    return attached_.Get();
}

CombatConstructionSystem::IDamageable* AboveHeadUIContainer::Damageable() const { return DamageableNow(); }

CombatConstructionSystem::IAboveHeadProgressBar* AboveHeadUIContainer::GetProgressBar(
    const std::string& barId) {
    // An unknown id gives null, and so does a listed bar before Awake has indexed it.
    auto it = barsById_.find(barId);
    return it == barsById_.end() ? nullptr : it->second.Get();
}

// The id is read once, here: a barId changed later does not move the bar in the index. A bar
// replaced under its id stays in the bars list, so Detach still hides it.
void AboveHeadUIContainer::IndexBar(AboveHeadProgressBarUI* bar) {
    if (!bar) return;
    barsById_[bar->barId] = bar;
    bar->SetVisible(false);
}

void AboveHeadUIContainer::AddProgressBar(AboveHeadProgressBarUI* bar) {
    if (!bar) return;
    // Awake goes through the whole list, so a bar added before it is indexed and hidden once more
    // there.
    bars.emplace_back(bar);
    IndexBar(bar);
}

CombatConstructionSystem::IAboveHeadKillShotBar* AboveHeadUIContainer::KillShotBar() {
    return combatKillShotBar.Get();
}

void AboveHeadUIContainer::Awake() {
    panel_ = GetComponent<Gui::Panel>();
    for (const auto& ref : bars) IndexBar(ref.Get());
    // Decided once: a widget assigned after Awake does not turn the clipping check on.
    checkClipping_ = static_cast<bool>(widgetForCheckClipping);
    if (Tweening::UITweener* hide = startGameArrowHideTweener.Get()) {
        // The callback holds a Ref and tests it, instead of capturing this, because the tweener
        // may finish when the container is gone.
        Engine::Ref<AboveHeadUIContainer> self(this);
        hide->AddOnFinished([self] {
            if (self && self->startGameArrowObj) self->startGameArrowObj->SetActive(false);
        });
    }
}

void AboveHeadUIContainer::Update() {
    Gui::Panel* own = panel_.Get();
    Gui::Widget* widget = widgetForCheckClipping.Get();
    // Without a widget to check at Awake there is never one: out of the Update pass.
    if (!checkClipping_) {
        Engine::SetUpdateIdle(*this, true);
        return;
    }
    if (!own || !widget || !gameObject()->activeInHierarchy()) return;
    // The search starts at the parent because the container's own panel sits on this object, and
    // it is the surrounding panel that decides whether the widget is inside.
    Engine::Transform* parent = transform()->parent();
    const Gui::Panel* holder = parent ? parent->gameObject()->GetComponentInParent<Gui::Panel>() : nullptr;
    if (!holder) return;
    const bool inside = holder->IsVisible(*widget);
    // Written only on a change, so a container that stays inside or outside does not set its panel
    // every frame.
    if (own->enabled() != inside) own->SetEnabled(inside);
}

void AboveHeadUIContainer::ShowStartArrow(bool show) {
    Engine::GameObject* arrow = startGameArrowObj.Get();
    if (!arrow) return;
    startArrowTween_ = show ? "show" : "hide";
    Tweening::UITweener* hide = startGameArrowHideTweener.Get();
    if (show) {
        // A hide still running would switch the arrow off again at its end.
        if (hide) {
            hide->SetEnabled(false);
            // Sampling at 0 puts the arrow back to the hide tween's start, undoing what a partly
            // played hide has changed.
            hide->Sample(0.0f, false);
        }
        arrow->SetActive(true);
        if (Tweening::UITweener* t = startGameArrowShowTweener.Get()) {
            t->ResetToBeginning();
            t->PlayForward();
        }
        return;
    }
    // With no hide tween, or with the arrow not active in the hierarchy, the arrow goes off at
    // once; otherwise the callback added in Awake does it when the tween ends.
    if (!hide || !arrow->activeInHierarchy()) {
        arrow->SetActive(false);
        return;
    }
    hide->ResetToBeginning();
    hide->PlayForward();
}

void AboveHeadUIContainer::Detach() {
    CombatConstructionSystem::CombatUnit* unit = unit_.Get();
    // The unit may already have been given another container; only a link to this one is cleared.
    if (unit && unit->AboveHeadContainer() == this) unit->SetAboveHeadContainer(nullptr);
    unit_ = nullptr;
    attached_ = nullptr;
    explicit_ = nullptr;
    initialized_ = false;
    following = false;
    mobContainer = false;
    panelAlpha_ = 1;
    gemsCounterState = nullptr;
    gemsCounterShown_ = false;
    if (reloadBar) reloadBar->Bind(nullptr);
    // The bars are hidden but stay in barsById_, so the next owner finds them by the same ids
    // without another Awake.
    for (const auto& b : bars)
        if (AboveHeadProgressBarUI* bar = b.Get()) bar->SetVisible(false);
    if (combatKillShotBar) combatKillShotBar->Hide();
}

void AboveHeadUIContainer::UpdateGemsCounterVisibility() {
    if (!gemsCounterState) return;
    const bool state = gemsCounterState();
    if (state == gemsCounterShown_) return;
    // Stored before the event is raised, so a listener that asks GemsCounterState gets the new
    // value. The event is raised even when there is no counter object to switch.
    gemsCounterShown_ = state;
    if (Engine::GameObject* counter = gemsCounter.Get()) {
        counter->SetActive(state);
        // Shown again: the count effects start over from the current count.
        if (state) RefreshGemCounter();
    }
    GemsCounterVisibilityChanged.Raise(state);
}

void AboveHeadUIContainer::LateUpdate() {
    // Each handle is read once: reading the parameters destroys nothing.
    AboveHeadProgressBarUI* bar = hpBar.Get();
    CombatConstructionSystem::IDamageable* d = bar ? DamageableNow() : nullptr;
    if (!bar || !d) return;
    const auto health = d->HealthNow();
    // Only hands the numbers over: the bar's own Update fills the sprites. Health of 30 out of 120
    // gives a foreground fill of 0.25.
    bar->SetValues(health.current, health.maximum);
}

// Makes the same check as Detach, for a container destroyed while still attached, so that its unit
// does not go on naming it.
void AboveHeadUIContainer::OnDestroy() {
    CombatConstructionSystem::CombatUnit* unit = unit_.Get();
    if (unit && unit->AboveHeadContainer() == this) unit->SetAboveHeadContainer(nullptr);
}

}  // namespace Quillory::Match

#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/IAboveHeadContainer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"

namespace CombatConstructionSystem {
class CombatUnit;
}
namespace Engine {
class ComponentRegistry;
class GameObject;
class Transform;
}  // namespace Engine
namespace Gui {
class Label;
class Panel;
class Widget;
}  // namespace Gui
namespace Tweening {
class UITweener;
}

namespace Quillory::Match {

class AboveHeadProgressBarKillShotUI;
class IGemCounter;
class AboveHeadProgressBarUI;
class HpBarUI;
class ReloadBarUI;

// The interface above a player's or a damageable's head: the health bar, the ammunition bar, the
// kill-shot bar and the bars looked up by id. Attached to a player it stores itself in the
// player's combat unit, where the combat kit finds it.
class AboveHeadUIContainer : public Engine::Behaviour, public CombatConstructionSystem::IAboveHeadContainer {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<AboveHeadProgressBarUI> hpBar;
    // The health bar's number, delayed fill, punch and name (bound by the owner).
    Engine::Ref<HpBarUI> healthBar;
    Engine::Ref<ReloadBarUI> reloadBar;
    Engine::Ref<AboveHeadProgressBarKillShotUI> combatKillShotBar;
    // The named bars, found by their ids from Awake on.
    std::vector<Engine::Ref<AboveHeadProgressBarUI>> bars;
    Engine::Ref<Engine::GameObject> startGameArrowObj;
    Engine::Ref<Tweening::UITweener> startGameArrowShowTweener;
    Engine::Ref<Tweening::UITweener> startGameArrowHideTweener;
    // When set, the container's panel draws only while this widget is inside the panel that holds
    // the containers.
    Engine::Ref<Gui::Widget> widgetForCheckClipping;
    Engine::Ref<Gui::Label> devBotInfo;
    // The gem badge of the modes that carry gems; none elsewhere.
    Engine::Ref<Engine::Component> gemCounter;

    // Attaches to the unit (which may be none) and its damageable; the ammunition bar is shown
    // only for the local player's own entity.
    void Init(CombatConstructionSystem::CombatUnit* unit, CombatConstructionSystem::IDamageable* damageable,
              bool showReloadBar);
    bool IsInitialized() const { return initialized_; }
    // A named bar added after Awake (a container built in code): listed, found by its id, hidden.
    void AddProgressBar(AboveHeadProgressBarUI* bar);
    IGemCounter* GemCounter() const;
    // Shows the badge's count again when the container becomes visible.
    void RefreshGemCounter();
    // An explicitly set damageable wins over the attached one.
    void SetDamageable(CombatConstructionSystem::IDamageable* d);

    CombatConstructionSystem::IDamageable* Damageable() const override;
    CombatConstructionSystem::IAboveHeadProgressBar* GetProgressBar(const std::string& barId) override;
    CombatConstructionSystem::IAboveHeadKillShotBar* KillShotBar() override;
    // Shows the arrow with its show tween; hiding plays the hide tween, whose end switches it off
    // (without one, at once).
    void ShowStartArrow(bool show) override;
    // The tween last played on the arrow ("show" or "hide"), for tests and logs.
    const std::string& StartArrowTween() const { return startArrowTween_; }
    // The container's own panel (none in a container built without one).
    Gui::Panel* Panel() const { return panel_.Get(); }

    // Set by the registry: where it stands over its anchor, and the pool record it came from.
    bool following = false;
    float heightOffset = 0;
    std::string recordName;
    bool mobContainer = false;
    Engine::Ref<Engine::Transform> damagePopupPoint;
    // Forgets the previous owner before the container serves another one: its unit, damageable,
    // gems counter state and panel alpha.
    void Detach();

    // The panel's alpha (the grass fade sets it); shown while above 0.
    float PanelAlpha() const { return panelAlpha_; }
    void SetPanelAlpha(float a) { panelAlpha_ = a; }
    bool IsShown() const { return panelAlpha_ > 0; }

    // The gems counter shows while this answers true (set by the owner's binding; unset: the
    // counter is left alone); its holder hears the change.
    std::function<bool()> gemsCounterState;
    Engine::Event<bool> GemsCounterVisibilityChanged;
    Engine::Ref<Engine::GameObject> gemsCounter;
    void UpdateGemsCounterVisibility();
    bool GemsCounterState() const { return gemsCounterShown_; }

    void Awake() override;
    // The panel draws only while the clipping widget is inside the containers' panel.
    void Update() override;
    // The health bar follows the damageable's health.
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // The damageable the bar shows: the one set by hand, else the attached one.
    CombatConstructionSystem::IDamageable* DamageableNow() const;
    Engine::Ref<CombatConstructionSystem::CombatUnit> unit_;
    Engine::RefTo<CombatConstructionSystem::IDamageable> attached_;
    Engine::RefTo<CombatConstructionSystem::IDamageable> explicit_;
    bool initialized_ = false;
    std::string startArrowTween_;
    Engine::Ref<Gui::Panel> panel_;
    // A later bar with the same id replaces an earlier one.
    void IndexBar(AboveHeadProgressBarUI* bar);
    std::unordered_map<std::string, Engine::Ref<AboveHeadProgressBarUI>> barsById_;
    bool checkClipping_ = false;
    float panelAlpha_ = 1;
    bool gemsCounterShown_ = false;
};

}  // namespace Quillory::Match

#pragma once
#include <string>
#include <vector>

#include "combat/IAboveHeadContainer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {
class CombatUnit;
}
namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Quillory::Match {

class AboveHeadProgressBarKillShotUI;
class IGemCounter;
class AboveHeadProgressBarUI;
class ReloadBarUI;

// The interface above a player's or a damageable's head: the health bar, the ammunition bar, the
// kill-shot bar and the bars looked up by id. Attached to a player it stores itself in the
// player's combat unit, where the combat kit finds it.
class AboveHeadUIContainer : public Engine::Behaviour, public CombatConstructionSystem::IAboveHeadContainer {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<AboveHeadProgressBarUI> hpBar;
    Engine::Ref<ReloadBarUI> reloadBar;
    Engine::Ref<AboveHeadProgressBarKillShotUI> killShotBar;
    std::vector<Engine::Ref<AboveHeadProgressBarUI>> bars;
    Engine::Ref<Engine::GameObject> startArrow;
    // The gem badge of the modes that carry gems; none elsewhere.
    Engine::Ref<Engine::Component> gemCounter;

    // Attaches to the unit (which may be none) and its damageable; the ammunition bar is shown
    // only for the local player's own entity.
    void Init(CombatConstructionSystem::CombatUnit* unit, CombatConstructionSystem::IDamageable* damageable,
              bool showReloadBar);
    bool IsInitialized() const { return initialized_; }
    IGemCounter* GemCounter() const;
    // Shows the badge's count again when the container becomes visible.
    void RefreshGemCounter();
    // An explicitly set damageable wins over the attached one.
    void SetDamageable(CombatConstructionSystem::IDamageable* d) { explicit_ = d; }

    CombatConstructionSystem::IDamageable* Damageable() const override;
    CombatConstructionSystem::IAboveHeadProgressBar* GetProgressBar(const std::string& barId) override;
    CombatConstructionSystem::IAboveHeadKillShotBar* KillShotBar() override;
    // Shows the arrow with its show tween; hiding plays the hide tween, whose end switches it off.
    void ShowStartArrow(bool show) override;
    // The tween last played on the arrow ("show" or "hide"), for tests and logs.
    const std::string& StartArrowTween() const { return startArrowTween_; }

    // The health bar follows the damageable's health.
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    Engine::Ref<CombatConstructionSystem::CombatUnit> unit_;
    CombatConstructionSystem::IDamageable* attached_ = nullptr;
    CombatConstructionSystem::IDamageable* explicit_ = nullptr;
    bool initialized_ = false;
    std::string startArrowTween_;
};

}  // namespace Quillory::Match

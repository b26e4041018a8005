#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "abilities/BaseInGameAbilitiesUI.h"
#include "abilities/ChargeReason.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Widget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::AbilitySystem::UI {

// The battle-royale modes' one charged-ability button: its fill follows the charge, it turns ready
// (one heavy haptic) when full, stays in use while the ability runs, and tells new players to use
// it when they aim at a player inside the zone.
class OneAbillityBRInGameAbilitiesUI : public Abilities::BaseInGameAbilitiesUI {
  public:
    struct Statics {
        Engine::Ref<OneAbillityBRInGameAbilitiesUI> instance;
        Engine::Event<bool> ReadyChanged;
        // Raised when the local entity changes its target: whether the new one is a player.
        Engine::Event<bool /*isPlayer*/> AnyLocalTargetChanged;
        // The game-mode controller's match-finished event; none while it has none.
        std::function<Engine::Event<>*()> matchFinishedEvent;
        std::function<bool()> isFirstStepsTutorial;
        std::function<int32_t()> battlesCount;
        // The local player stands inside the battle-royale zone.
        std::function<bool()> localPlayerInsideZone;
        // The button's place and size from the stored control layout.
        std::function<bool(float& x, float& y, float& scale)> buttonLayout;
    };
    static Statics& S();
    static OneAbillityBRInGameAbilitiesUI* Instance();
    // New players (at most this many battles) get the use-ability tip.
    static constexpr int32_t kTipBattles = 4;

    Engine::Ref<Gui::Widget> widgetLayout;
    Gui::Color fillingAbilityColor = Gui::Color::White();
    Engine::Ref<Tweening::UITweener> passiveTweenScale;
    Engine::Ref<Tweening::UITweener> disableTweener;
    Engine::Ref<Particles::ParticleSystem> activateUltimateParticle;
    bool isBlocked = false;
    Engine::Ref<Gui::UITexture> blockedBadConnectionTexture;
    std::string bgCharge;
    std::string bgReady;
    Engine::Ref<Engine::GameObject> tipUseAbility;
    std::vector<Engine::Ref<Tweening::UITweener>> tipUseAbilityTweeners;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void BuildButtons() override;
    void Refresh() override;
    bool CanActivateAbility(const std::string& name) override;

    AbilityButtonUI* FirstAbilityButton() { return skillButtons.empty() ? nullptr : &skillButtons.front(); }
    Gui::Widget* FirstButtonWidget();
    void SetChooseContainerActive(bool on);
    void Block();
    void Unblock();
    bool IsReadyShown() const { return readyShown_; }

    void OnChargeChanged(int32_t charge, int32_t maxCharge, ChargeReason reason);
    void OnAnyTargetChanged(bool isPlayer);
    void SetReady(bool ready);
    void ShowUseTip(bool show);
    void OnMatchFinished();

    static void Register(Engine::ComponentRegistry& registry);

  private:
    Engine::Routine LayoutRoutine();
    Engine::Routine HideTipRoutine();
    Engine::Routine ZoneCheckRoutine();
    bool InsideZone() const;
    bool ControllerAllows(const std::string& id) const;
    void ShowReady(bool ready);
    void Stop(Engine::RoutineHandle& h);

    bool wasNotReady_ = true;
    bool readyShown_ = false;
    bool hasPlayerTarget_ = false;
    bool readyFlag_ = false;
    bool tipsEnabled_ = false;
    bool chargeSubscribed_ = false;
    Engine::RoutineHandle hideTipRoutine_;
    Engine::RoutineHandle zoneCheckRoutine_;
};

}  // namespace Quillory::AbilitySystem::UI

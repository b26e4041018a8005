#pragma once
#include <string>

#include "abilities/BaseInGameAbilitiesUI.h"
#include "platform/engine/Routine.h"
#include "platform/tween/TweenPosition.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// The battle-royale ability buttons: the local player's equipped abilities by price, each shown in
// use, available (its position picked up by the team) or unavailable; the button of a temporary
// ability drains over its duration, and a picked-up ability's icon flies to its button.
class BattleRoyaleInGameAbilitiesUI : public BaseInGameAbilitiesUI {
  public:
    struct Statics {
        Engine::Ref<BattleRoyaleInGameAbilitiesUI> instance;
    };
    static BattleRoyaleInGameAbilitiesUI* Instance();

    Engine::Ref<Gui::UITexture> abilityPickUp;
    Engine::Ref<Tweening::TweenPosition> pickUpAbilityTweener;
    Engine::Ref<Tweening::UITweener> pickUpAbilityTweenerScale;
    Engine::Ref<Tweening::UITweener> onEndPickUpAbilityTween;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void BuildButtons() override;
    void Refresh() override;
    bool CanActivateAbility(const std::string& name) override;
    void OnAbilityFinished(const std::string& name) override;

    void ShowPickUp(int32_t index);
    void OnPreFinishPickUpAbility();
    void OnFinishPickupAbilityTweener();
    void OnTemporaryAbilityActivated(const std::string& name, float duration);

    bool IsDraining() const { return drainRoutine_.IsRunning(); }

    static void Register(Engine::ComponentRegistry& registry);

  private:
    Engine::Routine DrainFillRoutine(Engine::Ref<Gui::UITexture> texture, float duration);

    Engine::RoutineHandle drainRoutine_;
    glm::vec3 pickUpStart_{0.0f};
    bool temporarySubscribed_ = false;
};

}  // namespace Quillory::Abilities

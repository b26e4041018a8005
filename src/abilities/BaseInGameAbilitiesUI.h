#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "abilities/AbbilityInfo.h"
#include "abilities/InGameActivateAbilityButton.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/Color.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITexture.h"

namespace Quillory::Abilities {

class PlayerAbilitiesController;

// The ability buttons of the match screen, bound to the local player's abilities controller: a
// click activates its ability when the mode allows it, and the button stays in use until the
// ability ends. The modes' subclasses fill the buttons.
class BaseInGameAbilitiesUI : public Engine::Behaviour {
  public:
    // One button.
    struct AbilityButtonUI {
        std::string ID;
        int32_t cost = 0;
        bool inUse = false;
        std::vector<Engine::Ref<Gui::UITexture>> skillTexture;
        std::vector<Engine::Ref<Gui::UITexture>> backGround;
        std::vector<Engine::Ref<Tweening::UITweener>> canActivateTweeners;
        std::vector<Engine::Ref<Tweening::UITweener>> customActionTweeners;
        std::vector<Engine::Ref<Gui::Sprite>> progressTextures;
        std::vector<Engine::Ref<Particles::ParticleSystem>> canActivateParticles;
        Engine::Ref<Engine::Behaviour> buttonCollider;
        Engine::Ref<InGameActivateAbilityButton> abilityActivateButton;
        Engine::Ref<Gui::UITexture> blockUi;
        AbbilityInfo _abilityInfo;

        void SetUpButton(const AbbilityInfo& info);
        void SetActiveBlockUi(bool on);
        void EnableCollider(bool on);
        // Every icon shows that texture (switched off and on to redraw).
        void ShowIcon(const std::string& texture);
    };

    // What the interface asks of the match, given by the composition root.
    struct Statics {
        // Every spawned player's abilities controller, and whether it is the local player's.
        Engine::Event<PlayerAbilitiesController*, bool /*local*/> AnyPlayerSpawned;
        std::function<bool()> localPlayerCombatBanned;
        std::function<void()> playUnreadySound;
        // The ability item's icon and charged icon.
        std::function<std::pair<std::string, std::string>(int32_t itemId)> abilityIcons;
    };
    static Statics& S();

    Engine::Ref<Engine::GameObject> chooseAbilityContainer;
    std::vector<AbilityButtonUI> skillButtons;
    Gui::Color disabledAbilityColor{0.5f, 0.5f, 0.5f, 1};
    Gui::Color activeAbilityColor = Gui::Color::White();
    Gui::Color avaliableAbilityColor = Gui::Color::White();

    void Start() override;
    void OnDestroy() override;

    virtual void BindPlayer(PlayerAbilitiesController* controller, bool local);
    virtual void BuildButtons() {}
    virtual void Refresh() {}
    virtual bool CanActivateAbility(const std::string& name);
    virtual void ActivateAbility(const std::string& name);
    virtual void OnAbilityFinished(const std::string& name);

    Gui::UITexture* GetSkillTexture(size_t index) const;
    bool IsAbilityInUse() const { return abilityInUse; }
    // Name -> position in skillButtons, in insertion order.
    const tsl::ordered_map<std::string, size_t>& ButtonsById() const { return buttonsById; }
    void RebuildButtons() { BuildButtons(); }
    PlayerAbilitiesController* BoundController() const { return controller_.Get(); }

  protected:
    AbilityButtonUI* ButtonOf(const std::string& name);

    tsl::ordered_map<std::string, size_t> buttonsById;
    bool abilityInUse = false;
    Engine::Ref<PlayerAbilitiesController> controller_;

  private:
    void Unbind();
    bool subscribedToSpawns_ = false;
};

}  // namespace Quillory::Abilities

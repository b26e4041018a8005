#pragma once
#include <cstdint>
#include <string>

#include "abilities/BaseInGameAbilitiesUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Hud {

// The gems-grab ability panel: the points bar while the local player is alive, and while it is
// dead a choice of the equipped abilities, cheapest first, each available once affordable. One
// ability is in use at a time; the others stay locked until it ends.
class GemsGrabInGameAbilitiesUI : public Abilities::BaseInGameAbilitiesUI {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr int32_t kMaxPoints = 240;

    Engine::Ref<Engine::GameObject> topAbilitiesInfoContainer;
    Engine::Ref<Gui::Label> topUIAbilitiesScoreCount;
    Engine::Ref<Gui::UITexture> topUIAbilitiesScoreBar;
    Engine::Ref<Gui::UITexture> chooseAbilityAbilitiesScoreBar;
    int32_t maxPoints = 0;

    void BindPlayer(Abilities::PlayerAbilitiesController* controller, bool local) override;
    void BuildButtons() override;
    void Refresh() override;
    bool CanActivateAbility(const std::string& name) override;
    void ActivateAbility(const std::string& name) override;
    void OnAbilityFinished(const std::string& name) override;

    void OnAbilitiesPointsChanged(int32_t n);
    void OpenChoosePanel();
    void CloseChoosePanel();

    void OnDestroy() override;

private:
    bool pointsSubscribed_ = false;
};

}  // namespace Quillory::Hud

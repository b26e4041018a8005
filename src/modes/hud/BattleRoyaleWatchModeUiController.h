#pragma once
#include <string>

#include "modes/hud/BaseWatchModeUiController.h"
#include "platform/ui/Label.h"

namespace Quillory::Hud {

// The battle-royale spectator: living teammates are watched first, the watch count of the watched
// player is shown, and the exit button appears once no teammate lives.
class BattleRoyaleSpectatorUiController : public BaseSpectatorUiController {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> spectatorsLabel;
    Engine::Ref<Gui::Label> spectatorsCount;
    Engine::Ref<Engine::GameObject> exitButtonObj;

    const Targets_t& Allies() const { return allies_; }

    void Init(PlayerBaseEntity* localPlayer) override;
    const Targets_t& Targets() const override { return allies_.empty() ? BaseSpectatorUiController::Targets() : allies_; }
    void OnDestroyed() override;
    void OnAnyPlayerKilled(PlayerBaseEntity* entity, CombatConstructionSystem::IDamageDealer* killer) override;
    void OnAnyPlayerRespawned(PlayerBaseEntity* entity) override;
    void RefreshTargets() override;
    void UpdateButtons() override;
    bool SkipTeammates() const override { return false; }

    void UpdateSpectatorsLabel();
    void OnSpectatorsCountChanged(const std::string& playerId, int32_t count);
    void ExitButtonClick();
    bool InvokeClick(std::string_view method) override;

private:
    void ShowCount(int32_t count);
    Targets_t allies_;
    bool countSubscribed_ = false;
};

}  // namespace Quillory::Hud

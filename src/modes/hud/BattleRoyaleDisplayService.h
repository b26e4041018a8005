#pragma once
#include "modes/IBattleRoyaleDisplay.h"

namespace Quillory::Hud {

class BattleRoyaleUI;

// The battle-royale mode's display: its heads-up display under the match interface, the round-start
// and spawn-zone screens, the teammate pointers and the ability buttons.
class BattleRoyaleDisplayService : public Modes::IBattleRoyaleDisplay {
  public:
    Engine::Transform* GameModeUiParent() override;
    void BindUi(Engine::GameObject& ui, Modes::BattleRoyaleGameModeController& mode) override;
    void ShowRespawnTimer(bool isLocalPlayer, int32_t seconds, const std::string& name) override;
    void ShowLocalRespawnFinalPart(bool shown) override;
    void HideMatchControls() override;
    // The round's start: the prepare label goes and the alive controls come.
    void HidePrepareToStart() override;
    void ShowSpectatorExit() override;
    void ShowRoundStart() override;
    // Without a display or round-start screen nothing waits.
    bool RoundStartMapFinished() override;
    void ShowSpawnZoneSelector() override;
    void PlaceAtChosenZone() override;
    void AddTeammatePointer(Match::PlayerBaseEntity& player) override;
    // The enemy teams' colours are not built: players keep their own.
    void ColourPlayer(Match::PlayerBaseEntity& player, int32_t teamIndex) override;
    void ShowAbilityPickUp(int32_t abilityRarity) override;

  private:
    // The display of the live battle-royale mode.
    static BattleRoyaleUI* Hud();
};

}  // namespace Quillory::Hud

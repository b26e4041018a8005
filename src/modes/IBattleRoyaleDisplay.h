#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Service.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quillory::Match {
class PlayerBaseEntity;
}

namespace Quillory::Modes {

class BattleRoyaleGameModeController;

// The battle-royale heads-up display and the round-start screens.
class IBattleRoyaleDisplay : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Hud::ModesHudModule";

    // InGameUI.parentForGameModeUI.
    virtual Engine::Transform* GameModeUiParent() { return nullptr; }
    virtual void BindUi(Engine::GameObject& /*ui*/, BattleRoyaleGameModeController& /*mode*/) {}
    virtual void ShowRespawnTimer(bool /*isLocalPlayer*/, int32_t /*seconds*/, const std::string& /*name*/) {}
    virtual void ShowLocalRespawnFinalPart(bool /*shown*/) {}
    virtual void HideMatchControls() {}
    virtual void HidePrepareToStart() {}
    virtual void ShowSpectatorExit() {}
    virtual void ShowRoundStart() {}
    // UIMap.IsFinished; without a screen: finished.
    virtual bool RoundStartMapFinished() { return true; }
    virtual void ShowSpawnZoneSelector() {}
    virtual void PlaceAtChosenZone() {}
    virtual void AddTeammatePointer(Match::PlayerBaseEntity& /*player*/) {}
    virtual void ColourPlayer(Match::PlayerBaseEntity& /*player*/, int32_t /*teamIndex*/) {}
    // The ability pickable's rarity, shown on the ability buttons.
    virtual void ShowAbilityPickUp(int32_t /*abilityRarity*/) {}
};

}  // namespace Quillory::Modes

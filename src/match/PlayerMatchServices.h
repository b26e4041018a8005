#pragma once
#include "match/player/entity/ILocalPlayerSource.h"
#include "match/player/entity/IPlayerBalance.h"
#include "match/player/entity/IPlayerBuffs.h"
#include "match/player/entity/IPlayerControls.h"
#include "match/player/entity/IPlayerRules.h"
#include "match/player/entity/IPlayerTargetRelations.h"

namespace Quillory::Match {

// What the match answers its player entities: its mode and balance, the buffs manager, the local
// player with its target finder, stick and controller.
class PlayerMatchServices : public IPlayerRules,
                            public IPlayerBalance,
                            public IPlayerBuffs,
                            public IPlayerTargetRelations,
                            public ILocalPlayerSource,
                            public IPlayerControls {
  public:
    GameMode CurrentMode() override;
    std::optional<CatStatsRow> StatsRow(const std::string& character, int32_t level) override;
    Engine::Event<>* MatchStartedEvent() override;

    float BuffMultiplier(const std::string& receiverId, BuffType type) override;
    int32_t BuffSlot(const std::string& receiverId) override;
    float BuffMultiplierAt(int32_t slot, BuffType type) override;
    std::pair<float, float> BuffMultipliersAt(int32_t slot, BuffType a, BuffType b) override;
    std::array<float, 4> FourMultipliersAt(int32_t slot, const std::array<BuffType, 4>& types) override;
    void RegisterBuffReceiver(Abilities::IBuffReceiver& receiver) override;
    void RemoveBuffReceiver(const std::string& receiverId) override;
    void DropBuffsAtDeath(const std::string& receiverId) override;

    void SetInMyTarget(PlayerBaseEntity& local, const std::string& playerId, bool on) override;

    PlayerBaseEntity* LocalPlayer() override;
    // Before the local player spawns its side is the room's: a teammate attaching first is still a teammate.
    std::optional<int32_t> LocalClientTeam() override;

    // A human player moves only while the stick is held (or auto-runs); its death resets the stick.
    bool JoystickHeld() override;
    void ResetJoystick() override;
    void SetControllerTargetRotation(PlayerBaseEntity& local, glm::quat rotation) override;
};

}  // namespace Quillory::Match

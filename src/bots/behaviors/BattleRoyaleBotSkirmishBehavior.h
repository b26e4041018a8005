#pragma once
#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"
#include "platform/engine/Ref.h"

namespace Quillory::Match {
class BaseWeapon;
}
namespace CombatConstructionSystem {
class IDamageable;
}

namespace BotAI {

enum class SkirmishTargetKind : int32_t { None = 0, Mob = 1, Player = 2 };

// The Skirmish state: stand and shoot, strafe after hits, dodge shots, hide behind props while the
// magazine refills in a player fight, switch from a mob to a better player, and leave for Chasing
// or Exploring once the fight is over. One child per kind of target does the fighting.
class BattleRoyaleBotSkirmishBehavior : public BattleRoyaleAIBotSubBehavior {
  public:
    using Kind = SkirmishTargetKind;

    static constexpr float kDodgeArrivedSqr = 1.2f;

    explicit BattleRoyaleBotSkirmishBehavior(BotBrain& brain);

    void Bind(BotBrain& brain) override;
    void Activate() override;
    void Tick() override;
    void Deactivate() override;
    void OnShotAt(IDamageDealer* shooter) override;
    void OnAboutToBeShot(IDamageDealer* shooter) override;

    void SetKind(Kind kind);
    void SelectKind();
    void DodgeInDirection(ITargetable* threat, int32_t direction);
    void DodgeAnyWay(ITargetable* threat);
    bool ShouldChase();
    bool ReloadInCover();
    void OnWeaponHit(ITargetable* target) override;
    void OnSecondaryTargetKilled(CombatConstructionSystem::IDamageable* target) override;

    Kind CurrentKind() const { return kind_; }
    BattleRoyaleAIBotSubBehavior* Child(Kind kind) const;
    bool Dodging() const { return dodging_; }
    bool ReloadPending() const { return reloadPending_; }
    bool ReloadMoveStarted() const { return reloadMoveStarted_; }

  private:
    std::map<Kind, std::unique_ptr<BattleRoyaleAIBotSubBehavior>> children_;
    Kind kind_ = Kind::None;
    BattleRoyaleAIBotSubBehavior* currentChild_ = nullptr;
    glm::vec3 dodgePoint_{0.0f};
    bool dodging_ = false;
    float dodgeTime_ = 0.0f;
    bool reloadPending_ = false;
    bool reloadMoveStarted_ = false;
};

}  // namespace BotAI

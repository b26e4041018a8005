/*
 * Declares a decision condition that is also a player storage: it registers with the checker and
 * answers from the players added to it.
 */
#pragma once
#include <vector>

#include "bots/BaseBotDecisionCondition.h"
#include "match/player/companions/PlayerInsideColliderChecker.h"
#include "platform/engine/Ref.h"

namespace BotAI {

// Holds while an enemy of the bot, alive, stands inside the checker's volume (usually a trap's
// kill area).
class EnemyInsideColliderBotDecisionCondition : public BaseBotDecisionCondition,
                                                public Quillory::Match::IInsideColliderPlayersStorage {
  public:
    static void Register(Engine::ComponentRegistry& registry);
    using PlayerBaseEntity = Quillory::Match::PlayerBaseEntity;

    Engine::Ref<Quillory::Match::PlayerInsideColliderChecker> checker;

    void Start() override;
    void OnDestroy() override;
    bool Check(BaseBotAIController* controller) override;

    Quillory::Match::PlayerInsideColliderChecker* Checker() const { return checker.Get(); }
    // Skips handles whose entity is gone, so the result holds no null pointers; the pointers don't
    // own the players.
    std::vector<PlayerBaseEntity*> ListPlayersInsideCollider() const;
    void AddPlayer(PlayerBaseEntity* player) override;
    void RemovePlayer(PlayerBaseEntity* player) override;

  private:
    std::vector<Engine::Ref<PlayerBaseEntity>> inside_;
    // Whether Start reached the checker, so that OnDestroy undoes only what was done.
    bool registered_ = false;
};

}  // namespace BotAI

#pragma once
#include <glm/glm.hpp>

#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"
#include "platform/engine/Routine.h"

namespace BotAI {

// The Chasing state: follow the secondary target until it can be attacked again. While mob spawn
// points remain the chase has a time limit; in the end game (none left) it has none.
class BattleRoyaleBotChaseBehavior : public BattleRoyaleAIBotSubBehavior {
  public:
    static constexpr float kRefreshSqr = 2.0f;

    using BattleRoyaleAIBotSubBehavior::BattleRoyaleAIBotSubBehavior;
    ~BattleRoyaleBotChaseBehavior() override;

    float attackSqrDistance = 6.0f;
    glm::vec3 destination{0.0f};
    float chaseDuration = 0.0f;

    void Activate() override;
    void Tick() override;
    void Deactivate() override;
    bool TimeoutRunning() const { return timeoutRoutine_.IsRunning(); }

  private:
    void StopTimeout();
    Engine::Routine Timeout();

    Engine::RoutineHandle timeoutRoutine_;
};

}  // namespace BotAI

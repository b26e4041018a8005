#pragma once
#include <functional>

#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"
#include "platform/engine/Routine.h"

namespace BotAI {

// The Dead state: the bot stands still with its agent off; on the test-bots map it asks the game
// mode to respawn it after three seconds (on an ordinary map it never asks).
class BattleRoyaleBotDeadBehavior : public BattleRoyaleAIBotSubBehavior {
  public:
    static constexpr float kRespawnDelay = 3.0f;

    // What the behaviour asks of the game mode; unset: not a test map, no respawn.
    struct Links {
        std::function<bool()> isTestBotsMap;
        std::function<void(PlayerBaseEntity&)> respawnOnTestMap;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    explicit BattleRoyaleBotDeadBehavior(BotBrain& brain);
    ~BattleRoyaleBotDeadBehavior() override;

    Links links;

    void Activate() override;
    void Deactivate() override;
    bool RespawnPending() const { return respawnRoutine_.IsRunning(); }

  private:
    Engine::Routine Respawn();

    Engine::RoutineHandle respawnRoutine_;
};

}  // namespace BotAI

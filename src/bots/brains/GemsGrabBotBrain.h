#pragma once
#include "bots/brains/GemsGrabStandBotBrain.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace BotAI {

class GemsGrabBotAIController;

// The gem-grab bot waiting to respawn: it stands, uses an ability it can afford once a random
// delay has run, and then asks the mode to respawn it while it is dead.
class GemsGrabBotBrain : public GemsGrabStandBotBrain {
  public:
    explicit GemsGrabBotBrain(BaseBotAIController& controller);
    ~GemsGrabBotBrain() override;

    float RespawnDelay = 0.0f;
    bool ReadyToRespawn = false;
    GemsGrabBotAIController* GemsGrabController() const;

    void Bind(BaseBotAIController& controller) override;
    void Activate(BaseBotAIController& controller) override;
    void Tick() override;
    void Deactivate() override;
    // The ultimate (the third ability) when affordable, else one of the first two by chance.
    void UseAbility();

  private:
    void StopRespawnRoutine();
    Engine::Ref<GemsGrabBotAIController> gemsGrabController_;
    Engine::RoutineHandle respawnRoutine_;
};

}  // namespace BotAI

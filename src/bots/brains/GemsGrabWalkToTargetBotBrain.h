/*
 * Declares a walk whose running time is tracked by a coroutine handle, which Walking() reads.
 */
#pragma once
#include <glm/glm.hpp>

#include "bots/BotBrain.h"
#include "platform/engine/Routine.h"

namespace BotAI {

// A gem-grab brain that walks to the controller's target position.
class GemsGrabWalkToTargetBotBrain : public BotBrain {
  public:
    explicit GemsGrabWalkToTargetBotBrain(BaseBotAIController& controller) { InitOnce(controller); }
    ~GemsGrabWalkToTargetBotBrain() override;

    glm::vec3 Destination{0.0f};
    // Read again on each frame of the routine, so a derived brain may set it after the base
    // activation; zero or less ends the timing after one frame.
    float WalkDuration = 0.0f;
    bool Walking() const { return walkRoutine_.IsRunning(); }

    void Activate(BaseBotAIController& controller) override;
    void Deactivate() override;

  protected:
    GemsGrabWalkToTargetBotBrain() = default;

  private:
    void StopWalk();
    Engine::RoutineHandle walkRoutine_;
};

}  // namespace BotAI

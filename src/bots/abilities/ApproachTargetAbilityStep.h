#pragma once
#include <glm/glm.hpp>

#include "bots/abilities/AbilityStepBotSubBehavior.h"

namespace BotAI {

// Walks to the secondary target until it is within a random reach and attackable; a target lost
// or 20 units away ends the whole behaviour.
class ApproachTargetAbilityStep : public AbilityStepBotSubBehavior {
  public:
    static constexpr float kOutOfReachSqr = 400.0f;

    glm::vec3 destination{0.0f};
    float minReach = 9.0f;
    float maxReach = 12.0f;
    float reach = 0.0f;

    void Activate() override;
    void Tick() override;
};

}  // namespace BotAI

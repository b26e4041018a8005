#pragma once
#include <glm/glm.hpp>

#include "bots/abilities/AbilityStepBotSubBehavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"

namespace Engine {
class Component;
}

namespace BotAI {

// Follows the secondary target (else the aim target, else the nearest target the bot finds) while
// the ability runs; it never ends by itself.
class FollowTargetAbilityStep : public AbilityStepBotSubBehavior {
  public:
    glm::vec3 destination{0.0f};

    void Activate() override;
    void Tick() override;

    ITargetable* FallbackTarget() const;

  private:
    Engine::RefTo<ITargetable> fallback_;
};

}  // namespace BotAI

#pragma once
#include <glm/glm.hpp>

#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"

namespace BotAI {

class BattleRoyaleBotRoamBehavior;

// The roam's end game: the final zone's camper spots still inside the zone, else its grass
// points, else wandering around the zone centre.
class BattleRoyaleBotEndGameExploreBehavior : public BattleRoyaleAIBotSubBehavior {
  public:
    static constexpr float kWanderSqr = 0.5f;
    static constexpr float kSpotSeconds = 20.0f;
    static constexpr float kWanderSeconds = 3.0f;

    using BattleRoyaleAIBotSubBehavior::BattleRoyaleAIBotSubBehavior;

    glm::vec3 destination{0.0f};

    void SetParent(BattleRoyaleAIBotSubBehavior* parent) override;
    void Activate() override;
    void Tick() override;

  private:
    BattleRoyaleBotRoamBehavior* owner_ = nullptr;
};

}  // namespace BotAI

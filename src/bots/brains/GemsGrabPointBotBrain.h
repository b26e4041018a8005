#pragma once
#include <glm/glm.hpp>

#include "bots/BotBrain.h"
#include "matchbase/PickableType.h"

namespace BotAI {

// A gem-grab brain that walks between points at the entity's move speed.
class GemsGrabPointBotBrain : public BotBrain {
  public:
    static constexpr float kDefaultMoveRange = 6.0f;

    explicit GemsGrabPointBotBrain(BaseBotAIController& controller) { InitOnce(controller); }

    float MoveRange = kDefaultMoveRange;
    float MoveSpeed = 0.0f;
    glm::vec3 Destination{0.0f};

    void Activate(BaseBotAIController& controller) override;
    void Deactivate() override;
    // The first pickable of the manager's table of that type; false (and zero) without one.
    bool FindPickablePosition(Quillory::Match::PickableType type, glm::vec3& position) const;

  protected:
    GemsGrabPointBotBrain() = default;
};

}  // namespace BotAI

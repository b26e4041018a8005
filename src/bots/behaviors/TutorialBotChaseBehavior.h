#pragma once
#include <glm/glm.hpp>

#include "bots/brains/TutorialBotSubBehavior.h"
#include "platform/engine/Routine.h"

namespace BotAI {

// The Chasing state: follow the secondary target until it is close and attackable, then fight.
// The tutorial chase has no time limit; its timer only counts.
class TutorialBotChaseBehavior : public TutorialBotSubBehavior {
  public:
    explicit TutorialBotChaseBehavior(BotBrain& brain) { Initialise(brain); }
    ~TutorialBotChaseBehavior() override;

    float attackSqrDistance = 6.0f;
    glm::vec3 destination{0.0f};
    float chaseDuration = 0.0f;
    float Elapsed() const { return elapsed_; }

    void Activate() override;
    void Tick() override;
    void Deactivate() override;

  private:
    void StopTimer();
    Engine::RoutineHandle timerRoutine_;
    float elapsed_ = 0.0f;
};

}  // namespace BotAI

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "bots/BotPointOfInterest.h"
#include "bots/brains/TutorialBotSubBehavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace BotAI {

// The FirstSteps state: one second after it begins the bot walks to the level's first common
// defence point and shoots from there; its first shot sends it to the second point, where it
// starts fighting. A level with fewer than two such points sends it straight to Skirmish.
class TutorialBotFirstStepsBehavior : public TutorialBotSubBehavior {
  public:
    static constexpr float kStartWait = 1.0f;
    static constexpr float kArrivedSqr = 1.0f;
    static constexpr float kRelocateDelay = 0.3f;

    explicit TutorialBotFirstStepsBehavior(BotBrain& brain);
    ~TutorialBotFirstStepsBehavior() override;

    glm::vec3 firstPoint{0.0f};
    glm::vec3 secondPoint{0.0f};
    int32_t step = 0;
    std::vector<std::shared_ptr<BotPointOfInterest>> defencePoints;
    float startTime = 0.0f;

    void Bind(BotBrain& brain) override;
    void Activate() override;
    void Tick() override;
    void OnOwnShot();

  private:
    void Unsubscribe();
    Engine::Ref<PlayerBaseEntity> subscribed_;
    Engine::RoutineHandle relocate_;
};

}  // namespace BotAI

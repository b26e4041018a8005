#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/realtime/RealtimeValue.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Fills a battle-royale or training match with the developer's count of test bots when the match
// starts (on the room owner). One per match scene.
class TestBotsInitializator : public Engine::Behaviour {
  public:
    static constexpr int32_t kTrainingRoomLimit = 10;
    static constexpr int32_t kRoomLimit = 20;

    struct Statics {
        Engine::Ref<TestBotsInitializator> instance;
    };
    static TestBotsInitializator* Instance();

    void Awake() override;
    void OnDestroy() override;
    // Starts the routine of the current mode, at most once a match.
    void SpawnTestBots();
    bool Started() const { return started_; }

    // The team of each bot: with shared human teams the first team of one fills up, else each bot
    // is alone in a new team after the highest human one. `humanTeams` in room order.
    static std::vector<int32_t> BotTeams(const std::vector<int32_t>& humanTeams, int32_t count, bool spectator);
    // The first-steps tutorial's one opponent: bot "Bot0" on team 1, nickname and character "Rocat".
    static Realtime::RealtimeList TutorialBotData();

    static void Register(Engine::ComponentRegistry& registry);

  private:
    Engine::Routine BattleRoyaleRoutine();
    Engine::Routine TutorialRoutine();
    bool started_ = false;
    bool trainingMatch_ = false;  // loaded for the training match
    Engine::RoutineHandle routine_;
};

}  // namespace Quillory

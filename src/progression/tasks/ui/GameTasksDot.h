#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "progression/tasks/DailyGiftsController.h"
#include "progression/tasks/GameTask.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The tasks' small lobby marker: locked or unlocked look, and the lobby's new-task badges.
class GameTasksDot : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> _hotifsHolder;
    Engine::Ref<Engine::GameObject> _notIssuedContainer;
    Engine::Ref<Engine::GameObject> lockedObject;
    Engine::Ref<Engine::GameObject> unlockedObject;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshDot();
    void RefreshCounters();

private:
    bool subscribed_ = false;
    Engine::Event<>::Token configToken_ = 0, closedToken_ = 0, dailyToken_ = 0, passToken_ = 0;
    Engine::Event<bool>::Token storyToken_ = 0;
    Engine::Event<GameTask*, bool>::Token completedToken_ = 0;
    Engine::Event<GameTask*>::Token rewardedToken_ = 0;
    DailyGiftsController* gifts_ = nullptr;
    Engine::Event<int32_t>::Token availableToken_ = 0, givenToken_ = 0;
};

}  // namespace Quillory

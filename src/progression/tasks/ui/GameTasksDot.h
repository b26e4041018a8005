/*
 * Declares a lobby marker that redraws itself from task and gift events between enable and
 * disable.
 */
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
    // RefreshDot sets these two to opposite states, so one look replaces the other.
    Engine::Ref<Engine::GameObject> lockedObject;
    Engine::Ref<Engine::GameObject> unlockedObject;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshDot();
    void RefreshCounters();

private:
    // True from the end of OnEnable until OnDisable, which keeps handlers from being connected
    // twice.
    bool subscribed_ = false;
    Engine::Connection configToken_, closedToken_, dailyToken_, passToken_;
    Engine::Connection storyToken_;
    Engine::Connection completedToken_;
    Engine::Connection rewardedToken_;
    // Not owned. Null while unsubscribed, and also when no gifts controller existed at the time of
    // enabling.
    DailyGiftsController* gifts_ = nullptr;
    Engine::Connection availableToken_, givenToken_;
};

}  // namespace Quillory

#pragma once
#include "core/singletons/DontDestroySingletonBehavior.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Decides whether a lost connection is restored without leaving the screen or the match, starts
// that quiet sign-in, and afterwards brings the progress back in line with the server.
class QuietAuthorization : public Core::DontDestroySingletonBehavior<QuietAuthorization> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static bool IsBusy();
    bool CanStart() const;
    void Start() override;
    void StartFollowUp();
    void StopFollowUp();
    bool FollowUpRunning() const { return static_cast<bool>(followUp_); }

    void OnDestroy() override;

protected:
    void SingletonAwake() override;

private:
    Engine::Routine FollowUp();
    Engine::RoutineHandle followUp_;
    Engine::Event<>::Token succeeded_ = 0;
    Engine::Event<>::Token failed_ = 0;
    Engine::Event<>::Token deauthorized_ = 0;
    bool subscribed_ = false;
};

}  // namespace Quillory

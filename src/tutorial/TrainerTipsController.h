#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Animation {
class Animator;
}
namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine
namespace Gui {
class Label;
}

namespace Quillory {

// The tip banner of tutorial matches: one line shown and hidden with an animation over the
// in-match interface. A new tip waits for the hide animation of the one before, plus a delay.
class TrainerTipsController : public Engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Tutorials/TrainerTipsUI";
    static constexpr int32_t kLightHaptic = 1;
    struct Statics {
        Engine::Ref<TrainerTipsController> instance;
    };
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> tipContainer;
    Engine::Ref<Gui::Label> tipLabel;
    Engine::Ref<Animation::Animator> effectAnimator;
    float animationTime = 0.7f;
    float hideDelay = 0.4f;

    // None without an in-match interface; created under it on first use.
    static TrainerTipsController* Instance();
    // The banner when one was created; never creates it.
    static TrainerTipsController* Existing();

    void ShowTip(const std::string& text);
    void Hide(bool immediately);

    bool IsShown() const { return shown_; }
    bool IsWaitingToShow() const { return showRoutine_.IsRunning(); }
    float LastHideTime() const { return lastHideTime_; }

    void Awake() override;

private:
    Engine::Routine ShowRoutine();
    Engine::Routine FinishHideRoutine();

    float animationDuration_ = 0.7f;
    float lastHideTime_ = 0.0f;
    bool shown_ = false;
    std::string pendingText_;
    Engine::RoutineHandle showRoutine_;
    Engine::RoutineHandle hideRoutine_;
};

}  // namespace Quillory

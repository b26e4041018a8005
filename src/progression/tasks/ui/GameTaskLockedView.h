#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The progress towards the trophies the task system asks for, shown while tasks are locked.
class GameTaskLockedView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::ProgressBar> _progressBar;
    Engine::Ref<Gui::Label> _progressLabel;
    Engine::Ref<Engine::GameObject> completedObject;

    void Show();
    // The fraction last set, unclamped (the bar clamps what it draws).
    float Fraction() const { return fraction_; }

private:
    float fraction_ = 0.0f;
};

}  // namespace Quillory::UI

#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The countdown to the next rotation of the characters that give division tokens; shown only
// once the big lobby chest is unlocked.
class CatsSuperChipsUpdateTimer : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kRefreshSeconds = 0.3f;

    Engine::Ref<Gui::Label> timerLabel;
    Engine::Ref<Engine::GameObject> descriptionObject;

    void Refresh();
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Run();
    Engine::RoutineHandle routine_;
};

}  // namespace Quillory

#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Engine {
class ComponentRegistry;
}
namespace Gui {
class Widget;
}

namespace Quillory::Match {

// Floor labels that fade in over a second while a player stands on them and out when one leaves
// (entries are not counted: the first to leave hides them).
class FloorLabelToggle : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<Engine::Ref<Gui::Widget>> listTextMeshes;

    bool Shown() const { return shown_; }
    void Toggle(bool show);

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnDestroy() override;

private:
    Engine::Routine Fade(bool show);
    bool IsPlayer(Engine::Collider* other) const;
    bool shown_ = false;
    Engine::RoutineHandle fade_;
};

}  // namespace Quillory::Match

/*
 * Refreshes the id label on enable and on each update, with no subscription to changes.
 */
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Shows the local player's id, every frame.
class MyPlayerIdLabel : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> _idLabel;

    // Fills the label at once, without waiting for the first Update.
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace Quillory::UI

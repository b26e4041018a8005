#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The local player's nickname, redrawn when it changes.
class PlayerNameViewer : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> nameLabel;

    void Redraw();
    void Awake() override;
};

}  // namespace Quillory::Lobby

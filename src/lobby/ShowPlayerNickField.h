#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// A nickname field toggled by a button; its label follows the nickname every frame.
class ShowPlayerNickField : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> playerNickFieldOBJ;
    Engine::Ref<Gui::Label> nickLabel;

    void Show();
    bool InvokeClick(std::string_view method) override;
    void Update() override;
};

}  // namespace Quillory::Lobby

#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// A lobby developer button: opens the match start window as game owner (create a room) or as
// joiner. Developer builds only: elsewhere the button hides itself and does nothing.
class DevGameStartButton : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    bool asOwner = false;

    static bool Available();
    void OnClick();
    bool InvokeClick(std::string_view method) override;
    void Awake() override;
};

}  // namespace Quillory::Lobby

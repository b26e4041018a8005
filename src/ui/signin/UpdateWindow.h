#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The new-version window's store button: opens the application's page in the Android store.
class UpdateWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void U_Store();
    bool InvokeClick(std::string_view method) override;
};

}  // namespace Quillory::UI

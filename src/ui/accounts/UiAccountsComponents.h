#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The template classes of the accounts screens, registered by class name.
class UiAccountsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::UI

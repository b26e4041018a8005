#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the player screens, registered by class name.
class UiPlayerComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory

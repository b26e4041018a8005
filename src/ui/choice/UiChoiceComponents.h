#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the progress choice, registered by class name.
class UiChoiceComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory

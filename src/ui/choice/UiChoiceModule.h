#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the progress choice, registered by class name.
class UiChoiceModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory

#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// The pool components and their serialised fields, for scenes and templates.
class CorePoolsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Core

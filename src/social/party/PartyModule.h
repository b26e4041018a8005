#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Registers the party's lobby template classes.
class PartyModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory

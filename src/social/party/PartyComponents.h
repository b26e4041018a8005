#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Registers the party's lobby template classes.
class PartyComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory

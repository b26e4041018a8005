#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Animation {

// The state machine with its serialised fields, for templates and scenes. Its controller is named
// by the asset path of a controller document.
void RegisterAnimationComponents(Engine::ComponentRegistry& registry);

}  // namespace Animation

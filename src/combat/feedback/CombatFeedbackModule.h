#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The template names and fields of the animation, camera, sound, tween and haptic feedback blocks.
class CombatFeedbackModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem

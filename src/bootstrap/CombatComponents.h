#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Bootstrap {

// The template names and fields of the combat kit's components (every concrete block).
void RegisterCombatComponents(Engine::ComponentRegistry& registry);

// The parts of RegisterCombatComponents, one per source file.
void RegisterCombatDamageComponents(
    Engine::ComponentRegistry& registry);  // damage, damageable getters and lists, collision, targets
void RegisterCombatMotionComponents(
    Engine::ComponentRegistry& registry);  // movers, projectiles, rotation and positioning
void RegisterCombatAbilityComponents(
    Engine::ComponentRegistry& registry);  // ability and buff bridges, weapon and ammunition bridges
void RegisterCombatPresentationComponents(
    Engine::ComponentRegistry& registry);  // particles, feedback, visibility, team visuals, widgets

}  // namespace Bootstrap

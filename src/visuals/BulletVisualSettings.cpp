/*
 * Switches a complete bullet look on or off through its game object and records the state that
 * IsActive reports.
 */
#include "visuals/BulletVisualSettings.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"

namespace Quillory {

void BulletVisualSettings::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::CombatFields<BulletVisualSettings> f(
        registry.Register<BulletVisualSettings>("BulletVisualSettings"));
    BindFields(f);
}

void BulletVisualSettings::SetActive(bool active, bool hideTrails) {
    Switch(*gameObject(), active);
    // This loop can only disable: passing false skips the trails, it does not enable them.
    if (hideTrails)
        for (const auto& t : listTrails)
            if (t) t->SetEnabled(false);
    active_ = active;
}

}  // namespace Quillory

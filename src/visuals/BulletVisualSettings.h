/*
 * Combines the shared look parts with a list of particle systems behind the interface that bullet
 * owners call. The owner sets the state through SetActive and reads it back through IsActive.
 */
#pragma once
#include <vector>

#include "combat/projectiles/IBulletVisualSettings.h"
#include "platform/engine/Behaviour.h"
#include "visuals/BulletLookParts.h"

#include "platform/particles/ParticleSystem.h"

namespace Quillory {

// One complete bullet look (the teammates' or the enemies'); the owner switches exactly one on.
class BulletVisualSettings : public Engine::Behaviour,
                             public BulletLookParts,
                             public CombatConstructionSystem::IBulletVisualSettings {
public:
    static void Register(Engine::ComponentRegistry& registry);
    // Adds the particle list after the shared look fields; T is the component type whose field
    // table is being filled.
    template <class T>
    static void BindFields(CombatConstructionSystem::CombatFields<T>& f) {
        BulletLookParts::BindFields(f);
        f.Refs("listBulletParticles", &T::listBulletParticles);
    }

    std::vector<Engine::Ref<Particles::ParticleSystem>> listBulletParticles;

    void Awake() override { TakeBases(); }
    void SetActive(bool active, bool hideTrails) override;
    bool IsActive() const override { return active_; }
    // The qualified name is needed: an unqualified call would find this override and recurse
    // without end.
    void SetLengthScale(float factor) override { BulletLookParts::SetLengthScale(factor); }

private:
    bool active_ = false;
};

}  // namespace Quillory

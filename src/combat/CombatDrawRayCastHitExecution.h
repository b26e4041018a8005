#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatEntity.h"
#include "combat/CombatExecution.h"
#include "combat/DamageableRef.h"
#include "platform/render/LineRenderer.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class IDamageable;

// A beam from the weapon: to a target close enough, else to what a ray along the owner's facing
// hits, else to the full length.
class CombatDrawRayCastHitExecution : public CombatExecution {
public:
    Engine::Ref<Engine::Transform> lineStartPoint;
    // What shows the beam; without one the beam is only computed.
    Engine::Ref<Render::LineRenderer> _lineRenderer;
    Engine::Ref<CombatEntity> combatEntity;
    float distanceRay = 0;
    Engine::Ref<Engine::GameObject> effectContainer;
    Engine::Ref<Engine::Transform> effectStartLine;
    Engine::Ref<Engine::Transform> effectEndLine;
    // Gives the current target's damageable.
    Engine::Ref<CombatDamageableGetter> damagableTargetGetter;
    float distanceForTargetToTransform = 1.5f;
    glm::vec3 targetOffset{0};

    static void Register(Engine::ComponentRegistry& registry);

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    void SendSynch() override;
    void ExecuteDirect(const Realtime::RealtimeList&) override {}

    IDamageable* HittedDamagable() const { return hitted.Get(); }
    void SetHittedDamagable(IDamageable* d) { hitted = DamageableRef(d); }
    const std::vector<glm::vec3>& LinePoints() const { return linePoints; }
    bool IsLineShown() const { return shown; }
    // The beam's end now; the zero vector when there is none.
    glm::vec3 EndPoint();

    void DrawToPoint(glm::vec3 end);
    void Hide();

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    glm::vec3 Origin() const;

    DamageableRef hitted;
    std::vector<glm::vec3> linePoints;
    bool shown = false;
};

}  // namespace CombatConstructionSystem

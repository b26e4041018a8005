#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// A pooled damage zone left in the world (by toxic bullets, abilities). Placed, switched on and given its
// dealer here; the ticks of damage it deals belong to the abilities' zones, not built yet.
class DamageZoneController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    float damage = 0;
    float lifeTime = 3;

    // A negative damage or life time keeps the zone's own.
    void Setup(glm::vec3 position, const std::string& dealerId, float newDamage, float newLifeTime);
    const std::string& DealerId() const { return dealerId_; }
    bool IsSetUp() const { return setUp_; }

private:
    std::string dealerId_;
    bool setUp_ = false;
};

}  // namespace Quillory::Match

#pragma once
#include "core/pools/PoolItemDealer.h"
#include "match/player/weapons/BaseBullet.h"

namespace Quillory::Match {

// A bullet that leaves a damage zone where it ends, whether or not an end effect shows.
class ToxicBullet : public BaseBullet {
  public:
    ToxicBullet() : BaseBullet(WithExtras{}) {}
    static void Register(Engine::ComponentRegistry& registry);

    Core::PoolItemDealer damageZoneItem;

    Engine::GameObject* ShowDestroyEffect(glm::vec3 point) override;
    void SpawnDamageZone(glm::vec3 point);
};

}  // namespace Quillory::Match

/*
 * Gives pooled effects their common start: Init schedules the return to the pool, then calls the
 * virtual Play.
 */
#include "visuals/InGameEffect.h"

#include "core/pools/PoolAutoReturn.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory {

void InGameEffect::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<InGameEffect>("InGameEffect");
    BindFields(b);
}

Engine::Transform* InGameEffect::CachedTransform() {
    if (!cached_) {
        cachedTransform_ = transform();
        cached_ = true;
    }
    return cachedTransform_.Get();
}

void InGameEffect::Init(const Core::PoolItemDealer& dealer, const std::vector<float>&) {
    // Without a returner the effect still plays, but nothing here hands it back.
    if (poolReturner) poolReturner->Schedule(dealer);
    Play();
}

}  // namespace Quillory

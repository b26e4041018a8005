#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include "core/pools/IPooledEffect.h"
#include "core/pools/PoolAutoReturn.h"
#include "platform/engine/ComponentRegistry.h"

namespace Core {
class PoolItemDealer;
}

namespace Quillory {

// A one-shot effect taken from a pool, started with numeric parameters and handed back by its
// pool returner.
class InGameEffect : public Engine::Behaviour, public Core::IPooledEffect {
public:
    static void Register(Engine::ComponentRegistry& registry);
    template <class T>
    static void BindFields(Engine::ComponentRegistry::Builder<T>& b) {
        b.Reference("poolReturner", static_cast<Engine::Ref<Core::PoolAutoReturn> T::*>(&InGameEffect::poolReturner));
    }

    Engine::Ref<Core::PoolAutoReturn> poolReturner;

    Engine::Transform* CachedTransform();
    void Init(const Core::PoolItemDealer& dealer, const std::vector<float>& parameters) override;
    virtual void Play() {}

private:
    bool cached_ = false;
    Engine::Ref<Engine::Transform> cachedTransform_;
};

}  // namespace Quillory

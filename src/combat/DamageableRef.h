#pragma once
#include "matchbase/IDamageable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {

// A weak reference to a damageable: reads as null once the component behind it is destroyed.
// A damageable that is not a scene component is held as given.
class DamageableRef {
public:
    DamageableRef() = default;
    DamageableRef(IDamageable* d) : ptr_(d), component_(dynamic_cast<Engine::Component*>(d)), plain_(d && !component_.Get()) {}
    IDamageable* Get() const { return (plain_ || component_.Get()) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    IDamageable* ptr_ = nullptr;
    Engine::Ref<Engine::Component> component_;
    bool plain_ = false;
};

}  // namespace CombatConstructionSystem

#pragma once
#include "matchbase/ITargetable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {

// A weak reference to a targetable: reads as null once the component behind it is destroyed.
class TargetableRef {
public:
    TargetableRef() = default;
    TargetableRef(Quillory::Match::ITargetable* t)
        : ptr_(t), component_(dynamic_cast<Engine::Component*>(t)), plain_(t && !component_.Get()) {}
    Quillory::Match::ITargetable* Get() const { return (plain_ || component_.Get()) ? ptr_ : nullptr; }

private:
    Quillory::Match::ITargetable* ptr_ = nullptr;
    Engine::Ref<Engine::Component> component_;
    bool plain_ = false;
};

}  // namespace CombatConstructionSystem

#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/World.h"

namespace Core {

// A persistent singleton component: the first of its kind in a world becomes the instance and its
// whole hierarchy survives scene loads; any later one is reported and removed.
// Derived managers put their own set-up in SingletonAwake, which a duplicate never runs, so a
// duplicate subscribes nothing that its removal would leave dangling.
template <class T>
class DontDestroySingletonBehavior : public Engine::Behaviour {
public:
    struct Statics {
        Engine::Ref<T> instance;
    };

    // The registered component, or null (a destroyed one counts as null).
    static T* Instance() {
        Engine::World* w = Engine::World::CurrentOrNull();
        return w ? w->Statics<DontDestroySingletonBehavior<T>>().instance.Get() : nullptr;
    }

    void Awake() final {
        auto& slot = world()->template Statics<DontDestroySingletonBehavior<T>>().instance;
        if (slot) {
            Engine::Debug::LogError(Engine::FullTypeName<T>() + " already have instance! GameObject will be destroyed");
            duplicate_ = true;
            SetEnabled(false);
            world()->Destroy(gameObject());
            return;
        }
        slot = static_cast<T*>(this);
        Engine::GameObject* root = transform()->root()->gameObject();
        root->SetName(root->name() + "(DontDestroy)");
        world()->DontDestroyOnLoad(root);
        SingletonAwake();
    }

    bool IsDuplicate() const { return duplicate_; }

protected:
    virtual void SingletonAwake() {}

private:
    bool duplicate_ = false;
};

}  // namespace Core

#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "core/singletons/IInitializable.h"
#include "platform/engine/World.h"

namespace Core {

// A plain singleton made explicitly by Init and then initialised; one per world.
template <class T>
class Singleton {
public:
    struct Statics {
        std::unique_ptr<T> instance;
        // Replaced instances stay alive: callers may still hold them.
        std::vector<std::unique_ptr<T>> replaced;
    };

    // Null before Init; reading never creates anything.
    static T* Instance() {
        Engine::World* w = Engine::World::CurrentOrNull();
        return w ? w->Statics<Singleton<T>>().instance.get() : nullptr;
    }

    static void Init() {
        static_assert(std::is_base_of_v<IInitializable, T>);
        auto& s = Engine::World::Current().Statics<Singleton<T>>();
        if (s.instance) s.replaced.push_back(std::move(s.instance));
        s.instance = std::make_unique<T>();
        static_cast<IInitializable*>(s.instance.get())->InitializeInternal();
    }
};

}  // namespace Core

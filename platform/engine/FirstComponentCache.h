#pragma once
#include <type_traits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {

// What GetComponent<T>() answers on one object, looked up again only while it answers nothing or
// once the found one is gone: components are only ever appended, so a live found one stays the
// first of its kind. For code that asks the same object every frame.
template <class T>
class FirstComponentCache {
public:
    T* Of(const GameObject& go) {
        static_assert(std::is_base_of_v<Component, T>);
        if (T* c = found_.Get(); c && c->gameObject() == &go) return c;
        T* c = go.GetComponent<T>();
        found_ = c;
        return c;
    }

private:
    Ref<T> found_;
};

}  // namespace Engine

#pragma once
#include <cstddef>
#include <type_traits>

#include "platform/engine/Cast.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace Engine {

// A handle to an interface: the implementer's world handle and the interface pointer, which answers
// only while that object lives (null once it or its world is gone). An implementer that is not a
// world object (a plain value the owner keeps alive, an object not yet in a world) is held as given.
template <class I>
class RefTo {
public:
    RefTo() = default;
    RefTo(std::nullptr_t) {}
    RefTo(I* target) { Assign(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, I*>>>
    RefTo(const RefTo<U>& other) {
        Assign(static_cast<I*>(other.Get()));
    }

    I* Get() const {
        if (!target_) return nullptr;
        return !tracked_ || object_.Get() ? target_ : nullptr;
    }
    I* operator->() const { return Get(); }
    I& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const RefTo& o) const { return Get() == o.Get(); }
    bool operator==(const I* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { *this = RefTo(); }

    // The pointer it was made from, live or not: an identity to find an entry by, never followed.
    const I* Identity() const { return target_; }
    // True once a world object it was made from is gone (a dead entry to drop).
    bool Expired() const { return target_ && tracked_ && !object_.Get(); }
    // True when it was made from a world object, so its answers follow that object's life; one held
    // as given answers as long as its owner keeps it.
    bool Tracked() const { return tracked_; }

    // Another interface of the object `owner` was made from (a cross-cast of it): it shares the
    // owner's handle instead of casting to find the object again.
    template <class U>
    static RefTo SameObject(const RefTo<U>& owner, I* target) {
        RefTo ref;
        if (!target) return ref;
        ref.target_ = target;
        ref.object_ = owner.object_;
        ref.tracked_ = owner.tracked_;
        return ref;
    }

private:
    template <class>
    friend class RefTo;

    void Assign(I* target) {
        if (!target) return;
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, I>) {
            object = target;
        } else if constexpr (std::is_polymorphic_v<I>) {
            object = Cast<const Object>(target);
        }
        target_ = target;
        if (object && object->worldId().generation != 0) {
            object_ = Ref<const Object>(object);
            tracked_ = true;
        }
    }

    Ref<const Object> object_;
    I* target_ = nullptr;
    bool tracked_ = false;
};

}  // namespace Engine


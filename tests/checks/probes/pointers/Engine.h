#pragma once
// Stand-ins for the engine types, so the probe tree is self-contained.

namespace Engine {
class Component {};
class Behaviour : public Component {};
class GameObject {};

template <class T>
class Ref {
public:
    T* Get() const { return target_; }

private:
    T* target_ = nullptr;  // a template parameter, not an engine type
};

// The interface handle keeps a pointer too, which the check knows to be checked before use.
template <class I>
class RefTo {
private:
    I* target_ = nullptr;
};

template <class... Args>
class Event {};
}  // namespace Engine

#pragma once
// A class template that keeps its argument by raw pointer, instantiated with a component.
namespace Engine {
class Component {};
}  // namespace Engine

namespace Probe {
template <class T, int N>
class Slot {
public:
    T* Get() const { return item_; }

private:
    T* item_ = nullptr;
};
class Weapon : public Engine::Component {};

struct Rack {
    Slot<Weapon, 2> slot;
    Slot<int, 1> counter;  // not an engine type
};
}  // namespace Probe

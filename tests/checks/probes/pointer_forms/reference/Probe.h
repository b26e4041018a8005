#pragma once
// A reference member to a component.
namespace Engine {
class Component {};
}  // namespace Engine

namespace Probe {
class Weapon : public Engine::Component {};
class Aim {
public:
    explicit Aim(Weapon& weapon) : weapon_(weapon) {}

private:
    Weapon& weapon_;
};
}  // namespace Probe

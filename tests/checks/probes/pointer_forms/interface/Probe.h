#pragma once
// A pointer to an interface that a component implements.
namespace Engine {
class Object {};
class Component : public Object {};
class Behaviour : public Component {};
}  // namespace Engine

namespace Probe {
class IAimable {
public:
    virtual ~IAimable() = default;
};
class Dummy : public Engine::Behaviour, public IAimable {};

class Aimer : public Engine::Behaviour {
    IAimable* aimed_ = nullptr;
};
}  // namespace Probe

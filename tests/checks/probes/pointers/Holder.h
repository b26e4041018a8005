#pragma once
#include <functional>
#include <vector>

#include "Engine.h"

namespace Probe {

class IFoo {};
class Foo : public Engine::Component, public IFoo {};
struct Plain {
    int value = 0;
};

// engine_pointers.py reports exactly two members here: target_ and foos_.
class Holder : public Engine::Behaviour {
public:
    using FooList = std::vector<Foo*>;              // an alias, not a member
    static constexpr const Foo* kNone = nullptr;    // not held across frames

    void Aim(Engine::GameObject* target) {          // a parameter
        Engine::GameObject* previous = target;      // a local in a body
        (void)previous;
    }
    Foo* First() const;                             // a method returning a pointer
    Engine::GameObject* Target() const { return target_; }

    Engine::Ref<Foo> foo_;                          // the way to hold one
    std::vector<Engine::Ref<Foo>> refs_;
    Engine::Event<Foo*> changed_;                   // a signature
    std::function<void(Engine::GameObject*)> onTarget_;
    Plain* plain_ = nullptr;                        // not an engine object
    const Plain& plainRef_;                         // nor is this
    Engine::RefTo<IFoo> aimed_;                     // the way to hold an interface
    std::function<void(IFoo&)> onAimed_;            // a signature

private:
    Engine::GameObject* target_;
    std::vector<Foo*> foos_;
};

}  // namespace Probe

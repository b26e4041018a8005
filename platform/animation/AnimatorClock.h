#pragma once
#include <vector>

#include "platform/engine/Ref.h"

namespace Engine {
class World;
}

namespace Animation {

class Animator;

// Advances one world's state machines in the presentation step, in the order they were first enabled.
class AnimatorClock {
public:
    static AnimatorClock& Of(Engine::World& world);
    void Add(Animator* animator);
    void Advance(Engine::World& world);

private:
    bool hooked_ = false;
    std::vector<Engine::Ref<Animator>> animators_;
};

}  // namespace Animation

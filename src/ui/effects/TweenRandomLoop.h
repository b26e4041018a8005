/*
 * Holds the delay range and the loop flag that PlayLoop and StopLoop share; OnEnable starts the
 * loop by itself only when playOnEnable is set.
 */
#pragma once
#include <random>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/UITweener.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Replays a tween again and again, each time after a random delay.
class TweenRandomLoop : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Tweening::UITweener> tweener;
    bool playOnEnable = false;
    float minDelay = 0.0f;
    float maxDelay = 1.0f;
    bool isLooping = false;

    void PlayLoop();
    void StopLoop();

    void Awake() override;
    void OnEnable() override {
        if (playOnEnable) PlayLoop();
    }

private:
    // Seeded for each instance, so that several loops on one screen do not share one sequence of
    // delays.
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace Quillory::UI

/*
 * Binds the state machine's serialised keys to the component: plain fields are written directly,
 * while the controller path and the update mode go through setters that load or limit the value.
 */
#include "platform/animation/AnimationComponents.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/engine/ComponentRegistry.h"

namespace Animation {

void RegisterAnimationComponents(Engine::ComponentRegistry& registry) {
    registry.Register<Animator>("Animator")
        .Setter("controller",
                [](Animator& a, const Engine::Json& j) {
                    auto controller = AnimatorControllerLibrary::Load(j.get<std::string>());
                    // Throwing before the swap leaves the animator's present controller as it was.
                    if (!controller) throw std::runtime_error("no controller at '" + j.get<std::string>() + "'");
                    a.SetRuntimeAnimatorController(std::move(controller));
                })
        .Field("speed", &Animator::speed)
        .Field("logWarnings", &Animator::logWarnings)
        .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable)
        .Setter("updateMode", [](Animator& a, const Engine::Json& j) {
            // Keeps the cast within the enum's three values: 7 becomes 2 and -1 becomes 0.
            a.updateMode = static_cast<AnimatorUpdateMode>(std::clamp(j.get<int32_t>(), 0, 2));
        });
}

}  // namespace Animation

/*
 * Adds start and end marks to the particle indicator, with a phase that remembers which mark is
 * awaited. Listeners subscribe through the static accessors and need no reference to a generator.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Event.h"
#include "ui/progressindication/GemsProgressAnimatorSettings.h"
#include "ui/progressindication/ProgressIndicationParticle.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A gem generator's particles, announcing when the fill passes its start and end marks.
class ProgressIndicationGemsGenerator : public ProgressIndicationParticle {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Idle waits for the start mark, IdleTwo for the end mark.
    enum class Phase : int32_t { Idle = 0, IdleTwo = 1 };
    struct Statics {
        Engine::Event<const std::string&> startReached;
        Engine::Event<const std::string&> endReached;
    };

    // The default mark of 1.0 never fires here, since start also requires a fraction below 1.
    GemsProgressAnimatorSettings start;
    GemsProgressAnimatorSettings end;

    static Engine::Event<const std::string&>& StartReached();
    static Engine::Event<const std::string&>& EndReached();

    Phase phase() const { return phase_; }
    void SetProgress(float fraction) override;

private:
    Phase phase_ = Phase::Idle;
};

}  // namespace Quillory::UI

#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Put on windows that freeze the lobby carousel while they are open.
class SlidesBlockWindow : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        std::vector<Engine::Ref<const SlidesBlockWindow>> openBlockWindows;
        // Raised after every change with whether the carousel may scroll; the lobby applies it to
        // its slide detector.
        Engine::Event<bool> scrollAllowedChanged;
    };
    static const std::vector<Engine::Ref<const SlidesBlockWindow>>& openBlockWindows();
    static Engine::Event<bool>& scrollAllowedChanged();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quillory::UI

#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The header's level and experience bar.
class ExperienceProgressViewer : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kMaxText = "Max.";

    Engine::Ref<Gui::Label> levelLabel;
    Engine::Ref<Gui::ProgressBar> experienceProgressBar;
    Engine::Ref<Gui::Label> experienceProgressLabel;
    Engine::Ref<Gui::Label> experienceCountLabel;

    struct View {
        float bar = 0.0f;
        std::string progress;
        std::string count;
    };
    // Level L of M, threshold E, experience X: the bar in [0, 1] (full at the maximum or without a
    // threshold) and the two texts.
    static View Compute(int32_t level, int32_t maxLevel, int32_t threshold, int32_t experience);

    void Redraw();

    void Awake() override;
};

}  // namespace Quillory::Lobby

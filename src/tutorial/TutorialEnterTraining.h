#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The training tutorial's entry screen over the lobby: its play button starts the battle-royale
// training match, as the lobby's training entry does.
class TutorialEnterTraining : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static constexpr const char* kTemplate = "Tutorials/TutorialEnterTrainingUI";
    struct Statics {
        Engine::Ref<TutorialEnterTraining> instance;
    };
    static void Register(Engine::ComponentRegistry& registry);

    // Creates the screen under the lobby unless one lives; none without a lobby or template.
    static TutorialEnterTraining* Show();
    static TutorialEnterTraining* Instance();

    void PlayClick();
    bool InvokeClick(std::string_view method) override;
};

}  // namespace Quillory

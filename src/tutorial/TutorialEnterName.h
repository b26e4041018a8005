#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}
namespace Gui {
class InputField;
}

namespace Quillory {

// The nickname tutorial's screen over the lobby: shows the current nickname and stores the typed
// one, cleaned as the lobby header's input cleans it.
class TutorialEnterName : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static constexpr const char* kTemplate = "Tutorials/TutorialEnterNameUI";
    static constexpr int kCloseFrames = 2;
    struct Statics {
        Engine::Ref<TutorialEnterName> instance;
    };
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::InputField> nameInput;

    // Creates the screen under the lobby unless one lives (a closed one still counts).
    static TutorialEnterName* Show();
    static TutorialEnterName* Instance();

    void U_SubmitClick();
    void U_TermsClick();
    void U_PrivacyClick();
    bool InvokeClick(std::string_view method) override;
    void Start() override;

private:
    Engine::Routine CloseRoutine();
};

}  // namespace Quillory

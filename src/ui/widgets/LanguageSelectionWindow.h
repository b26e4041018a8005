#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class LanguageButton;

// The language list; one instance while it exists.
class LanguageSelectionWindow : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<LanguageSelectionWindow> instance;
    };

    std::vector<Engine::Ref<LanguageButton>> _buttons;

    static LanguageSelectionWindow* Instance();

    // Closes the window, switches the language and marks the current one.
    void SelectLanguage(const std::string& language);
    void U_Close();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quillory::UI

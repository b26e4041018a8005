#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class LanguageSelectionWindow;
class OnOffButton;

// The settings screen: the on/off options (sound and music mute the audio at once), the version,
// the language list and the legal pages.
class SettingsWindow : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<LanguageSelectionWindow> languageWindow;
    Engine::Ref<OnOffButton> musicToggle;
    Engine::Ref<OnOffButton> soundToggle;
    Engine::Ref<OnOffButton> ignoreInvitesToggle;
    Engine::Ref<OnOffButton> autorunToggle;
    Engine::Ref<OnOffButton> vibrationToggle;
    Engine::Ref<Gui::Label> versionLabel;

    void U_Open();
    void U_Close();
    void ShowLanguageSelection();
    void U_TermsClick();
    void U_PrivacyClick();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Binding {
        Engine::Ref<OnOffButton> toggle;
        Engine::Event<bool>::Token token = 0;
    };
    std::vector<Binding> bindings_;
};

}  // namespace Quillory::UI

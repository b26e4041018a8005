#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Sources::Scripts::AbilitySystem::UI {

// The window of links to the game's community pages; each button opens its address (the
// configuration's setting) in the system browser.
class SocialsWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void U_Show();
    void U_Close();
    void U_Discord();
    void U_YouTube();
    void U_Instagram();
    void U_FaceBook();
    void U_TikTok();
    void U_Twitter();
    void U_Vkontakte();
    bool InvokeClick(std::string_view method) override;

private:
    static void Open(const std::string& address, const char* page);
};

}  // namespace Sources::Scripts::AbilitySystem::UI

#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class BackHandler;

// The accounts information window: its text names the platform; the back button hides it.
class ProgressInfoWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // "Key_7402" off Android, "Key_7397" on the Amazon edition, "Key_7401" on other Android editions.
    static const char* InfoKey(bool android, bool amazonEdition);

    void OnEnable() override;
    void OnDisable() override;
    // Localised when shown (nothing else calls it).
    void Localize();
    void U_Hide();
    bool InvokeClick(std::string_view method) override;

    Engine::Ref<Gui::Label> _infoLabel;
    std::string infoText;

private:
    std::shared_ptr<BackHandler> back_;
    std::string language_;
};

}  // namespace Quillory::UI

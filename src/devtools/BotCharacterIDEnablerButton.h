#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}
namespace Gui {
class Sprite;
}

namespace Quillory {

class BotsSettingsUI;

// One character toggle of the bot settings panel: shows the settings' flag, flips the panel's copy.
class BotCharacterIDEnablerButton : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<BotsSettingsUI> settigsUI;
    std::string characterID;
    Engine::Ref<Gui::Sprite> textureToColor;

    void OnEnable() override;
    void OnClick();
    bool InvokeClick(std::string_view method) override;
};

}  // namespace Quillory

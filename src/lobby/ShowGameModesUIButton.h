#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The game-mode button: shows the current mode selection and opens the game-mode picker.
class ShowGameModesUIButton : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<ShowGameModesUIButton> instance;
    };

    Engine::Ref<Gui::Label> choosedGameMapLabel;
    Engine::Ref<Gui::Label> choosedGameMapLabelShadow;
    Engine::Ref<Gui::Label> squadModeLabel;
    std::map<int32_t, std::string> teamSizeKeys{{1, "key_0345"}, {2, "key_0346"}};

    static ShowGameModesUIButton* Instance();
    // Whether the picker exists to be opened.
    static bool CanShowGameModes();
    void OnClick();
    bool InvokeClick(std::string_view method) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Quillory::Lobby

#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The nickname input of the lobby: what the player typed becomes the nickname when the input
// loses focus, then the input shows the stored nickname again.
class PlayerNameInput : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr size_t kMaxNicknameCodePoints = 20;

    Engine::Ref<Gui::InputField> playerNameInput;

    // Line feeds, carriage returns, spaces and other control characters removed, the toolkit's
    // mark-up stripped, cut to the longest nickname; none when nothing is left.
    static std::optional<std::string> CleanNickname(const std::string& typed);

    void OnNameInputChanged();

    void Start() override;
};

}  // namespace Quillory::Lobby

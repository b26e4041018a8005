#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Quillory::UI {

// Window templates made under the lobby: the lobby's scene object is the parent of windows that
// are shown from anywhere.
class WindowTemplates {
public:
    struct Statics {
        Engine::Ref<Engine::Transform> lobbyParent;
    };

    // Set by the lobby scene; none (the scene root) until then.
    static void SetLobbyParent(Engine::Transform* parent);
    static Engine::Transform* LobbyParent();
    // Instantiates the template at path as a child of parent, in the parent's interface layer;
    // none, with the error logged under the caller's tag, when it is missing.
    static Engine::GameObject* AddChild(Engine::Transform* parent, const std::string& path, const std::string& tag);
    static void SetLayerRecursively(Engine::GameObject* go, int32_t layer);
};

}  // namespace Quillory::UI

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
    // The window T of the template at path, made under parent; none, with the error logged under
    // the caller's tag, when the template is missing or holds no T (what it made is destroyed).
    template <class T>
    static T* MakeWindow(Engine::Transform* parent, const std::string& path, const std::string& tag) {
        Engine::GameObject* go = Instantiate(parent, path);
        T* window = go ? go->GetComponent<T>() : nullptr;
        if (!window) Refuse(go, path, tag);
        return window;
    }

private:
    static Engine::GameObject* Instantiate(Engine::Transform* parent, const std::string& path);
    static void Refuse(Engine::GameObject* made, const std::string& path, const std::string& tag);
};

}  // namespace Quillory::UI

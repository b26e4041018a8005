/*
 * Makes scene objects from window templates and keeps, in the current world's statics, the
 * transform that serves as the lobby parent. AddChild reports its own failures and returns null.
 * MakeWindow in the header goes through Instantiate, then looks for the wanted component, and
 * hands both kinds of failure to Refuse.
 */
#include "ui/windows/WindowTemplates.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory::UI {

void WindowTemplates::SetLobbyParent(Engine::Transform* parent) {
    Engine::World::Current().Statics<WindowTemplates>().lobbyParent = parent;
}

Engine::Transform* WindowTemplates::LobbyParent() {
    return Engine::World::Current().Statics<WindowTemplates>().lobbyParent.Get();
}

Engine::GameObject* WindowTemplates::AddChild(Engine::Transform* parent, const std::string& path,
                                              const std::string& tag) {
    auto& res = Engine::Resources::Current();
    // Exists is asked first, so a missing path skips LoadTemplate and is logged only here, under
    // the caller's tag.
    auto t = res.Exists(path) ? res.LoadTemplate(path) : nullptr;
    if (!t) {
        Engine::Debug::LogError("[" + tag + "] no template at " + path);
        return nullptr;
    }
    Engine::GameObject* go = res.Instantiate(*t, parent);
    // Without a parent the new object keeps the layers of its template.
    if (go && parent) SetLayerRecursively(go, parent->gameObject()->layer());
    return go;
}

Engine::GameObject* WindowTemplates::Instantiate(Engine::Transform* parent, const std::string& path) {
    auto& resources = Engine::Resources::Current();
    const auto window = resources.LoadTemplate(path);  // a missing template is logged by the reader
    return window ? resources.Instantiate(*window, parent) : nullptr;
}

void WindowTemplates::Refuse(Engine::GameObject* made, const std::string& path, const std::string& tag) {
    Engine::Debug::LogError("[" + tag + "] the template " + path + (made ? " holds no such window" : " is missing") +
                            ": nothing opens");
    // An object that lacks the wanted component would otherwise stay in the scene under its
    // parent.
    if (made) Engine::World::Current().Destroy(made);
}

void WindowTemplates::SetLayerRecursively(Engine::GameObject* go, int32_t layer) {
    if (!go) return;
    go->SetLayer(layer);
    for (Engine::Transform* child : go->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace Quillory::UI

/*
 * Keeps back actions in a list from oldest to newest and runs the last one when Escape is
 * released. Instance finds or creates the system and caches it; Register gives each handler its
 * own list position, and holding one is what marks the handler as live.
 */
#include "ui/BackSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"
#include "platform/ui/Input.h"

namespace Quillory::UI {

BackSystem* BackSystem::Instance() {
    Engine::World& w = Engine::World::Current();
    auto& slot = w.Statics<BackSystem>().instance;
    if (BackSystem* s = slot.Get()) return s;
    BackSystem* found = w.FindObjectOfType<BackSystem>(true);
    if (!found) {
        Engine::GameObject* go = Engine::GameObject::Create(kObjectName);
        found = go->AddComponent<BackSystem>();
    }
    slot = found;
    w.DontDestroyOnLoad(found->transform()->root()->gameObject());
    return found;
}

std::shared_ptr<BackHandler> BackSystem::Register(BackHandler::Action action, const std::string& context) {
    auto h = std::make_shared<BackHandler>(std::move(action), context);
    h->system = this;
    handlers.push_back(h);
    // List iterators stay valid while other handlers come and go, so Dispose can erase exactly
    // this entry without a search.
    h->node = std::prev(handlers.end());
    return h;
}

std::string BackSystem::ToString() const {
    Engine::Json arr = Engine::Json::array();
    for (const auto& h : handlers) arr.push_back(h->Disposed() ? h->Context() + " (Disposed)" : h->Context());
    return arr.dump();
}

void BackSystem::Update() {
    Gui::Input& input = Gui::Input::Of(*world());
    if (!input.GetKeyUp(Gui::KeyCode::Escape)) return;
    input.ResetInputAxes();
    while (!handlers.empty() && handlers.back()->Disposed()) handlers.pop_back();
    if (handlers.empty()) return;
    std::shared_ptr<BackHandler> last = handlers.back();  // kept alive while it runs
    last->Invoke();
}

void BackSystem::OnDestroy() {
    // Without a node, handles still held elsewhere count as disposed: Dispose returns at once and
    // Invoke only warns.
    for (auto& h : handlers) h->node.reset();
    handlers.clear();
}

}  // namespace Quillory::UI

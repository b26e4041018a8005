#include "devtools/LogWindow.h"

#include "core/scene/SceneLoader.h"
#include "devtools/DebugLogWindow.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
LogWindow::Statics& S() { return Engine::World::Current().Statics<LogWindow>(); }
}  // namespace

bool LogWindow::Enabled() { return S().enabled; }

void LogWindow::SetEnabled(bool on) {
    S().enabled = on;
    if (auto* w = S().window.Get()) w->gameObject()->SetActive(on);
}

DebugLogWindow* LogWindow::Get() {
    auto& s = S();
    if (auto* w = s.window.Get()) return w;
    auto* loader = Core::SceneLoader::Instance();
    if (!loader || loader->transform()->childCount() == 0) {
        Engine::Debug::LogError("[LogWindow] no scene loader to hold the log window");
        return nullptr;
    }
    auto& res = Engine::Resources::Current();
    auto t = res.LoadTemplate(kTemplatePath);
    if (!t) {
        Engine::Debug::LogError(std::string("[LogWindow] no template at ") + kTemplatePath);
        return nullptr;
    }
    Engine::GameObject* go = res.Instantiate(*t, loader->transform()->GetChild(0));
    DebugLogWindow* window = go ? go->GetComponent<DebugLogWindow>() : nullptr;
    if (!window) {
        Engine::Debug::LogError(std::string("[LogWindow] the template has no DebugLogWindow: ") + kTemplatePath);
        if (go) Engine::World::Current().Destroy(go);
        return nullptr;
    }
    s.window = window;
    window->Subscribe();
    return window;
}

}  // namespace Quillory

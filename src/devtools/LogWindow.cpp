/*
 * Creates, finds and switches the log console and its panel, both held in per-world statics.
 * SetEnabled(true) makes the console object first and then the panel through Get;
 * SetEnabled(false) destroys only the panel. The console's own OnEnable and OnDisable start and
 * stop the panel's capture.
 */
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

LogWindow* LogWindow::Instance() {
    auto& s = S();
    if (auto* existing = s.instance.Get()) return existing;
    auto& world = Engine::World::Current();
    Engine::GameObject* go = world.CreateGameObject(kObjectName);
    world.DontDestroyOnLoad(go);
    s.instance = go->AddComponent<LogWindow>();
    return s.instance.Get();
}

bool LogWindow::Enabled() { return S().enabled; }

void LogWindow::SetEnabled(bool on) {
    auto& s = S();
    s.enabled = on;
    if (on) {
        Instance();
        // Get returns null when the panel cannot be made; enabled stays true all the same, and a
        // later Get tries again.
        if (auto* w = Get()) w->gameObject()->SetActive(true);
        return;
    }
    if (auto* w = s.window.Get()) {
        // Capture stops before the object is destroyed, so no log message reaches a panel on its
        // way out.
        w->Unsubscribe();
        Engine::World::Current().Destroy(w->gameObject());
    }
    s.window = nullptr;
}

DebugLogWindow* LogWindow::Get() {
    auto& s = S();
    if (auto* w = s.window.Get()) return w;
    auto* loader = Core::SceneLoader::Instance();
    // The child count is tested here because the panel is placed under GetChild(0) below.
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
    auto* console = s.instance.Get();
    // A disabled console leaves the new panel unsubscribed until OnEnable. Without a console the
    // panel captures at once.
    if (!console || console->isActiveAndEnabled()) window->Subscribe();
    return window;
}

void LogWindow::OnEnable() {
    // Reads the stored reference rather than calling Get, so enabling the console does not create
    // a panel.
    if (auto* w = world()->Statics<LogWindow>().window.Get()) w->Subscribe();
}

void LogWindow::OnDisable() {
    if (auto* w = world()->Statics<LogWindow>().window.Get()) w->Unsubscribe();
}

}  // namespace Quillory

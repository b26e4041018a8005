#include "ui/BackHandler.h"

#include "platform/engine/Debug.h"
#include "ui/BackSystem.h"

namespace Quillory::UI {

void BackHandler::Invoke() {
    if (Disposed()) {
        Engine::Debug::LogWarning("Attempt to invoke disposed handler.");
        return;
    }
    // A copy, so the action may dispose its own handler while it runs.
    Action run = action;
    if (run) run();
}

void BackHandler::Dispose() {
    if (Disposed()) return;
    action = nullptr;
    auto it = *node;
    node.reset();
    if (BackSystem* s = system.Get()) s->handlers.erase(it);
}

}  // namespace Quillory::UI

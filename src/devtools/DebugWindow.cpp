/*
 * Loads window templates and lays the window's table out at most once per LateUpdate, when
 * RepositionPending has been set.
 */
#include "devtools/DebugWindow.h"

#include "devtools/DebugDragUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"

namespace Quillory {

void DebugWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DebugWindow>("DebugWindow")
        .Reference("table", &DebugWindow::table)
        .Reference("widget", &DebugWindow::widget)
        .Field("IsExpanded", &DebugWindow::IsExpanded);
}

std::shared_ptr<const Engine::Template> DebugWindow::LoadPrefab(const std::string& path) {
    auto t = Engine::Resources::Current().LoadTemplate(path);
    if (!t) Engine::Debug::LogError("[DebugWindow] no template at " + path);
    return t;
}

// Several requests within a frame cost one Reposition. The flag is cleared even with no table, so
// a request doesn't wait for one to appear.
void DebugWindow::LateUpdate() {
    if (!RepositionPending) return;
    if (auto* t = table.Get()) t->Reposition();
    RepositionPending = false;
}

}  // namespace Quillory

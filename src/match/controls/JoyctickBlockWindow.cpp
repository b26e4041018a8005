/*
 * Keeps a per-world list of the enabled blocking windows, so one query can tell whether any is
 * open.
 */
#include "match/controls/JoyctickBlockWindow.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

bool JoyctickBlockWindow::IsAnyOpen() {
    return !Engine::World::Current().Statics<JoyctickBlockWindow>().open.empty();
}

void JoyctickBlockWindow::OnEnable() {
    auto& open = Engine::World::Current().Statics<JoyctickBlockWindow>().open;
    // The search keeps each window in the list at most once, even if it is enabled twice.
    if (std::find(open.begin(), open.end(), this) == open.end()) open.push_back(this);
}

void JoyctickBlockWindow::OnDisable() {
    auto& open = Engine::World::Current().Statics<JoyctickBlockWindow>().open;
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

// Removing a window that is already gone changes nothing, so running after OnDisable is harmless.
void JoyctickBlockWindow::OnDestroy() { OnDisable(); }

void JoyctickBlockWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<JoyctickBlockWindow>("JoyctickBlockWindow");
}

}  // namespace Quillory::Match

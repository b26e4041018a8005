/*
 * Tracks which blocking windows are enabled and announces whether the list is empty. With two
 * windows open, closing the first raises false and closing the second raises true.
 */
#include "ui/input/SlidesBlockWindow.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Quillory::UI {

namespace {
// The list and event belong to the current world, not to a C++ static.
SlidesBlockWindow::Statics& S() { return Engine::World::Current().Statics<SlidesBlockWindow>(); }
}  // namespace

const std::vector<Engine::Ref<const SlidesBlockWindow>>& SlidesBlockWindow::openBlockWindows() {
    return S().openBlockWindows;
}
Engine::Event<bool>& SlidesBlockWindow::scrollAllowedChanged() { return S().scrollAllowedChanged; }

void SlidesBlockWindow::OnEnable() {
    auto& open = S().openBlockWindows;
    // The search keeps a window from being listed twice.
    if (std::find(open.begin(), open.end(), this) == open.end()) open.emplace_back(this);
    S().scrollAllowedChanged.Raise(S().openBlockWindows.empty());
}

void SlidesBlockWindow::OnDisable() {
    auto& open = S().openBlockWindows;
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    // Raised on every call, even when the answer is the same as before.
    S().scrollAllowedChanged.Raise(S().openBlockWindows.empty());
}

void SlidesBlockWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SlidesBlockWindow>("SlidesBlockWindow");
}

}  // namespace Quillory::UI

#include "ui/input/SlidesBlockWindow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Quillory::UI {

namespace {
SlidesBlockWindow::Statics& S() { return Engine::World::Current().Statics<SlidesBlockWindow>(); }
}  // namespace

const std::set<const SlidesBlockWindow*>& SlidesBlockWindow::openBlockWindows() { return S().openBlockWindows; }
Engine::Event<bool>& SlidesBlockWindow::scrollAllowedChanged() { return S().scrollAllowedChanged; }

void SlidesBlockWindow::OnEnable() {
    S().openBlockWindows.insert(this);
    S().scrollAllowedChanged.Raise(S().openBlockWindows.empty());
}

void SlidesBlockWindow::OnDisable() {
    S().openBlockWindows.erase(this);
    S().scrollAllowedChanged.Raise(S().openBlockWindows.empty());
}

void SlidesBlockWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SlidesBlockWindow>("SlidesBlockWindow");
}

}  // namespace Quillory::UI

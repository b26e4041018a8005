/*
 * Keeps a list header's arrow, its own open flag and the flag in its entry in step: Setup copies
 * the entry's flag in, and a click flips both and reports the result.
 */
#include "devtools/DebugButtonListComponent.h"

#include "ui/WidgetExtensions.h"

namespace Quillory {

void DebugButtonListComponent::Register(Engine::ComponentRegistry& registry) {
    RegisterButton<DebugButtonListComponent>(registry, "DebugButtonListComponent")
        .Reference("arrowLabel", &DebugButtonListComponent::arrowLabel);
}

void DebugButtonListComponent::SetOpen(bool open) {
    open_ = open;
    UI::WidgetExtensions::SetText(arrowLabel.Get(), open ? "<" : ">");
}

DebugButtonListComponent& DebugButtonListComponent::Setup(const std::string& text, std::function<void(bool)> onOpen,
                                                          DebugButtonListEntry* entry, const Gui::Color& colour) {
    entry_ = entry;
    Show(text, colour);
    // Without an entry the header starts closed.
    SetOpen(entry_ && entry_->isOpen);
    onOpen_ = std::move(onOpen);
    if (onOpen_) ListenForClicks();
    return *this;
}

void DebugButtonListComponent::OnClicked() {
    SetOpen(!open_);
    if (entry_) entry_->isOpen = !entry_->isOpen;
    // The entry's flag is the one reported; the header's own stands in when there is no entry.
    if (onOpen_) onOpen_(entry_ ? entry_->isOpen : open_);
}

}  // namespace Quillory

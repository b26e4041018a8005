/*
 * Draws one log entry in a grid row that is reused for other entries, and opens the detail window
 * on a click. UpdateContent runs for each entry the row takes over and replaces shown_, which the
 * single click handler reads when it fires.
 */
#include "devtools/LogLabelEntryView.h"

#include "devtools/DebugLogWindow.h"
#include "devtools/LogWindow.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/WidgetExtensions.h"

namespace Quillory {

void LogLabelEntryView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LogLabelEntryView>("LogLabelEntryView")
        .Reference("_logEntryLabel", &LogLabelEntryView::_logEntryLabel)
        .Reference("_logEntryType", &LogLabelEntryView::_logEntryType)
        .Reference("handler", &LogLabelEntryView::handler);
}

void LogLabelEntryView::UpdateContent(const ConsoleLogEntry& entry) {
    if (auto* sprite = _logEntryType.Get()) {
        switch (entry.typeOfLog) {
            case ConsoleLogType::Error: sprite->SetColor({1, 0, 0, 1}); break;
            case ConsoleLogType::Warning: sprite->SetColor({1, 0.92f, 0.016f, 1}); break;
            case ConsoleLogType::Log: sprite->SetColor(Gui::Color::White()); break;
            case ConsoleLogType::None: break;
        }
    }
    UI::WidgetExtensions::SetText(_logEntryLabel.Get(), entry.shortString);
    shown_ = entry;
    // One subscription per row: a recycled row opens the entry it shows now.
    if (auto* button = handler.Get(); button && click_ == 0) {
        // Detach leaves only the token, so the row itself has to remove the handler; 0 stands for
        // not subscribed.
        click_ = button->onClick.Add([this] {
            if (!shown_) return;
            if (auto* window = LogWindow::Get()) window->OpenFullInfoWindow(*shown_);
        }).Detach();
    }
}

void LogLabelEntryView::OnDestroy() {
    // The handler captures this, so it must not stay on the button after the row is gone.
    if (auto* button = handler.Get(); button && click_ != 0) button->onClick.Remove(click_);
}

}  // namespace Quillory

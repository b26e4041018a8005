/*
 * Shows one log entry in detail and copies it to the clipboard. Setup keeps a copy of the entry,
 * fills both labels and resets the toggle; SetVisibleStack and SaveToBuffer later work from that
 * copy, so Setup has to come first. Each change of the stack label ends with a new table layout.
 */
#include "devtools/LogFullInfoWindow.h"

#include "devtools/DebugToggleComponent.h"
#include "devtools/LogColourTags.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "ui/WidgetExtensions.h"

namespace Quillory {

void LogFullInfoWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LogFullInfoWindow>("LogFullInfoWindow")
        .Reference("logInfo", &LogFullInfoWindow::logInfo)
        .Reference("stackTrace", &LogFullInfoWindow::stackTrace)
        .Reference("table", &LogFullInfoWindow::table)
        .Reference("toggleComponent", &LogFullInfoWindow::toggleComponent);
}

void LogFullInfoWindow::Setup(const ConsoleLogEntry& entry) {
    shown_ = entry;
    UI::WidgetExtensions::SetText(logInfo.Get(), LogColourTags::Cut(entry.fullString));
    stackVisible_ = false;
    // The toggle gets the address of this member, so it is cleared before Setup hands it over and
    // has to live as long as the toggle uses it.
    toggleEntry_ = DebugToggleEntry{};
    if (auto* toggle = toggleComponent.Get()) {
        // Both states run the same flip, so stackVisible_ follows the number of calls, not which
        // callback ran.
        toggle->Setup("StackTrace OFF", "StackTrace ON", [this] { SetVisibleStack(); }, [this] { SetVisibleStack(); },
                      &toggleEntry_, {0, 0, 0, 0}, {0, 0, 0, 0});
    }
    if (auto* s = stackTrace.Get()) {
        s->gameObject()->SetActive(true);
        UI::WidgetExtensions::SetText(s, entry.stacktrace);
    }
    Reposition();
}

void LogFullInfoWindow::SetVisibleStack() {
    stackVisible_ = !stackVisible_;
    if (auto* s = stackTrace.Get()) {
        s->gameObject()->SetActive(stackVisible_);
        UI::WidgetExtensions::SetText(s, shown_.stacktrace);
    }
    Reposition();
}

void LogFullInfoWindow::Close() { gameObject()->SetActive(false); }

// Uses the stored entry, so the copy is not cut to the label's length.
void LogFullInfoWindow::SaveToBuffer() { Services::Clipboard::SetText(shown_.fullString + "\n\n" + shown_.stacktrace); }

bool LogFullInfoWindow::InvokeClick(std::string_view method) {
    if (method == "Close") Close();
    else if (method == "SetVisibleStack") SetVisibleStack();
    else if (method == "SaveToBuffer") SaveToBuffer();
    else return false;
    return true;
}

void LogFullInfoWindow::Reposition() {
    if (auto* t = table.Get()) t->Reposition();
}

}  // namespace Quillory

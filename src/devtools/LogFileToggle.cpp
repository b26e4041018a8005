/*
 * Ties one browser entry to a log file: the name is stored for FileName() and shown on the label
 * by the same call.
 */
#include "devtools/LogFileToggle.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/WidgetExtensions.h"

namespace Quillory {

void LogFileToggle::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LogFileToggle>("LogFileToggle").Reference("label", &LogFileToggle::label);
}

void LogFileToggle::SetFileName(const std::string& name) {
    fileName_ = name;
    UI::WidgetExtensions::SetText(label.Get(), name);
}

}  // namespace Quillory

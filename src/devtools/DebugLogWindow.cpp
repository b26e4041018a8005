#include "devtools/DebugLogWindow.h"

#include "core/settings/Defs.h"
#include "devtools/LogColourTags.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {

ConsoleLogType TypeOf(Engine::LogType t) {
    switch (t) {
        case Engine::LogType::Log: return ConsoleLogType::Log;
        case Engine::LogType::Warning: return ConsoleLogType::Warning;
        case Engine::LogType::Error:
        case Engine::LogType::Exception: return ConsoleLogType::Error;
    }
    return ConsoleLogType::None;
}

}  // namespace

void DebugLogWindow::OpenFullInfoWindow(const ConsoleLogEntry&) {}

void DebugLogWindow::Subscribe() {
    if (token_) return;
    token_ = world()->Log().lineWritten.Add([this](const Engine::LogEntry& e) { Capture(e); }).Detach();
}

void DebugLogWindow::Capture(const Engine::LogEntry& e) {
    // The parse error below is itself logged: it must not come back through here.
    if (capturing_) return;
    capturing_ = true;
    std::string error;
    const std::string text = LogColourTags::Convert(e.message, &error);
    // The first line is the short text; the whole message stays in the full one.
    const auto nl = text.find('\n');
    entries_.push_back({TypeOf(e.type), text.substr(0, nl), text, {}});
    if (entries_.size() > kKeptEntries) entries_.pop_front();
    if (!error.empty() && Core::Defs::IsVerboseLogging) Engine::Debug::LogError("Error in color parse: " + error);
    capturing_ = false;
}

void DebugLogWindow::OnDestroy() {
    if (!token_) return;
    if (auto* w = Engine::World::CurrentOrNull()) w->Log().lineWritten.Remove(token_);
    token_ = 0;
}

void DebugLogWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DebugLogWindow>("DebugLogWindow");
}

}  // namespace Quillory

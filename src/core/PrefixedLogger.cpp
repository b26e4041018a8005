/*
 * Puts the feature name and a fixed prefix before log, warning and error messages, then sends the
 * line to the engine log at the matching severity.
 */
#include "core/PrefixedLogger.h"

#include "engine/Debug.h"

namespace Quillory {

std::string PrefixedLogger::Line(const Engine::FormatArg& m) const {
    return Engine::Format("[{0}] :: {1} {2}", FeatureName(), prefix_, m.ToString());
}

void PrefixedLogger::WriteLog(const Engine::FormatArg& m, const Engine::Object* c) { Engine::Debug::Log(Line(m), c); }
void PrefixedLogger::WriteWarning(const Engine::FormatArg& m, const Engine::Object* c) {
    Engine::Debug::LogWarning(Line(m), c);
}
void PrefixedLogger::WriteError(const Engine::FormatArg& m, const Engine::Object* c) {
    Engine::Debug::LogError(Line(m), c);
}
// Exceptions bypass Line, so neither the feature name nor the prefix is added here.
void PrefixedLogger::WriteException(const std::exception& e, const Engine::Object* c) {
    Engine::Debug::LogException(e, c);
}

}  // namespace Quillory

/*
 * Builds the "[feature] :: message" line and passes it, with the context object, to the engine log
 * call of the matching severity.
 */
#include "core/FeatureLogger.h"

#include "engine/Debug.h"

namespace Quillory {

std::string FeatureLogger::Line(const Engine::FormatArg& m) const {
    return Engine::Format("[{0}] :: {1}", FeatureName(), m.ToString());
}

void FeatureLogger::WriteLog(const Engine::FormatArg& m, const Engine::Object* c) { Engine::Debug::Log(Line(m), c); }
void FeatureLogger::WriteWarning(const Engine::FormatArg& m, const Engine::Object* c) {
    Engine::Debug::LogWarning(Line(m), c);
}
void FeatureLogger::WriteError(const Engine::FormatArg& m, const Engine::Object* c) {
    Engine::Debug::LogError(Line(m), c);
}
// The exception is passed on whole, so Line adds no feature name to it.
void FeatureLogger::WriteException(const std::exception& e, const Engine::Object* c) {
    Engine::Debug::LogException(e, c);
}

}  // namespace Quillory

/*
 * Sends messages to the engine log at the matching level, after the derived class has built the
 * text in Line. The context may be null, because the one-argument overloads pass null here.
 */
#include "core/logging/EngineLogWriter.h"

#include "platform/engine/Debug.h"

namespace Core {

void EngineLogWriter::WriteLog(const Engine::FormatArg& m, const Engine::Object* c) { Engine::Debug::Log(Line(m), c); }
void EngineLogWriter::WriteWarning(const Engine::FormatArg& m, const Engine::Object* c) {
    Engine::Debug::LogWarning(Line(m), c);
}
void EngineLogWriter::WriteError(const Engine::FormatArg& m, const Engine::Object* c) {
    Engine::Debug::LogError(Line(m), c);
}
// Line is not used, so the feature name is absent.
void EngineLogWriter::WriteException(const std::exception& e, const Engine::Object* c) {
    Engine::Debug::LogException(e, c);
}

}  // namespace Core

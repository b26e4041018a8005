#pragma once
#include "core/logging/AbstractLoggger.h"

namespace Core {

// The write operations of a logger that sends one formatted line per message to the engine log;
// exceptions go to the engine's exception log unchanged.
class EngineLogWriter : public Quillory::AbstractLoggger {
public:
    using Quillory::AbstractLoggger::AbstractLoggger;

protected:
    // The line written for a message.
    virtual std::string Line(const Engine::FormatArg& message) const = 0;

    void WriteLog(const Engine::FormatArg& m) override { WriteLog(m, nullptr); }
    void WriteLog(const Engine::FormatArg& m, const Engine::Object* c) override;
    void WriteWarning(const Engine::FormatArg& m) override { WriteWarning(m, nullptr); }
    void WriteWarning(const Engine::FormatArg& m, const Engine::Object* c) override;
    void WriteError(const Engine::FormatArg& m) override { WriteError(m, nullptr); }
    void WriteError(const Engine::FormatArg& m, const Engine::Object* c) override;
    void WriteException(const std::exception& e) override { WriteException(e, nullptr); }
    void WriteException(const std::exception& e, const Engine::Object* c) override;
};

}  // namespace Core

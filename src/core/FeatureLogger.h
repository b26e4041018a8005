/*
 * Adapts the engine log to the AbstractLoggger interface for one named feature. The overloads
 * without a context object call their two-argument forms with null, so formatting and output stay
 * in one place per severity.
 */
#pragma once
#include "core/AbstractLoggger.h"

namespace Quillory {

// Writes "[<feature>] :: <message>" to the engine log.
class FeatureLogger : public AbstractLoggger {
public:
    FeatureLogger(std::string featureName, bool enabled = true) : AbstractLoggger(std::move(featureName), enabled) {}

protected:
    void WriteLog(const Engine::FormatArg& m) override { WriteLog(m, nullptr); }
    void WriteLog(const Engine::FormatArg& m, const Engine::Object* c) override;
    void WriteWarning(const Engine::FormatArg& m) override { WriteWarning(m, nullptr); }
    void WriteWarning(const Engine::FormatArg& m, const Engine::Object* c) override;
    void WriteError(const Engine::FormatArg& m) override { WriteError(m, nullptr); }
    void WriteError(const Engine::FormatArg& m, const Engine::Object* c) override;
    void WriteException(const std::exception& e) override { WriteException(e, nullptr); }
    void WriteException(const std::exception& e, const Engine::Object* c) override;

private:
    // For feature "Shop" and message "Ready" this gives "[Shop] :: Ready".
    std::string Line(const Engine::FormatArg& m) const;
};

}  // namespace Quillory

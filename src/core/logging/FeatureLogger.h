#pragma once
#include "core/logging/EngineLogWriter.h"

namespace Core {

// Writes "[<feature>] :: <message>" to the engine log.
class FeatureLogger : public EngineLogWriter {
public:
    FeatureLogger(std::string featureName, bool enabled = true) : EngineLogWriter(std::move(featureName), enabled) {}

protected:
    std::string Line(const Engine::FormatArg& m) const override;
};

}  // namespace Core

/*
 * Changes only the text of the line; the switch, levels and context handling come from the base
 * classes.
 */
#pragma once
#include "core/logging/EngineLogWriter.h"

namespace Quillory {

// Writes "[<feature>] :: <prefix> <message>".
class PrefixedLogger : public Core::EngineLogWriter {
public:
    PrefixedLogger(std::string featureName, std::string prefix, bool enabled = true)
        : Core::EngineLogWriter(std::move(featureName), enabled), prefix_(std::move(prefix)) {}
    const std::string& Prefix() const { return prefix_; }

protected:
    std::string Line(const Engine::FormatArg& m) const override;

private:
    // Set at construction with no setter, so all lines of one logger share it.
    std::string prefix_;
};

}  // namespace Quillory

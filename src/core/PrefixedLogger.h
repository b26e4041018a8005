/*
 * Defines a logger that stores a prefix at construction and adds it to the text of logs, warnings
 * and errors. The overloads without a context object forward with null, which leaves one
 * implementation per severity to change.
 */
#pragma once
#include "core/AbstractLoggger.h"

namespace Quillory {

// Writes "[<feature>] :: <prefix> <message>".
class PrefixedLogger : public AbstractLoggger {
public:
    // The prefix is taken by value and moved in, so the logger keeps its own copy.
    PrefixedLogger(std::string featureName, std::string prefix, bool enabled = true)
        : AbstractLoggger(std::move(featureName), enabled), prefix_(std::move(prefix)) {}
    const std::string& Prefix() const { return prefix_; }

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
    // Feature "Shop", prefix "Cart" and message "Ready" give "[Shop] :: Cart Ready".
    std::string Line(const Engine::FormatArg& m) const;
    std::string prefix_;
};

}  // namespace Quillory

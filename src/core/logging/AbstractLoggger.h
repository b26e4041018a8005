/*
 * Splits logging into public calls, which test the switch, and protected write operations, which a
 * derived class implements for its destination. Each public call passes its message on to the
 * write overload with or without a context object. With the switch off, nothing reaches the
 * derived class, exceptions included.
 */
#pragma once
#include <exception>
#include <string>

#include "platform/engine/Text.h"

namespace Engine {
// Only pointers to it are passed here, so a declaration is enough.
class Object;
}

namespace Quillory {

// A named logger that can be switched off as a whole; features log through one of these.
class AbstractLoggger {
public:
    AbstractLoggger(std::string featureName, bool enabled) : featureName_(std::move(featureName)), enabled_(enabled) {}
    virtual ~AbstractLoggger() = default;

    const std::string& FeatureName() const { return featureName_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }

    void Log(const Engine::FormatArg& message, const Engine::Object* context = nullptr) {
        // A null context selects the one-argument overload, so the two-argument one gets a real
        // object from here.
        if (enabled_) context ? WriteLog(message, context) : WriteLog(message);
    }
    void LogWarning(const Engine::FormatArg& message, const Engine::Object* context = nullptr) {
        if (enabled_) context ? WriteWarning(message, context) : WriteWarning(message);
    }
    void LogError(const Engine::FormatArg& message, const Engine::Object* context = nullptr) {
        if (enabled_) context ? WriteError(message, context) : WriteError(message);
    }
    void LogException(const std::exception& e, const Engine::Object* context = nullptr) {
        if (enabled_) context ? WriteException(e, context) : WriteException(e);
    }

protected:
    // Both overloads of each level must be implemented, since either can be chosen at run time.
    virtual void WriteLog(const Engine::FormatArg& message) = 0;
    virtual void WriteLog(const Engine::FormatArg& message, const Engine::Object* context) = 0;
    virtual void WriteWarning(const Engine::FormatArg& message) = 0;
    virtual void WriteWarning(const Engine::FormatArg& message, const Engine::Object* context) = 0;
    virtual void WriteError(const Engine::FormatArg& message) = 0;
    virtual void WriteError(const Engine::FormatArg& message, const Engine::Object* context) = 0;
    virtual void WriteException(const std::exception& e) = 0;
    virtual void WriteException(const std::exception& e, const Engine::Object* context) = 0;

private:
    std::string featureName_;
    // Tested on every call, so a change takes effect from the next message.
    bool enabled_;
};

}  // namespace Quillory

/*
 * Carries log calls from anywhere to the current world's hub, which prints each entry and hands it
 * to its subscribers. The static log calls share one path through the file-local Write, and
 * exceptions first become text in Describe. The switch and the break count live in the world, so
 * setting them without a current one does nothing.
 */
#include "platform/engine/Debug.h"

#include <iostream>
#include <typeinfo>

#include "platform/engine/Object.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/World.h"

namespace Engine {

void LogHub::Write(LogType type, std::string message, const Object* context) {
    // Switching the log off silences the subscribers as well as the console.
    if (!enabled) return;
    LogEntry entry{type, std::move(message), context ? context->name() : std::string()};
    if (console) {
        auto& out = type == LogType::Log ? std::cout : std::cerr;
        switch (type) {
            case LogType::Log:
                break;
            case LogType::Warning:
                out << "Warning: ";
                break;
            case LogType::Error:
                out << "Error: ";
                break;
            case LogType::Exception:
                out << "Exception: ";
                break;
        }
        out << entry.message << '\n';
    }
    // Raised whatever the console setting. The entry is a local, so a handler that keeps it must
    // copy it, and an exception from a handler reaches the code that logged.
    lineWritten.Raise(entry);
}

namespace {
void Write(LogType type, std::string message, const Object* context) {
    if (World* w = World::CurrentOrNull()) {
        w->Log().Write(type, std::move(message), context);
    } else {
        std::cerr << message << '\n';
    }
}
}  // namespace

void Debug::Log(std::string_view m, const Object* c) { Write(LogType::Log, std::string(m), c); }
void Debug::LogWarning(std::string_view m, const Object* c) { Write(LogType::Warning, std::string(m), c); }
void Debug::LogError(std::string_view m, const Object* c) { Write(LogType::Error, std::string(m), c); }
void Debug::LogException(const std::exception& e, const Object* c) { Write(LogType::Exception, Describe(e), c); }
void Debug::LogException(std::exception_ptr e, const Object* c) { Write(LogType::Exception, Describe(e), c); }

bool Debug::LogEnabled() {
    World* w = World::CurrentOrNull();
    // Without a world the answer is true, because Write then still prints to stderr.
    return w ? w->Log().enabled : true;
}
void Debug::SetLogEnabled(bool on) {
    if (World* w = World::CurrentOrNull()) w->Log().enabled = on || w->Log().keepOn;
}

void Debug::Break() {
    if (World* w = World::CurrentOrNull()) ++w->Log().breakRequests;
}

std::string Debug::Describe(const std::exception& e) { return DemangledName(typeid(e)) + ": " + e.what(); }

std::string Debug::Describe(std::exception_ptr e) {
    if (!e) return "null exception";
    try {
        // An exception_ptr gives no direct access to its object, so rethrowing is how the handlers
        // below get at its type.
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return Describe(ex);
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace Engine

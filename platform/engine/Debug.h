#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace Engine {

class Object;

enum class LogType : int32_t { Log = 0, Warning = 1, Error = 2, Exception = 3 };

struct LogEntry {
    LogType type;
    std::string message;
    std::string context;  // name of the object the line refers to, or empty
};

// One world's log: the global switch, subscribers, and the console sink.
class LogHub {
public:
    bool enabled = true;
    bool console = true;
    bool keepOn = false;  // a verbose run: switching the log off leaves it on
    Event<const LogEntry&> lineWritten;
    int breakRequests = 0;  // pause requests that only a development run obeys
    void Write(LogType type, std::string message, const Object* context);
};

// The engine log of the current world (stderr when no world is current).
class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& e, const Object* context = nullptr);
    static void LogException(std::exception_ptr e, const Object* context = nullptr);
    static bool LogEnabled();
    static void SetLogEnabled(bool on);
    // Asks a development run to pause the game.
    static void Break();
    // Text of an exception as the log prints it: "<type>: <message>".
    static std::string Describe(const std::exception& e);
    static std::string Describe(std::exception_ptr e);
};

}  // namespace Engine

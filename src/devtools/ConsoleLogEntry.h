#pragma once
#include <cstdint>
#include <string>

namespace Quillory {

// Flags: the panel's type mask holds several.
enum class ConsoleLogType : int32_t { None = 0, Log = 1, Warning = 2, Error = 4 };

// One entry of the debug console's log.
struct ConsoleLogEntry {
    ConsoleLogType typeOfLog = ConsoleLogType::None;
    std::string shortString;
    std::string fullString;
    std::string stacktrace;
};

}  // namespace Quillory
